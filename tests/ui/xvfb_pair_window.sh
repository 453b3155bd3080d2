#!/usr/bin/env bash
# The 齿轮副 window under a window manager (openbox in Xvfb), as a user opens it: from the external
# sheet with its gear as gear 1 and the mate typed, then from the internal sheet with the ring as
# gear 2 and the pinion typed; each time titled for its kind, inside the screen and following its
# sheet; opened, beside its sheet with the sheet's boxes in view. At 1× on 1366×768, at 2× on
# 3840×2160. SHOTS=DIR keeps screenshots.
# usage: xvfb_pair_window.sh BUILD_DIR [SCALE]
set -euo pipefail
build=$1
scale=${2:-1}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'kill ${app_pid:-} ${wm_pid:-} ${xvfb_pid:-} 2>/dev/null || true; rm -rf "$work"' EXIT
source "$source_dir/tests/ui/x11_helpers.sh"
shot() { if [ -n "${SHOTS:-}" ]; then import -window root "$SHOTS/pair-$1-${scale}x.png"; fi; }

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
click "$sheet" Form2 齿轮副
pair=$(window '齿轮副 — 外啮合') || fail "no window titled 齿轮副 — 外啮合"
sleep 0.5
inside_screen "$pair" "external pair"
shot external-refused  # the mate not yet typed: its refusal in words
# Beside the sheet, which moves to the screen's edge where the room asks for it: its boxes in view.
read -r sl st sr sb < <(frame_of "$sheet")
read -r pl _ pr _ < <(frame_of "$pair")
[ "$pl" -ge "$sr" ] || [ "$pr" -le "$sl" ] || fail "the pair window $pl–$pr covers its sheet $sl–$sr"
[ "$sl" -ge 0 ] && [ "$st" -ge 0 ] && [ "$sr" -le "$screen_width" ] && [ "$sb" -le "$screen_height" ] ||
  fail "the sheet $sl,$st–$sr,$sb left the screen"
ok "the pair window beside its sheet"
# The mate's number of teeth has the focus, then its shift.
xdotool windowactivate --sync "$pair"
sleep 0.2
xdotool type --delay 20 "40"
xdotool key Tab
xdotool type --delay 20 "0.2"
sleep 0.5
shot external-typed
[ "$(copied)" = "0.2" ] || fail "the mate's shift box did not take 0.2"
ok "the mate typed into the pair window"
shot external
# Ctrl+Shift+C copies the pair as a table.
printf 'nothing' | xclip -i -selection clipboard
xdotool key ctrl+shift+c
sleep 0.4
xclip -o -selection clipboard | grep "^结果	中心距 a	" >/dev/null || fail "Ctrl+Shift+C did not copy the pair's table"
ok "Ctrl+Shift+C copies the pair's table"

# The sheet's next run: the pair window takes gear 1 again.
xdotool windowactivate --sync "$sheet"
type_into "$sheet" Form2 变项A 0.5
xdotool key Return
sleep 0.5
shot external-followed
ok "the external sheet ran again with the pair window open"

# The internal sheet: the ring as gear 2, the pinion typed (x1 0.4).
xdotool windowactivate --sync "$launcher"
sleep 0.3
open_ring_sheet "$launcher"
shot ring-sheet
click "$ring" Form5 齿轮副
inner=$(window '齿轮副 — 内啮合') || fail "no window titled 齿轮副 — 内啮合"
sleep 0.5
inside_screen "$inner" "internal pair"
[ "$inner" = "$pair" ] || fail "a second pair window"
ok "one pair window, now for the ring"
xdotool windowactivate --sync "$inner"
sleep 0.2
xdotool type --delay 20 "20"
xdotool key Tab
xdotool type --delay 20 "0.4"
sleep 0.5
shot internal
# Alt+T takes the mate from the other sheet: gear 1 from the external sheet, its x 0.5.
xdotool key alt+t
sleep 0.5
printf 'nothing' | xclip -i -selection clipboard
xdotool key ctrl+shift+c
sleep 0.4
xclip -o -selection clipboard | grep "^输入	变位系数 x1	0.5	" >/dev/null || fail "x1 is not the external sheet's 0.5 after Alt+T"
shot internal-mate
ok "the mate taken from the other sheet"

kill -0 "$app_pid" || fail "gearcalc ended"
echo "$passed passed, 0 failed"
