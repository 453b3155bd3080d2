#!/usr/bin/env bash
# gearcalc under a real window manager (openbox in Xvfb), driven by real input events: a failing
# run brings the error box in front even when it was covered; Enter calculates, and Tab to 计算 and
# Return does too; angles in degrees and minutes become decimal degrees; the sheet copies as a
# table with its checks; 校核 opens its check window; the save dialog speaks Chinese and writes a
# PDF record with a title and margins of 15 mm or more; at twice the scale on a 1600×1000 screen the
# sheet lies inside the screen.
# SHOTS=DIR keeps screenshots.
# usage: xvfb_window_manager.sh BUILD_DIR
set -euo pipefail
build=$1
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'kill ${app_pid:-} ${wm_pid:-} ${xvfb_pid:-} 2>/dev/null || true; rm -rf "$work"' EXIT
source "$source_dir/tests/ui/x11_helpers.sh"
shot() { [ -n "${SHOTS:-}" ] && import -window root "$SHOTS/$1.png" || true; }

start_xvfb
start_openbox || fail "openbox did not start"

"$build/gearcalc" >"$work/app.log" 2>&1 &
app_pid=$!

hex() { printf '0x%x' "$1"; }
top_window() {  # the topmost client window, as the window manager stacks them
  xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //' | tr ',' '\n' | tail -n1 | tr -d ' '
}
active_window() { xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# //' | tr -d ' '; }
same_window() { [ $(($1)) -eq $(($2)) ]; }
wait_on_top() {  # WINDOW_ID: waits until it is the topmost and the active window
  for _ in $(seq 100); do
    same_window "$(top_window)" "$1" && same_window "$(active_window)" "$1" && return 0
    sleep 0.05
  done
  return 1
}

launcher=$(window '齿轮计算（KRV）')
click "$launcher" Form1 Command1
sheet=$(window '高度变位外齿轮参数换算')

# A failing run on empty boxes: the error box, in front.
click "$sheet" Form2 跨棒距A
shot first-failure
box=$(window "Form3")
wait_on_top "$box" || fail "the error box is not in front after a failing run"
ok "error box in front after the first failing run"
xprop -id "$box" _NET_WM_ALLOWED_ACTIONS | grep MAXIMIZE >/dev/null && fail "the window manager may maximise the error box"
ok "the error box cannot be maximised"

# The user clicks the sheet, which now covers the box; the next failing run must bring it back.
click "$sheet" Form2 Label1
wait_on_top "$sheet" || fail "the sheet did not come in front when clicked"
shot covered
click "$sheet" Form2 跨棒距A
wait_on_top "$box" || fail "a second failing run left the error box covered"
[ "$(xdotool search --name '^Form3$' | wc -l)" -eq 1 ] || fail "more than one error box"
shot uncovered
ok "error box raised and active again after a second failing run"
click "$box" Form3 Command1 2>/dev/null || xdotool key Return

# Enter in a box calculates in the current mode, and 20°30′ is read as 20.5.
click "$sheet" Form2 Option1
type_into "$sheet" Form2 齿数 20
type_into "$sheet" Form2 模数 2
paste_into "$sheet" Form2 压力角 "20°30′"
type_into "$sheet" Form2 变项A 0.5
xdotool key Return
sleep 0.3
got_alpha=$(read_box "$sheet" Form2 压力角)
[ "$got_alpha" = "20.5" ] || fail "压力角 shows '$got_alpha' after leaving it"
got_w=$(read_box "$sheet" Form2 Text12)
expected=$(echo '{"sheet":"Form2","boxes":{"齿数":"20","模数":"2","压力角":"20.5","变项A":"0.5"},"clicks":["变位系数A"]}' \
  | "$build/gearcalc-batch")
case "$expected" in *"\"Text12\":\"$got_w\""*) ;; *) fail "Enter gave W '$got_w'; batch tool: $expected" ;; esac
ok "Enter calculated W $got_w, and 20°30′ became 20.5"

# Tab from 螺旋角 reaches the visible 计算, and Return presses it.
type_into "$sheet" Form2 变项A 0.25
click "$sheet" Form2 螺旋角
xdotool key Tab Return
sleep 0.3
got_x=$(read_box "$sheet" Form2 Text3)
[ "$got_x" = "0.25" ] || fail "Tab to 计算 and Return left x '$got_x'"
ok "Tab to 计算 and Return calculated"

# Edit the pin: only M and its deviations are drawn muted (see the screenshot), then the table is
# copied.
type_into "$sheet" Form2 Text7 3.5
shot muted
click "$sheet" Form2 Label1
xdotool key ctrl+shift+c
sleep 0.3
table=$(xclip -o -selection clipboard)
got_w=$(printf '%s\n' "$table" | awk -F'\t' '$2 == "公法线" {print $3}')
printf '%s\n' "$table" | grep -P '^输入\t齿数\t20\t' >/dev/null || fail "copied table: $table"
printf '%s\n' "$table" | grep -P "^测量\t公法线\t$got_w\tmm\t" >/dev/null || fail "copied table lacks W: $table"
printf '%s\n' "$table" | grep -P '^校核\t量棒接触点直径[^\t]*\t[0-9.]+\tmm\t' >/dev/null || fail "copied table lacks the checks with units: $table"
xclip -o -selection clipboard -t text/html | grep '<td>输入</td><td>齿数</td><td>20</td>' >/dev/null || fail "no HTML table"
ok "the sheet copied with sections, units and the checks, and as HTML"

