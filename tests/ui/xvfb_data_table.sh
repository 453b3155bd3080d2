#!/usr/bin/env bash
# 参数表 under a window manager (openbox in Xvfb), as a user meets it: opened from the calculated
# external sheet beside it, the grade and face width typed, its table copied; then the pair window
# with the mate typed, the grades typed into its proposal and 采用建议 pressed: the sheet runs in
# the known-s mode with the proposed deviations, the pair's least backlash is jbn,min, and the data
# table states the mate and the centre distance. The internal sheet's table too. At 1× on
# 1366×768, at 2× on 3840×2160. SHOTS=DIR keeps screenshots.
# usage: xvfb_data_table.sh BUILD_DIR [SCALE]
set -euo pipefail
build=$1
scale=${2:-1}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'kill ${app_pid:-} ${wm_pid:-} ${xvfb_pid:-} 2>/dev/null || true; rm -rf "$work"' EXIT
source "$source_dir/tests/ui/x11_helpers.sh"
shot() { if [ -n "${SHOTS:-}" ]; then import -window root "$SHOTS/table-$1-${scale}x.png"; fi; }

start_session "$scale"
read -r screen_width screen_height < <(echo "$screen" | tr x ' ')

"$build/gearcalc" >"$work/app.log" 2>&1 &
app_pid=$!

inside_screen() {  # WINDOW_ID WHAT
  read -r l t r b < <(frame_of "$1")
  [ "$l" -ge 0 ] && [ "$t" -ge 0 ] && [ "$r" -le "$screen_width" ] && [ "$b" -le "$screen_height" ] ||
    fail "$2: window $l,$t–$r,$b is not inside the ${screen} screen"
  ok "$2: window $l,$t–$r,$b inside the screen"
}
launcher=$(window '齿轮计算（KRV）')
open_spur_sheet "$launcher" 0.3
click "$sheet" Form2 参数表
table=$(window '参数表 — 外齿轮') || fail "no window titled 参数表 — 外齿轮"
sleep 0.5
inside_screen "$table" "the external sheet's data table"
shot external-opened
# The grade has the focus, then the face width.
xdotool windowactivate --sync "$table"
sleep 0.2
xdotool type --delay 20 "7"
xdotool key Tab
xdotool type --delay 20 "20"
sleep 0.4
shot external-grade
text=$(copied_table "$table")
grep -q "^精度等级		7 GB/T 10095.1-2008	" <<<"$text" || fail "the copied table has no grade row: $text"
grep -q "^齿距累积总偏差	Fp	0.0[0-9]*	mm" <<<"$text" || fail "the copied table has no Fp row"
grep -q "^螺旋线总偏差	Fβ	0.0[0-9]*	mm" <<<"$text" || fail "the copied table has no Fβ row with the face width"
grep -q "^公法线长度	W	" <<<"$text" || fail "the copied table has no W row"
ok "the data table copied with its grade and tolerances"
# The exports through their save dialogs, each proposing the record's name with 参数表.
export_through() {  # KEY TITLE PATH
  xdotool windowactivate --sync "$table"
  sleep 0.2
  xdotool key "$1"
  window "$2" >/dev/null || fail "no dialog $2"
  sleep 0.3
  proposed=$(copied)
  [[ "$proposed" == *外齿轮_z20_m2_x0.3_β0_参数表.* ]] || fail "$2 proposes '$proposed'"
  xdotool key ctrl+a
  xdotool type --delay 10 "$3"
  xdotool key Return
  for _ in $(seq 100); do [ -s "$3" ] && break; sleep 0.1; done
  [ -s "$3" ] || fail "$2 wrote no $3"
}
export_through alt+d '导出参数表为 DXF' "$work/table.dxf"
/usr/bin/python3 - "$work/table.dxf" <<'PY' || fail "the DXF does not read back with its Chinese texts"
import sys, ezdxf
texts = [e.dxf.text for e in ezdxf.readfile(sys.argv[1]).modelspace().query("TEXT")]
assert "精度等级" in texts and "7 GB/T 10095.1-2008" in texts, texts
PY
ok "导出 DXF… wrote the table, read back by ezdxf"
export_through alt+s '导出参数表为 SVG' "$work/table.svg"
grep -q '精度等级' "$work/table.svg" && grep -q 'width="114mm"' "$work/table.svg" ||
  fail "the SVG lacks the table's texts or its size in mm"
