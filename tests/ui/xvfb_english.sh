#!/usr/bin/env bash
# gearcalc in English under openbox, at 1x on 1366x768 and at 2x on 3840x2160, from a system that
# asks for English: the launcher, a sheet calculated, its check and pair windows, all titled in English;
# then 语言 / Language → 中文 in the sheet's menu, which says when it takes effect, and the next
# start is in Chinese although the system still asks for English.
# Screenshots go to $GEARCALC_SHOTS where it is set.
# usage: xvfb_english.sh BUILD_DIR SCALE
set -euo pipefail
build=$1
scale=$2
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'kill ${app_pid:-} ${wm_pid:-} ${xvfb_pid:-} 2>/dev/null || true; rm -rf "$work"' EXIT
shots=${GEARCALC_SHOTS:-$work}
mkdir -p "$shots"

source "$source_dir/tests/ui/x11_helpers.sh"
export GEARCALC_TEST_LANGUAGE=en_GB:en
start_session "$scale"

title_of() { xdotool getwindowname "$1"; }
english_title() {  # WINDOW_ID WHAT
  local title
  title=$(title_of "$1")
  [ -n "$title" ] && ! has_chinese "$title" || fail "$2 is titled '$title'"
  ok "$2 is titled '$title'"
}

"$build/gearcalc" >"$work/app.log" 2>&1 &
app_pid=$!
launcher=$(new_window "")
english_title "$launcher" "the launcher"
import -window root "$shots/english_${scale}x_launcher.png"

click "$launcher" Form1 Command1
sheet=$(new_window "$launcher")
english_title "$sheet" "the external sheet"
calculate_helical "$sheet" 23 0.3
[ -n "$(read_box "$sheet" Form2 Text8)" ] || fail "the sheet computed nothing"
ok "the sheet computes in English"
import -window root "$shots/english_${scale}x_sheet.png"

click "$sheet" Form2 校核
checks=$(new_window "$launcher $sheet")
english_title "$checks" "the check window"
import -window root "$shots/english_${scale}x_checks.png"
xdotool windowactivate --sync "$checks" key alt+F4  # openbox closes it as its close button does
sleep 0.3

click "$sheet" Form2 齿轮副
pair=$(new_window "$launcher $sheet")
english_title "$pair" "the pair window"
import -window root "$shots/english_${scale}x_pair.png"
xdotool windowactivate --sync "$pair" key alt+F4
sleep 0.3

# The sheet's menu, at a spot of the sheet itself: past the job file's four entries to the language.
read -r x y < <(origin "$sheet")
xdotool mousemove $((x + 4 * scale)) $((y + 4 * scale)) click 3
sleep 0.4
import -window root "$shots/english_${scale}x_menu.png"
xdotool key Down Down Down Down Down Right
sleep 0.3
xdotool key Return  # 中文, the first of the two
notice=$(window '语言') || fail "choosing 中文 said nothing"
ok "choosing 中文 says when it takes effect"
import -window root "$shots/english_${scale}x_language_notice.png"
xdotool windowactivate --sync "$notice" 2>/dev/null || true
xdotool key Return
sleep 0.3

kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
"$build/gearcalc" >>"$work/app.log" 2>&1 &
app_pid=$!
window '齿轮计算（KRV）' >/dev/null || fail "the next start is not in Chinese"
ok "the choice holds at the next start, over the system's English"
echo "$passed passed, 0 failed"
