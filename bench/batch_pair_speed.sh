#!/usr/bin/env bash
# What a pair line costs gearcalc-batch against a sheet line: the same number of lines of each
# (the mixed sheet lines of batch_mixed_lines.py, and generated pairs: given shifts, a centre
# distance with x1, the split by sliding, external and internal), the least user + system time of
# three whole runs pinned to CPU, per line.
# usage: bench/batch_pair_speed.sh BUILD_DIR [LINES] [CPU]
set -uo pipefail
build=$1
lines=${2:-100000}
cpu=${3:-2}
here=$(cd "$(dirname "$0")" && pwd)
batch=$build/gearcalc-batch
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$here/batch_mixed_lines.py" "$lines" >"$work/sheets.jsonl"
python3 "$here/batch_pair_lines.py" "$lines" >"$work/pairs.jsonl"

seconds() {  # the least user + system seconds of three runs of: INPUT COMMAND...
  local input=$1 best=
  shift
  for _ in 1 2 3; do
    /usr/bin/time -o "$work/time" -f "%U %S" taskset -c "$cpu" "$@" <"$input" >/dev/null 2>/dev/null
    local t
    t=$(tail -n 1 "$work/time" | awk '{print $1 + $2}')
    best=$(awk -v a="$t" -v b="${best:-$t}" 'BEGIN { print (a < b) ? a : b }')
  done
  echo "$best"
}

sheet=$(seconds "$work/sheets.jsonl" "$batch")
checks=$(seconds "$work/sheets.jsonl" "$batch" --checks)
pairs=$(seconds "$work/pairs.jsonl" "$batch")
split=$(grep -c '"split"' "$work/pairs.jsonl")
awk -v n="$lines" -v s="$sheet" -v c="$checks" -v p="$pairs" -v k="$split" 'BEGIN {
  printf "%d lines each, least of three runs:\n", n
  printf "  sheet lines          %6.2f s  %6.2f us a line\n", s, 1e6 * s / n
  printf "  sheet lines --checks %6.2f s  %6.2f us a line\n", c, 1e6 * c / n
  printf "  pair lines           %6.2f s  %6.2f us a line (%d split by sliding)\n", p, 1e6 * p / n, k
  printf "  a pair line costs %.2fx a sheet line\n", p / s
}'
