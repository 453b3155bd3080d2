#!/usr/bin/env bash
# gearcalc-batch side by side with another build of it and with the runs alone: lines per second on
# two mixes, with and without --checks; whether every answer is the same; peak memory on two large
# lines, and a large line under a memory limit.
# usage: bench/batch_speed.sh BUILD_DIR [OTHER] [LINES] [CPU]
# BUILD_DIR holds gearcalc-batch and batch_runs_alone. OTHER is another gearcalc-batch, or a commit
# (default 56f89b9) that is checked out beside this worktree (git worktree, base-COMMIT) and built
# there with its own ci preset, without the windows, unless that build is there already
# (bench/other_batch.sh).
# The mixes: the mixed lines, and the same with 70 % sweeps, where about a third of all lines have
# a failing step. The timings are the least of ROUNDS (default 5) runs of each tool in turn (user +
# system time), pinned to CPU (default 2). With SAME=another gearcalc-batch (the build before a change), every answer of both
# mixes, with and without --checks, is compared with that tool's byte for byte.
set -uo pipefail
build=$1
other=${2:-56f89b9}
lines=${3:-300000}
cpu=${4:-2}
here=$(cd "$(dirname "$0")" && pwd)
batch=$build/gearcalc-batch
. "$here/other_batch.sh"
other_batch "$other" || exit 1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$here/batch_mixed_lines.py" "$lines" >"$work/mixed.jsonl"
python3 "$here/batch_mixed_lines.py" "$lines" 17 0.7 >"$work/sweeps.jsonl"

once() {  # user + system seconds of one run of: INPUT COMMAND...
  local input=$1
  shift
  /usr/bin/time -o "$work/time" -f "%U %S" taskset -c "$cpu" "$@" <"$input" >/dev/null 2>/dev/null
  tail -n 1 "$work/time" | awk '{print $1 + $2}'
}
least() { awk -v a="$1" -v b="${2:-$1}" 'BEGIN { print (a < b) ? a : b }'; }
# Both tools in turn, ROUNDS times (default 5), so that both meet the same load: sets new and old
# to the least time of each. usage: side_by_side INPUT OPTIONS...
side_by_side() {
  local input=$1
  shift
  new= old=
  for _ in $(seq "${ROUNDS:-5}"); do
    new=$(least "$(once "$input" "$batch" "$@")" "$new")
    old=$(least "$(once "$input" "$other" "$@")" "$old")
  done
}
rate() { awk -v n="$lines" -v s="$1" 'BEGIN { printf "%.0f", n / s }'; }

echo "other: $other"
for mix in mixed sweeps; do
  failing=$("$batch" <"$work/$mix.jsonl" 2>/dev/null | grep -c '^{"boxes".*"errors":\[[a-z,]*true')
  echo "$lines $mix lines ($(wc -c <"$work/$mix.jsonl") bytes, $failing with a failing step), least of ${ROUNDS:-5} runs each, in turn, on CPU $cpu:"
  for checks in "" --checks; do
    side_by_side "$work/$mix.jsonl" $checks
    runs=$(taskset -c "$cpu" "$build/batch_runs_alone" "$work/$mix.jsonl" $checks | sed -n 's/.*: \([0-9.]*\) s,.*/\1/p')
    printf '  %-9s this %6.2f s (%s lines/s)  other %6.2f s (%s lines/s)  %.2fx   runs alone %6.2f s (%s lines/s)\n' \
      "${checks:-plain}" "$new" "$(rate "$new")" "$old" "$(rate "$old")" "$(awk -v a="$old" -v b="$new" 'BEGIN { print a / b }')" \
      "$runs" "$(rate "$runs")"
    eval "seconds_${checks:+checks}new=$new"
  done
  awk -v a="$seconds_checksnew" -v b="$seconds_new" 'BEGIN { printf "  --checks takes %.2fx the time of a plain run\n", a / b }'
done