ok "导出 SVG… wrote the table in mm"
if [ -n "${SHOTS:-}" ]; then cp "$work/table.dxf" "$work/table.svg" "$SHOTS/"; fi

# The sheet's own copy carries it after its rows.
sheet_text=$(copied_table "$sheet")
grep -q "^参数表 — 外齿轮$" <<<"$sheet_text" || fail "the sheet's copy does not carry the data table"
ok "the sheet's copy carries the data table"

# The pair: the mate typed, the grades in the proposal, 采用建议.
xdotool windowactivate --sync "$sheet"
click "$sheet" Form2 齿轮副
pair=$(window '齿轮副 — 外啮合') || fail "no window titled 齿轮副 — 外啮合"
sleep 0.5
xdotool windowactivate --sync "$pair"
sleep 0.2
xdotool type --delay 20 "40"
xdotool key Tab
xdotool type --delay 20 "0.2"
xdotool key alt+g
xdotool type --delay 20 "7"
xdotool key Tab
xdotool type --delay 20 "7"
sleep 0.4
shot pair-proposal
xdotool key alt+j
sleep 0.8
shot pair-adopted
xdotool windowactivate --sync "$sheet"
sleep 0.3
shot sheet-adopted
typed=$(read_box "$sheet" Form2 Text1)
[[ "$typed" == -0.* ]] || fail "采用建议 typed '$typed' as the known thickness's upper deviation"
upper=$(read_box "$sheet" Form2 Text5)
[ "$upper" = "$typed" ] || fail "the thickness upper deviation is '$upper', not the typed '$typed', after 采用建议"
ok "采用建议 ran the sheet in the known-s mode: upper deviation $upper"
pair_text=$(copied_table "$pair")
least=$(grep "^结果	最小法向侧隙 jn min	" <<<"$pair_text" | cut -f3)
# jbn,min = (2/3)(0.06 + 0.0005·60.9465 + 0.03·2) = 0.100316 mm: the pair shows it to four decimals,
# and the deviations typed to four decimals move it by less than half a unit of the fourth.
awk -v l="$least" 'BEGIN { exit !(l != "" && l - 0.100316 <= 0.0001 && 0.100316 - l <= 0.0001) }' ||
  fail "the pair's least backlash is '$least', not jbn,min 0.1003"
ok "the pair's least backlash is jbn,min to the boxes' decimals: $least mm"
text=$(copied_table "$table")
grep -q "^配对齿轮齿数	z2	40	" <<<"$text" || fail "the data table has no mate: $text"
grep -q "^中心距	a	60.947" <<<"$text" || fail "the data table has no centre distance"
shot external-with-pair
ok "the data table states the mate and the centre distance"

# The internal sheet's table.
xdotool windowactivate --sync "$launcher"
sleep 0.3
open_ring_sheet "$launcher"
click "$ring" Form5 参数表
inner=$(window '参数表 — 内齿轮') || fail "no window titled 参数表 — 内齿轮"
sleep 0.5
inside_screen "$inner" "the internal sheet's data table"
xdotool windowactivate --sync "$inner"
sleep 0.2
xdotool type --delay 20 "8"
sleep 0.4
shot internal
text=$(copied_table "$inner")
grep -q "^棒间距	M	" <<<"$text" || fail "the internal table has no M between pins: $text"
ok "the internal sheet's data table"

kill -0 "$app_pid" || fail "gearcalc ended"
echo "$passed passed, 0 failed"
