#!/usr/bin/env bash
# 参数表 in English under openbox, as a user meets it, at 1× on 1366×768 and at 2× on 3840×2160:
# the calculated external sheet's data table with the grade typed, its copy, its DXF (read back by
# ezdxf) and its SVG, all in English with the deviations and symbols as in Chinese; then a job
# file that cannot be read, opened from the command line: its message box in English, naming the
# line, the column and the fault as the batch tool does. GEARCALC_SHOTS=DIR keeps screenshots and
# the exported files.
# usage: xvfb_data_table_english.sh BUILD_DIR SCALE
set -euo pipefail
build=$1
scale=${2:-1}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'kill ${app_pid:-} ${wm_pid:-} ${xvfb_pid:-} 2>/dev/null || true; rm -rf "$work"' EXIT
shots=${GEARCALC_SHOTS:-}
shot() { if [ -n "$shots" ]; then import -window root "$shots/table-english-$1-${scale}x.png"; fi; }

source "$source_dir/tests/ui/x11_helpers.sh"
export GEARCALC_TEST_LANGUAGE=en_GB:en
start_session "$scale"
"$build/gearcalc" >"$work/app.log" 2>&1 &
app_pid=$!
launcher=$(new_window "")
click "$launcher" Form1 Command1
sheet=$(new_window "$launcher")
calculate_helical "$sheet" 20 0.3
click "$sheet" Form2 参数表
table=$(window 'Data table — external gear') || fail "no window titled 'Data table — external gear'"
sleep 0.5
xdotool windowactivate --sync "$table"
sleep 0.2
xdotool type --delay 20 "7"
sleep 0.4
shot opened
text=$(copied_table "$table")
# The title, then the rows from the headings on (the line between says where the mate comes from).
rows=$(sed -n '1p; /^Name	Symbol	Value	Unit$/,$p' <<<"$text")
[ "$(head -n1 <<<"$rows")" = "Data table — external gear" ] || fail "the copy begins: $text"
! has_chinese "$rows" || fail "the copied table has Chinese in it: $rows"
for row in "^Accuracy grade		7 GB/T 10095.1-2008	$" "^Total cumulative pitch deviation	Fp	0.0[0-9]*	mm$" \
  "^Single pitch deviation	±fpt	±0.0[0-9]*	mm$" "^Hand of helix		Right	$" \
  "^Base tangent length	W	[0-9.]*	mm$" "^Note: Fβ needs the face width b$"; do
  grep -e "$row" <<<"$text" >/dev/null || fail "the copied table has no line '$row': $text"
done
ok "the copied table in English, its note filled from its template"

# The exports through their save dialogs, named as the record with _data_table.
export_through() {  # KEY TITLE PATH
  xdotool windowactivate --sync "$table"
  sleep 0.2
  xdotool key "$1"
  window "$2" >/dev/null || fail "no dialog '$2'"
  sleep 0.3
  proposed=$(copied)
  [[ "$proposed" == *_data_table.* ]] || fail "$2 proposes '$proposed'"
  shot "dialog-${3##*.}"
  xdotool key ctrl+a
  xdotool type --delay 10 "$3"
  xdotool key Return
  for _ in $(seq 100); do [ -s "$3" ] && break; sleep 0.1; done
  [ -s "$3" ] || fail "$2 wrote no $3"
}
export_through alt+d 'Export the data table as DXF' "$work/table.dxf"
/usr/bin/python3 - "$work/table.dxf" <<'PY' || fail "the DXF does not read back with its English texts"
import re, sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
assert doc.encoding == "gbk", doc.encoding
texts = [e.plain_text() for e in doc.modelspace().query("TEXT")]
for want in ("Accuracy grade", "7 GB/T 10095.1-2008", "Total cumulative pitch deviation", "α", "±f", "Note: Fβ needs the face width b"):
    assert want in texts, (want, texts)
assert not [t for t in texts if re.search("[\u2e80-\u9fff\uff00-\uffef]", t)], texts
PY
ok "Export DXF… wrote the English table, read back by ezdxf"
export_through alt+s 'Export the data table as SVG' "$work/table.svg"
grep -q 'Total cumulative pitch deviation' "$work/table.svg" && ! grep -P '[\x{2E80}-\x{9FFF}]' "$work/table.svg" >/dev/null ||
  fail "the SVG lacks the English texts or keeps Chinese"
ok "Export SVG… wrote the English table"
if [ -n "$shots" ]; then cp "$work/table.dxf" "$shots/table-english-${scale}x.dxf"; cp "$work/table.svg" "$shots/table-english-${scale}x.svg"; fi
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true

# A job file with an unknown box: refused with where and what, as the batch tool says it.
printf '{"format": "gearcalc-job", "version": 1,\n "requests": [{"sheet": "Form2", "boxes": {"Text99": "1"}}]}\n' >"$work/bad.gearcalc"
"$build/gearcalc" "$work/bad.gearcalc" >>"$work/app.log" 2>&1 &
app_pid=$!
box=$(window 'Open job file') || fail "no message box titled 'Open job file'"
sleep 0.3
shot refused
# The box's text, as the program also writes it to its log.
grep -F "Cannot open “$work/bad.gearcalc”: line 2, column 44: unknown box \"Text99\" on Form2" "$work/app.log" >/dev/null ||
  fail "the refusal says: $(cat "$work/app.log")"
ok "a refused job file: its message in English"
xdotool key Return
kill -0 "$app_pid" || fail "gearcalc ended"
echo "$passed passed, 0 failed"
