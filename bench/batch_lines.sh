#!/usr/bin/env bash
# Whole-process time and peak memory of gearcalc-batch on LINES request lines (default a million)
# of two clicks each, both sheets in turn, read from a file and written to another.
# usage: bench/batch_lines.sh BUILD_DIR [LINES]
set -euo pipefail
batch=$1/gearcalc-batch
lines=${2:-1000000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$lines" >"$work/in.jsonl" <<'PY'
import sys
form2 = '{"sheet":"Form2","boxes":{"齿数":"21","模数":"3","压力角":"20","螺旋角":"15","变项A":"5.3675","Text1":"-0.05","Text2":"-0.1"},"clicks":["Option2","齿厚A"]}\n'
form5 = '{"sheet":"Form5","boxes":{"Text1":"61","Text2":"2","Text3":"20","Text4":"3.8695","Text5":"0.05","Text6":"-0.03"},"clicks":["Option2","S"]}\n'
out = sys.stdout
for i in range(int(sys.argv[1])):
    out.write(form5 if i % 2 else form2)
PY
/usr/bin/time -f "$lines lines: %e s, peak memory %M KB" "$batch" <"$work/in.jsonl" >"$work/out.jsonl"