if [ -n "${SAME:-}" ]; then
  for mix in mixed sweeps; do
    for checks in "" --checks; do
      "$batch" $checks <"$work/$mix.jsonl" >"$work/new" 2>/dev/null
      "$SAME" $checks <"$work/$mix.jsonl" >"$work/same" 2>/dev/null
      printf '  %s %-9s byte for byte beside %s: %s\n' "$mix" "${checks:-plain}" "$SAME" \
        "$(cmp -s "$work/new" "$work/same" && echo "the same $(wc -l <"$work/new") answers" || echo DIFFERENT)"
    done
  done
fi

# The same answers, but for what is meant to differ: the request keys listed in an unknown key's
# refusal, and the fields of "checks".
"$batch" <"$work/mixed.jsonl" >"$work/new" 2>/dev/null
"$other" <"$work/mixed.jsonl" >"$work/old" 2>/dev/null
"$batch" --checks <"$work/mixed.jsonl" >"$work/new.checks" 2>/dev/null
"$other" --checks <"$work/mixed.jsonl" >"$work/old.checks" 2>/dev/null
python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]
keys = ', \\"tool_dedendum\\", \\"tool_tip_radius\\", \\"form_diameter\\")'
def lines(name, strip_checks):
    for line in open(f"{work}/{name}", encoding="utf-8", errors="surrogateescape"):
        line = line.replace(keys, ")")
        if strip_checks and line.startswith('{"boxes"'):
            line = line[: line.find(',"checks":')] + "}\n" if ',"checks":' in line else line
        yield line
for new, old, strip in (("new", "old", False), ("new.checks", "old.checks", True)):
    differ = sum(a != b for a, b in zip(lines(new, strip), lines(old, strip)))
    count = sum(1 for _ in open(f"{work}/{new}", "rb")), sum(1 for _ in open(f"{work}/{old}", "rb"))
    print(f"  answers {'with --checks, checks aside' if strip else 'plain'}: {count[0]} and {count[1]} lines, "
          f"{differ} differ")
PY

# Peak memory on two large lines.
python3 - "$work" <<'PY'
import sys
work = sys.argv[1]
with open(work + "/clicks.jsonl", "w") as out:  # 64 MiB of click names
    out.write('{"sheet": "Form2", "clicks": ["Option1"' + ', "Option1"' * 6_100_000 + ']}\n')
with open(work + "/nested.jsonl", "w") as out:  # 32 MiB of arrays in arrays
    out.write("[" * (1 << 24) + "]" * (1 << 24) + "\n")
good = '{"sheet": "Form5", "boxes": {"Text1": "60", "Text2": "2", "Text3": "20", "Text4": "0.5"}, "clicks": ["X"]}\n'
with open(work + "/eight.jsonl", "w") as out:  # 8 MB of clicks between 100 good lines
    out.write(good * 100 + good[:-3] + ', "X"' * 2_000_000 + ']}\n' + good * 100)
PY
for case in clicks nested; do
  size=$(wc -c <"$work/$case.jsonl")
  for tool in "$batch" "$other"; do
    /usr/bin/time -o "$work/time" -f "%M" "$tool" <"$work/$case.jsonl" >"$work/out" 2>/dev/null
    peak=$(tail -n 1 "$work/time")
    awk -v c="$case" -v t="$([ "$tool" = "$batch" ] && echo this || echo other)" -v p="$peak" -v s="$size" \
      'BEGIN { printf "  %-7s line of %.1f MiB, %-5s: peak %.1f MiB, %.2fx the line\n", c, s / 1048576, t, p / 1024, p * 1024 / s }'
  done
done
for tool in "$batch" "$other"; do
  (ulimit -v 200000; "$tool" <"$work/eight.jsonl" >"$work/out" 2>/dev/null)
  status=$?
  printf '  8 MB line of clicks between 200 good lines, ulimit -v 200000, %-5s: exit %s, %s answers, %s refused\n' \
    "$([ "$tool" = "$batch" ] && echo this || echo other)" "$status" "$(wc -l <"$work/out")" "$(grep -c '^{"error"' "$work/out")"
done
