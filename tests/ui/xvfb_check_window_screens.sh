#!/usr/bin/env bash
# The 测量校核 window under openbox on the screens it must be comfortable on (1366×768 at 1x,
# 3840×2160 at 2x): it opens inside the screen beside its sheet, the sheet moved aside where the
# room asks for it, and keeps its place and size while a notice, a stale gear or a failed run is
# said. The help page opens with F1. SHOTS=DIR keeps screenshots of each, to be looked at.
# usage: xvfb_check_window_screens.sh BUILD_DIR SIZE SCALE
set -euo pipefail
build=$1
size=$2
scale=$3
screen_width=${size%x*}
screen_height=${size#*x}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'kill ${app_pid:-} ${wm_pid:-} ${xvfb_pid:-} 2>/dev/null || true; rm -rf "$work"' EXIT
source "$source_dir/tests/ui/x11_helpers.sh"
shot() { if [ -n "${SHOTS:-}" ]; then import -window root "$SHOTS/$1-$size-${scale}x.png"; fi; }

start_xvfb "$size"
export QT_SCALE_FACTOR=$scale
start_openbox || fail "openbox did not start"
"$build/gearcalc" >"$work/app.log" 2>&1 &
app_pid=$!

check_beside() {  # SHEET_ID CHECKS_ID WHAT: inside the screen, not over the sheet, wide enough
  read -r sl st sr sb < <(frame_of "$1")
  read -r cl ct cr cb < <(frame_of "$2")
  [ "$cl" -ge 0 ] && [ "$ct" -ge 0 ] && [ "$cr" -le "$screen_width" ] && [ "$cb" -le "$screen_height" ] ||
    fail "$3: check window $cl,$ct–$cr,$cb is not inside the $size screen"
  [ "$cl" -ge "$sr" ] || [ "$cr" -le "$sl" ] || fail "$3: check window $cl–$cr covers its sheet $sl–$sr"
  # The drawing's 340 logical pixels beside a list of some 500.
  [ $((cr - cl)) -ge $((800 * scale)) ] || fail "$3: check window only $((cr - cl)) pixels wide"
  ok "$3: check window $cl,$ct–$cr,$cb beside its sheet $sl,$st–$sr,$sb"
}
same_frame() {  # WINDOW_ID FRAME WHAT
  [ "$(frame_of "$1")" = "$2" ] || fail "$3: the check window moved or changed its size: $(frame_of "$1") after $2"
  ok "$3: the check window keeps its place and size"
}

launcher=$(window '齿轮计算（KRV）')
click "$launcher" Form1 Command1
sheet=$(window '高度变位外齿轮参数换算')
# An odd helical gear: balls in two planes, the longest list.
click "$sheet" Form2 Option1
type_into "$sheet" Form2 齿数 21
type_into "$sheet" Form2 模数 2
type_into "$sheet" Form2 压力角 20
type_into "$sheet" Form2 螺旋角 15
type_into "$sheet" Form2 变项A 0.2
xdotool key Return
sleep 0.3
click "$sheet" Form2 校核
checks=$(window '测量校核 — 外齿轮') || fail "no window titled 测量校核 — 外齿轮"
sleep 0.8
check_beside "$sheet" "$checks" "odd helical"
shot helical-odd
placed=$(frame_of "$checks")

# A typed input that is no number: a notice above the list. Tab leads from the list to the tip box.
xdotool windowactivate --sync "$checks"
sleep 0.5
xdotool key Tab
sleep 0.3
xdotool type --delay 15 "abc"
sleep 0.4
[ "$(copied)" = "abc" ] || fail "the tip box did not take the typed abc"
xdotool key End
sleep 0.3
shot notice
same_frame "$checks" "$placed" "a notice"
xdotool key ctrl+a BackSpace
sleep 0.3

# A new z without 计算: stale, no verdicts.
type_into "$sheet" Form2 齿数 23
sleep 0.5
shot stale
same_frame "$checks" "$placed" "stale checks"

# A pin that cannot rest on this gear: the run fails, the error box shows, the window says so.
type_into "$sheet" Form2 齿数 20
type_into "$sheet" Form2 螺旋角 0
type_into "$sheet" Form2 变项A 0
xdotool key Return
sleep 0.3
type_into "$sheet" Form2 Text7 1.5
xdotool key Return
window 'Form3' >/dev/null || fail "no error box after the failed re-check"
sleep 0.5
shot failed-run
same_frame "$checks" "$placed" "a failed run"

# A spur gear: a shorter list, and a pin far too large.
type_into "$sheet" Form2 Text7 8
xdotool key Return
sleep 0.5
shot spur-bad-pin

# The help page, with F1 on the sheet.
xdotool windowactivate --sync "$sheet"
sleep 0.2
xdotool key F1
help=$(window '使用说明') || fail "F1 opened no help page"
sleep 0.5
shot help-page
ok "F1 opens the help page"

# The internal gear: its sheet is wider.
xdotool windowclose "$help" 2>/dev/null || xdotool key --window "$help" Escape
xdotool windowactivate --sync "$launcher"
sleep 0.3
open_ring_sheet "$launcher"
click "$ring" Form5 校核
inner=$(window '测量校核 — 内齿轮') || fail "no window titled 测量校核 — 内齿轮"
sleep 0.8
check_beside "$ring" "$inner" "internal"
shot internal

kill -0 "$app_pid" || fail "gearcalc ended"
echo "$passed passed, 0 failed"
