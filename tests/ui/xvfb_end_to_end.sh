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
test -f "$work/prefix/share/applications/org.gearcalc.gearcalc.desktop"
test -f "$work/prefix/share/icons/hicolor/128x128/apps/gearcalc.png"

source "$source_dir/tests/ui/x11_helpers.sh"
start_xvfb

"$work/prefix/bin/gearcalc" >"$work/app.log" 2>&1 &
app_pid=$!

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
