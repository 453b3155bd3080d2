#!/usr/bin/env bash
# Installs gearcalc into a scratch prefix, starts it in a real X server (Xvfb, no window manager)
# and drives a calculation through real mouse and keyboard events; the result is read back through
# the clipboard.
# Where to click comes from the controls' designed places (tests/ui/designed_place.py).
# usage: xvfb_end_to_end.sh BUILD_DIR
set -euo pipefail
build=$1
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'kill ${app_pid:-} ${xvfb_pid:-} 2>/dev/null || true; rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >/dev/null
test -x "$work/prefix/bin/gearcalc"
test -f "$work/prefix/share/applications/gearcalc.desktop"
test -f "$work/prefix/share/icons/hicolor/128x128/apps/gearcalc.png"

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb

"$work/prefix/bin/gearcalc" >"$work/app.log" 2>&1 &
app_pid=$!

window() {  # waits for a window by its exact title and prints its id
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.05
  done
  echo "no window '$1'" >&2
  return 1
}
origin() {  # prints the window's X and Y
  xdotool getwindowgeometry --shell "$1" | awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}'
}
click() {  # WINDOW_ID FORM CONTROL: a click on the centre of the control's designed place
  read -r x y < <(origin "$1")
  read -r cx cy < <(python3 "$source_dir/tests/ui/designed_place.py" "$source_dir" "$2" "$3")
  xdotool mousemove $((x + cx)) $((y + cy)) click 1
  sleep 0.15
}
type_into() {  # WINDOW_ID FORM BOX TEXT
  click "$1" "$2" "$3"
  xdotool key ctrl+a
  xdotool type --delay 20 "$4"
}
read_box() {  # WINDOW_ID FORM BOX: its text, by selecting it and copying it; waits for the copy
  local sentinel="not copied $RANDOM"
  printf '%s' "$sentinel" | xclip -i -selection clipboard
  click "$1" "$2" "$3"
  xdotool key ctrl+a ctrl+c
  for _ in $(seq 100); do
    got=$(xclip -o -selection clipboard 2>/dev/null || true)
    [ "$got" != "$sentinel" ] && { printf '%s' "$got"; return 0; }
    sleep 0.05
  done
  echo "nothing was copied" >&2
  return 1
}

launcher=$(window '齿轮计算（KRV）')
click "$launcher" Form1 Command1   # the external gear sheet's picture
sheet=$(window '高度变位外齿轮参数换算')

type_into "$sheet" Form2 齿数 20
type_into "$sheet" Form2 模数 2
type_into "$sheet" Form2 压力角 20
click "$sheet" Form2 Option1      # 已知变位系数
type_into "$sheet" Form2 变项A 0.5
click "$sheet" Form2 变位系数A    # 计算
[ -n "${SHOT:-}" ] && import -window root "$SHOT"

got_x=$(read_box "$sheet" Form2 Text3)
got_m=$(read_box "$sheet" Form2 Text8)
expected=$(echo '{"sheet":"Form2","boxes":{"齿数":"20","模数":"2","压力角":"20","变项A":"0.5"},"clicks":["变位系数A"]}' \
  | "$build/gearcalc-batch")
case "$expected" in *"\"Text3\":\"$got_x\""*"\"Text8\":\"$got_m\""*) ;; *)
  echo "window shows x '$got_x', M '$got_m'; batch tool: $expected" >&2
  exit 1
esac
[ "$got_x" = "0.5" ] || { echo "Text3 is '$got_x'" >&2; exit 1; }
echo "x $got_x, M over pins $got_m, as the batch tool gives"

# The internal gear sheet from the launcher's second picture, which the external sheet covers.
xdotool windowraise "$launcher"
sleep 0.2
click "$launcher" Form1 Command2
window '高度变位内齿轮各项换算' >/dev/null
kill -0 "$app_pid"
echo "1 passed, 0 failed"