# The print dialog, from the sheet's menu, titled in Chinese; Escape closes it.
click "$sheet" Form2 Label1
read -r sx sy < <(origin "$sheet")
xdotool mousemove $((sx + 20)) $((sy + 12)) click 3
sleep 0.4
xdotool key Down Down Down Down Down Down Down Return  # past the job file's four entries and the language: 打印测量记录…
print_dialog=$(window '打印测量记录') || fail "no print dialog"
sleep 0.5
shot print-dialog
xdotool key Escape
sleep 0.3
ok "the print dialog is titled 打印测量记录"

# The record through the save dialog: titled in Chinese, the gear's own file name proposed.
click "$sheet" Form2 Label1
xdotool mousemove $((sx + 20)) $((sy + 12)) click 3
sleep 0.4
xdotool key Up Up Return  # the entry above 使用说明, the last: 保存测量记录为 PDF…
dialog=$(window '保存测量记录为 PDF') || fail "no save dialog"
shot save-dialog
record="$work/record.pdf"
xdotool key ctrl+a
xdotool type --delay 10 "$record"
xdotool key Return
# The file appears as soon as the writer opens it; it is whole once its trailer is written.
for _ in $(seq 200); do pdfinfo "$record" >/dev/null 2>&1 && break; sleep 0.1; done
[ -s "$record" ] || fail "the save dialog wrote no record"
pdfinfo "$record" | grep '^Title: *高度变位外齿轮参数换算 测量记录' >/dev/null || fail "the record has no title: $(pdfinfo "$record")"
pdftotext -bbox "$record" - | python3 -c '
import re, sys
html = sys.stdin.read()
w, h = map(float, re.search(r"<page width=\"([\d.]+)\" height=\"([\d.]+)\"", html).groups())
m = 15 / 25.4 * 72
words = re.findall(r"xMin=\"([\d.]+)\" yMin=\"([\d.]+)\" xMax=\"([\d.]+)\" yMax=\"([\d.]+)\"", html)
bad = [b for b in words if float(b[0]) < m or float(b[1]) < m or float(b[2]) > w - m or float(b[3]) > h - m]
sys.exit(1 if bad or len(words) < 50 else 0)' || fail "a word of the record lies within 15 mm of the page edge"
[ -n "${SHOTS:-}" ] && cp "$record" "$SHOTS/record.pdf"
ok "the save dialog wrote a titled PDF record with margins of 15 mm or more"

# 校核 opens the check window, one per sheet, in front; a pin far too large shows in it.
click "$sheet" Form2 校核
checks=$(window '测量校核 — 外齿轮')
wait_on_top "$checks" || fail "the check window is not in front"
shot checks-good
xdotool windowmove "$checks" 660 40
sleep 0.3
type_into "$sheet" Form2 Text7 8
xdotool key Return
sleep 0.3
shot checks-bad
click "$sheet" Form2 校核
wait_on_top "$checks" || fail "校核 did not bring its window back in front"
[ "$(xdotool search --name '^测量校核 — 外齿轮$' | wc -l)" -eq 1 ] || fail "more than one check window"
ok "校核 opens one check window, in front"

kill -0 "$app_pid" || fail "gearcalc ended"
kill "$app_pid" "$wm_pid" "$xvfb_pid" 2>/dev/null || true
wait "$app_pid" "$wm_pid" "$xvfb_pid" 2>/dev/null || true

# Twice the scale on a 1600×1000 screen: the sheet, frame and all, lies inside the screen.
start_xvfb 1600x1000
start_openbox || fail "openbox did not start on the second screen"
scale=2
QT_SCALE_FACTOR=$scale "$build/gearcalc" >"$work/app2.log" 2>&1 &
app_pid=$!
launcher=$(window '齿轮计算（KRV）')
click "$launcher" Form1 Command1
sheet=$(window '高度变位外齿轮参数换算')
sleep 1
shot scale-2
inside() {  # WINDOW_ID: its frame lies inside the 1600×1000 screen
  read -r x y < <(origin "$1")
  w=$(xwininfo -id "$1" | awk '/^  Width:/{print $NF}')
  h=$(xwininfo -id "$1" | awk '/^  Height:/{print $NF}')
  read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  [ $((x - left)) -ge 0 ] && [ $((y - top)) -ge 0 ] && [ $((x + w + right)) -le 1600 ] && [ $((y + h + bottom)) -le 1000 ]
}
inside "$sheet" || fail "at 2x the sheet is off the screen: $(xwininfo -id "$sheet" | grep -E 'Absolute|Width|Height')"
ok "at 2x on 1600x1000 the sheet lies inside the screen"
kill -0 "$app_pid" || fail "gearcalc ended"
echo "$passed passed, 0 failed"
