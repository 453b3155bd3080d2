#!/usr/bin/env bash
# gearcalc-batch beside another build of it in instructions, as callgrind counts them, on the two
# mixes of batch_speed.sh (the mixed sheet lines, and the same with 70 % sweeps of the profile shift,
# a third of them with a failing step): each run less an empty run (the start and the end of the
# program), per line, with and without --checks. Counts do not depend on the machine's load, as
# batch_speed.sh's times do.
# usage: bench/batch_sheet_instructions.sh BUILD_DIR [OTHER] [LINES]
# OTHER is another gearcalc-batch or a commit (default 56f89b9), as in batch_speed.sh.
set -uo pipefail
command -v valgrind >/dev/null || { echo "needs valgrind: sudo apt-get install valgrind" >&2; exit 1; }
build=$1
lines=${3:-20000}
here=$(cd "$(dirname "$0")" && pwd)
batch=$build/gearcalc-batch
. "$here/other_batch.sh"
other_batch "${2:-56f89b9}" || exit 1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$here/batch_mixed_lines.py" "$lines" >"$work/mixed.jsonl"
python3 "$here/batch_mixed_lines.py" "$lines" 17 0.7 >"$work/sweeps.jsonl"
: >"$work/empty.jsonl"

instructions() {  # the instructions of one run of: INPUT COMMAND...
  local input=$1
  shift
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" <"$input" >/dev/null 2>"$work/log" || true
  awk '/refs:/ { gsub(",", "", $NF); print $NF }' "$work/log"
}

echo "other: $other"
echo "$lines lines of each mix, instructions a line (less the empty run):"
for checks in "" --checks; do
  new_empty=$(instructions "$work/empty.jsonl" "$batch" $checks)
  old_empty=$(instructions "$work/empty.jsonl" "$other" $checks)
  for mix in mixed sweeps; do
    new=$(instructions "$work/$mix.jsonl" "$batch" $checks)
    old=$(instructions "$work/$mix.jsonl" "$other" $checks)
    awk -v n="$lines" -v m="$mix" -v c="${checks:-plain}" -v a="$new" -v ae="$new_empty" -v b="$old" -v be="$old_empty" 'BEGIN {
      printf "  %-6s %-9s this %7.0f  other %7.0f  %.2fx\n", m, c, (a - ae) / n, (b - be) / n, (b - be) / (a - ae)
    }'
  done
done
