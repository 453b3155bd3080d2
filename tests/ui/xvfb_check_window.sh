#!/usr/bin/env bash
# The 测量校核 windows under a window manager (openbox in Xvfb, 1600×1000), at the scale given, as a
# user opens them: each titled for its gear, opening beside its sheet and inside the screen; a typed
# tip diameter gone after a new number of teeth. SHOTS=DIR keeps screenshots of spur, helical, odd,
# internal, good and bad measurements.
# usage: xvfb_check_window.sh BUILD_DIR [SCALE]
set -euo pipefail
build=$1
scale=${2:-1}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'kill ${app_pid:-} ${wm_pid:-} ${xvfb_pid:-} 2>/dev/null || true; rm -rf "$work"' EXIT
source "$source_dir/tests/ui/x11_helpers.sh"
shot() { if [ -n "${SHOTS:-}" ]; then import -window root "$SHOTS/$1-${scale}x.png"; fi; }

start_xvfb 1600x1000
export QT_SCALE_FACTOR=$scale
start_openbox || fail "openbox did not start"

"$build/gearcalc" >"$work/app.log" 2>&1 &
app_pid=$!

# The check window: its title, inside the screen, and beside its sheet without covering it.
check_beside() {  # SHEET_ID CHECKS_ID WHAT
  read -r sl st sr sb < <(frame_of "$1")
  read -r cl ct cr cb < <(frame_of "$2")
  [ "$cl" -ge 0 ] && [ "$ct" -ge 0 ] && [ "$cr" -le 1600 ] && [ "$cb" -le 1000 ] ||
    fail "$3: check window $cl,$ct–$cr,$cb is not inside the 1600×1000 screen"
  [ "$cl" -ge "$sr" ] || [ "$cr" -le "$sl" ] || fail "$3: check window $cl–$cr covers its sheet $sl–$sr"
  ok "$3: check window $cl,$ct–$cr,$cb inside the screen, sheet at $sl,$st–$sr,$sb"
}

launcher=$(window '齿轮计算（KRV）')
# A good spur measurement: z 20, m 2, x 0.
open_spur_sheet "$launcher" 0
click "$sheet" Form2 校核
checks=$(window '测量校核 — 外齿轮') || fail "no window titled 测量校核 — 外齿轮"
sleep 0.5
check_beside "$sheet" "$checks" "external"
shot spur-good

# A pin far too large: the bad measurement, in the open window.
type_into "$sheet" Form2 Text7 8
xdotool key Return
sleep 0.4
shot spur-bad-pin

# A typed tip diameter belongs to the gear: a new z clears it, and the window says so. Tab leads
# from the list to the tip box; the window keeps its focus there when it is activated again.
xdotool windowactivate --sync "$checks"
sleep 0.3
xdotool key Tab
xdotool type --delay 15 "45"
sleep 0.3
[ "$(copied)" = "45" ] || fail "the tip box did not take the typed 45"
shot typed-tip
type_into "$sheet" Form2 齿数 21
xdotool key Return
sleep 0.5
xdotool windowactivate --sync "$checks"
sleep 0.3
[ -z "$(copied)" ] || fail "a typed tip stayed after a new number of teeth"
shot odd-cleared
ok "a typed tip is gone after a new z"

# A helical gear with an odd number of teeth: the balls offset along the axis.
type_into "$sheet" Form2 螺旋角 15
type_into "$sheet" Form2 Text7 3.5
click "$sheet" Form2 Option1
click "$sheet" Form2 变项A
xdotool key Return
sleep 0.5
shot helical-odd

# An even helical gear, shifted.
type_into "$sheet" Form2 齿数 30
type_into "$sheet" Form2 变项A 0.3
xdotool key Return
sleep 0.5
shot helical-even

# The internal gear: its own check window, beside its own sheet.
xdotool windowactivate --sync "$launcher"  # the sheet covers its second picture
sleep 0.3
open_ring_sheet "$launcher"
click "$ring" Form5 校核
inner=$(window '测量校核 — 内齿轮') || fail "no window titled 测量校核 — 内齿轮"
sleep 0.5
check_beside "$ring" "$inner" "internal"
shot internal-good
type_into "$ring" Form5 Text12 0.5
xdotool key Return
sleep 0.4
shot internal-bad-pin
[ "$(xdotool search --name '^测量校核 — ' | wc -l)" -eq 2 ] || fail "not two distinctly titled check windows"
ok "two check windows, titled 外齿轮 and 内齿轮"

kill -0 "$app_pid" || fail "gearcalc ended"
echo "$passed passed, 0 failed"
