#!/usr/bin/env bash
# What a pair line costs gearcalc-batch against a sheet line, in instructions as callgrind counts
# them: the lines of batch_pair_speed.sh (the mixed sheet lines, and 2000 generated pairs repeated),
# each run less an empty run (the start and the end of the program), per line.
# usage: bench/batch_pair_instructions.sh BUILD_DIR [LINES]
set -euo pipefail
command -v valgrind >/dev/null || { echo "needs valgrind: sudo apt-get install valgrind" >&2; exit 1; }
build=$1
lines=${2:-4000}
here=$(cd "$(dirname "$0")" && pwd)
batch=$build/gearcalc-batch
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$here/batch_mixed_lines.py" "$lines" >"$work/sheets.jsonl"
python3 "$here/batch_pair_lines.py" "$lines" >"$work/pairs.jsonl"
: >"$work/empty.jsonl"

instructions() {  # the instructions of one run of the tool over INPUT (refused lines or not)
  valgrind --tool=callgrind --callgrind-out-file="$work/out" "$batch" <"$1" >/dev/null 2>"$work/log" || true
  awk '/refs:/ { gsub(",", "", $NF); print $NF }' "$work/log"
}

empty=$(instructions "$work/empty.jsonl")
sheet=$(instructions "$work/sheets.jsonl")
pairs=$(instructions "$work/pairs.jsonl")
awk -v n="$lines" -v e="$empty" -v s="$sheet" -v p="$pairs" 'BEGIN {
  printf "%d lines each, instructions a line (less the empty run):\n", n
  printf "  sheet lines %8.0f\n", (s - e) / n
  printf "  pair lines  %8.0f\n", (p - e) / n
  printf "  a pair line costs %.2fx a sheet line\n", (p - e) / (s - e)
}'
