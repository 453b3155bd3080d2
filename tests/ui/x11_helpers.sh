# Shared by the tests that drive gearcalc in a real X server: starting Xvfb, finding windows by
# title, clicking controls at their designed places, typing and reading boxes through the
# clipboard. Needs $work, $source_dir; sets DISPLAY, $xvfb_pid and $wm_pid. Designed places are
# multiplied by $scale where it is set (QT_SCALE_FACTOR).
#
# A check that looks for a line in a program's output lets grep read all of it (grep >/dev/null,
# not grep -q): under pipefail, grep -q leaving early broke the writer's pipe (xclip, pdftotext)
# and failed a check whose line was there.

# Each check says ok as it passes; the first that fails ends the test with the count so far.
passed=0
fail() { echo "FAILED: $*" >&2; echo "$passed passed, 1 failed"; exit 1; }
ok() { passed=$((passed + 1)); echo "ok: $*"; }

start_xvfb() {  # [SIZE]: a new X server, 1280x1024 unless SIZE says otherwise
  local display_file
  display_file=$(mktemp "$work/display.XXXXXX")
  Xvfb -displayfd 3 -screen 0 "${1:-1280x1024}x24" -nolisten tcp 3>"$display_file" >>"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  # Up to 20 s each for the server and the window manager: a loaded machine starts them slowly.
  for _ in $(seq 400); do [ -s "$display_file" ] && break; sleep 0.05; done
  export DISPLAY=":$(head -n1 "$display_file")"
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  export QT_QPA_PLATFORM=xcb
  # The windows speak what the test reads (Chinese unless a test says English), whatever the
  # machine's locale or a choice saved by an earlier run.
  export LANGUAGE="${GEARCALC_TEST_LANGUAGE:-zh_CN}"
  export XDG_CONFIG_HOME="$work/config"
}
start_openbox() {  # openbox on $DISPLAY, once it manages the screen; sets $wm_pid
  openbox --sm-disable >>"$work/openbox.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 400); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep 'window id' >/dev/null && return 0; sleep 0.05; done
  echo "openbox did not start" >&2
  return 1
}
start_session() {  # SCALE: Xvfb of 1366x768 at 1x, of 3840x2160 at 2x, with openbox; sets $screen
  if [ "$1" = 1 ]; then screen=1366x768; else screen=3840x2160; fi
  start_xvfb "$screen"
  export QT_SCALE_FACTOR=$1
  start_openbox || fail "openbox did not start"
}
has_chinese() { printf '%s' "$1" | grep -P '[\x{2E80}-\x{9FFF}\x{FF00}-\x{FFEF}]' >/dev/null; }
shown_windows() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | sort || true; }
new_window() {  # KNOWN_IDS: waits up to 20 s for a shown window of $app_pid that is not among them,
  # for a test that cannot name a window by its title (in English, say)
  for _ in $(seq 400); do
    for id in $(shown_windows); do
      case " $1 " in *" $id "*) ;; *) echo "$id"; return 0 ;; esac
    done
    sleep 0.05
  done
  echo "no new window" >&2
  return 1
}
window() {  # waits for a window by its exact title and prints its id
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.05
  done
  echo "no window '$1'" >&2
  return 1
}
origin() {  # prints the X and Y of the window's client area on the screen (xdotool's own
  # geometry counts a window manager's frame twice)
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} END{print x, y}'
}
click() {  # WINDOW_ID FORM CONTROL: a click on the centre of the control's designed place
  read -r x y < <(origin "$1")
  read -r cx cy < <(python3 "$source_dir/tests/ui/designed_place.py" "$source_dir" "$2" "$3")
  xdotool mousemove $((x + cx * ${scale:-1})) $((y + cy * ${scale:-1})) click 1
  sleep 0.15
}
type_into() {  # WINDOW_ID FORM BOX TEXT
  click "$1" "$2" "$3"
  xdotool key ctrl+a
  xdotool type --delay 20 "$4"
}
paste_into() {  # WINDOW_ID FORM BOX TEXT: through the clipboard, which keeps every character, where
  # xdotool's typing of non-ASCII characters depends on remapping a key in time
  printf '%s' "$4" | xclip -i -selection clipboard
  click "$1" "$2" "$3"
  xdotool key ctrl+a ctrl+v
  sleep 0.1
}
copied() {  # the focused box's text through the clipboard, or "" when nothing was copied
  local sentinel="not copied $RANDOM"
  printf "%s" "$sentinel" | xclip -i -selection clipboard >/dev/null 2>&1
  xdotool key ctrl+a ctrl+c
  sleep 0.3
  got=$(xclip -o -selection clipboard 2>/dev/null || true)
  [ "$got" = "$sentinel" ] && got=""
  printf '%s' "$got"
}
frame_of() {  # WINDOW_ID: left top right bottom of the window with its frame, from the frame window
  local frame
  frame=$(xwininfo -id "$1" -children | awk '/Parent window id/{print $4}')
  [ "$(xwininfo -root | awk '/Window id/{print $4}')" = "$frame" ] && frame=$1
  xwininfo -id "$frame" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
    /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, x + w, y + h}'
}
open_spur_sheet() {  # LAUNCHER_ID X: the external sheet, calculated for z 20, m 2, α 20 and the shift X; sets $sheet
  click "$1" Form1 Command1
  sheet=$(window '高度变位外齿轮参数换算')
  click "$sheet" Form2 Option1
  type_into "$sheet" Form2 齿数 20
  type_into "$sheet" Form2 模数 2
  type_into "$sheet" Form2 压力角 20
  type_into "$sheet" Form2 变项A "$2"
  xdotool key Return
  sleep 0.3
}
calculate_helical() {  # SHEET_ID Z X: the external sheet in its known-x mode, m 2, α 20, β 15, calculated
  click "$1" Form2 Option1
  type_into "$1" Form2 齿数 "$2"
  type_into "$1" Form2 模数 2
  type_into "$1" Form2 压力角 20
  type_into "$1" Form2 螺旋角 15
  type_into "$1" Form2 变项A "$3"
  xdotool key Return
  sleep 0.3
}
open_ring_sheet() {  # LAUNCHER_ID: the internal sheet, calculated for z 60, m 2, α 20, x 0.5; sets $ring
  click "$1" Form1 Command2
  ring=$(window '高度变位内齿轮各项换算')
  type_into "$ring" Form5 Text1 60
  type_into "$ring" Form5 Text2 2
  type_into "$ring" Form5 Text3 20
  type_into "$ring" Form5 Text4 0.5
  xdotool key Return
  sleep 0.3
}
copied_table() {  # WINDOW_ID: what Ctrl+Shift+C in that window copies
  printf 'nothing' | xclip -i -selection clipboard
  xdotool windowactivate --sync "$1"
  sleep 0.2
  xdotool key ctrl+shift+c
  sleep 0.4
  xclip -o -selection clipboard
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

