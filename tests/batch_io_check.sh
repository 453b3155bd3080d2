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

# Memory bounded by the line: the large lines answered (or refused for what they are) within a
# limit far below what a tree of them would take; a line that cannot be held is refused alone.
python3 - "$work" <<'PY'
import sys
work = sys.argv[1]
good = '{"sheet": "Form5", "boxes": {"Text1": "60", "Text2": "2", "Text3": "20", "Text4": "0.5"}, "clicks": ["X"]}\n'
with open(work + "/eight.jsonl", "w") as out:  # 8 MB of clicks between 100 good lines
    out.write(good * 100 + good[:-3] + ', "X"' * 2_000_000 + ']}\n' + good * 100)
with open(work + "/clicks.jsonl", "w") as out:  # 64 MiB of click names
    out.write('{"sheet": "Form2", "clicks": ["Option1"' + ', "Option1"' * 6_000_000 + ']}\n')
with open(work + "/nested.jsonl", "w") as out:  # 32 MiB of arrays in arrays
    out.write("[" * (1 << 24) + "]" * (1 << 24) + "\n")
with open(work + "/unheld.jsonl", "w") as out:  # 150 MB between 100 good lines
    out.write(good * 100 + '{"sheet": "Form2", "clicks": ["Option1"' + ', "Option1"' * 13_600_000 + ']}\n' + good * 100)
PY
memory_case() {  # NAME LIMIT-KB FILE WANTED-STATUS WANTED-LINES GREP-LINE [OPTIONS]
  local name=$1 limit=$2 file=$3 wanted=$4 lines=$5 pattern=$6
  shift 6
  (ulimit -v "$limit"; "$batch" "$@" <"$work/$file" >"$work/out" 2>"$work/err")
  local status=$?
  if [ "$status" -eq "$wanted" ] && [ "$(wc -l <"$work/out")" -eq "$lines" ] && grep -q "$pattern" "$work/out"; then
    passed=$((passed + 1))
  else
    echo "FAILED $name: status $status (wanted $wanted), $(wc -l <"$work/out") lines, $(head -c 200 "$work/err")"
    failures=$((failures + 1))
  fi
}
if [ "$sanitized" = 1 ]; then
  skipped=$((skipped + 4))
else
  memory_case "8 MB of clicks" 200000 eight.jsonl 0 201 '"errors":\[false,false,false'
  cmp -s <("$batch" <"$work/eight.jsonl") "$work/out" || { echo "FAILED 8 MB of clicks: answers differ"; failures=$((failures + 1)); }
  memory_case "64 MiB of clicks" 400000 clicks.jsonl 0 1 '"errors":\[false,false'
  memory_case "32 MiB nested" 200000 nested.jsonl 1 1 '^{"error":"line 1: the line is not a JSON object"}$'
  memory_case "a line that cannot be held" 200000 unheld.jsonl 1 201 '^{"error":"line 101: not enough memory' \
    --max-line-bytes 1000000000
  head -n 100 "$work/unheld.jsonl" | "$batch" >"$work/first"
  cmp -s "$work/first" <(head -n 100 "$work/out") || { echo "FAILED a line that cannot be held: answers before it lost"; failures=$((failures + 1)); }
fi

# Standard input and output set non-blocking by whoever made the pipes: the tool waits on them.
python3 - "$batch" "$work/many.jsonl" <<'PY' >"$work/err" 2>&1
import fcntl, os, subprocess, sys, time
batch, path = sys.argv[1], sys.argv[2]
data = open(path, "rb").read()[:400000]
want = subprocess.run([batch], input=data, stdout=subprocess.PIPE).stdout
into, feed = os.pipe()
answers, out = os.pipe()
for fd in (into, feed, answers, out):  # every end non-blocking, the tool's own ones too
    fcntl.fcntl(fd, fcntl.F_SETFL, fcntl.fcntl(fd, fcntl.F_GETFL) | os.O_NONBLOCK)
child = subprocess.Popen([batch], stdin=into, stdout=out)
os.close(into)
os.close(out)
got, sent = b"", 0
while True:
    if sent < len(data):
        try:
            sent += os.write(feed, data[sent:sent + 5000])
        except BlockingIOError:
            time.sleep(0.001)
        if sent == len(data):
            os.close(feed)
    try:
        block = os.read(answers, 3000)
        if not block:
            break
        got += block
    except BlockingIOError:
        time.sleep(0.001)
status = child.wait()
print("status", status, "same" if got == want else "different", len(got), len(want))
sys.exit(0 if status == 0 and got == want else 1)
PY
expect "non-blocking input and output" 0 $? "$work/err" "same"

"$batch" --max-line-bytes 0 </dev/null 2>"$work/err"
expect "bad option" 2 $? "$work/err" "whole number of bytes"

echo "$passed passed, $failures failed, $skipped skipped"
[ "$failures" -eq 0 ]
