#!/usr/bin/env bash
# gearcalc-batch as a process when its input or output fails: a full disk, a closed standard output,
# a directory as standard input, a reader that goes away, and too little memory for one huge line.
# usage: batch_io_check.sh GEARCALC_BATCH [SANITIZED]
# A sanitizer build reserves far more address space than any memory limit allows, so there the
# memory case is skipped.
set -uo pipefail
batch=$1
sanitized=${2:-0}
skipped=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
passed=0
expect() {  # NAME WANTED-STATUS GOT-STATUS STDERR-FILE WANTED-MESSAGE
  if [ "$3" -ne "$2" ] || ! grep -q "$5" "$4"; then
    echo "FAILED $1: status $3 (wanted $2), standard error: $(head -c 300 "$4")"
    failures=$((failures + 1))
  else
    passed=$((passed + 1))
  fi
}
line='{"sheet": "Form2", "boxes": {"齿数": "20", "模数": "2", "压力角": "20", "变项A": "0"}, "clicks": ["变位系数A"]}'

echo "$line" | "$batch" >/dev/full 2>"$work/err"
expect "full disk" 3 $? "$work/err" "cannot write the answers: No space left on device"

echo "$line" | "$batch" >&- 2>"$work/err"
expect "closed standard output" 3 $? "$work/err" "cannot write the answers"

"$batch" <"$work" >/dev/null 2>"$work/err"
expect "directory as standard input" 3 $? "$work/err" "cannot read line 1: Is a directory"

# With SIGPIPE ignored the tool sees the broken pipe itself and stops there.
for _ in $(seq 20000); do echo "$line"; done >"$work/many.jsonl"
(trap '' PIPE; "$batch" <"$work/many.jsonl" 2>"$work/err" | head -n 1 >/dev/null; exit "${PIPESTATUS[0]}")
expect "reader gone, SIGPIPE ignored" 3 $? "$work/err" "Broken pipe"

# One line too large for the memory the tool may have is refused; the next line is answered.
python3 -c "
import sys
sys.stdout.write('{\"sheet\": \"Form2\", \"boxes\": {\"Text1\": \"' + '1' * 300000000 + '\"}}\n')
sys.stdout.write('{\"sheet\": \"Form5\"}\n')" >"$work/huge.jsonl"
if [ "$sanitized" = 1 ]; then
  skipped=1
else
(ulimit -v 400000; "$batch" --max-line-bytes 1000000000 <"$work/huge.jsonl" >"$work/out" 2>"$work/err")
status=$?
if [ "$status" -eq 1 ] && [ "$(wc -l <"$work/out")" -eq 2 ] && grep -q '^{"error":"line 1: not enough memory' "$work/out" \
   && grep -q '^{"boxes":{"Text1":""' "$work/out"; then
  passed=$((passed + 1))
else
  echo "FAILED memory limit: status $status, output $(head -c 200 "$work/out")"
  failures=$((failures + 1))
fi
fi

"$batch" --max-line-bytes 0 </dev/null 2>"$work/err"
expect "bad option" 2 $? "$work/err" "whole number of bytes"

echo "$passed passed, $failures failed, $skipped skipped"
[ "$failures" -eq 0 ]
