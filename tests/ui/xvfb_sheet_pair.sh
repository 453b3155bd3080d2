#!/usr/bin/env bash
# The external sheet's own copy and record with the 齿轮副 window open, under a window manager
# (openbox in Xvfb), as a user makes them: the sheet calculated, its copy alone; the pair computed,
# the sheet's copy with the pair's table after its own, as the pair window copies it, its checks
# with the pair's tip diameter; a box of the sheet changed, the pair said to be stale; the record
# saved as a PDF with the pair's pages after the sheet's, numbered through all; the pair window
# closed, the copy as it was alone. At 1× on 1366×768, at 2× on 3840×2160. SHOTS=DIR keeps
# screenshots, the record and its pages as PNG.
# usage: xvfb_sheet_pair.sh BUILD_DIR [SCALE]
set -euo pipefail
build=$1
scale=${2:-1}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'kill ${app_pid:-} ${wm_pid:-} ${xvfb_pid:-} 2>/dev/null || true; rm -rf "$work"' EXIT
source "$source_dir/tests/ui/x11_helpers.sh"
shot() { if [ -n "${SHOTS:-}" ]; then import -window root "$SHOTS/sheet-pair-$1-${scale}x.png"; fi; }

start_session "$scale"

"$build/gearcalc" >"$work/app.log" 2>&1 &
app_pid=$!

copy_sheet() {  # FILE: the sheet's Ctrl+Shift+C, as the clipboard holds it
  xdotool windowactivate --sync "$sheet"
  click "$sheet" Form2 Label1
  printf 'nothing' | xclip -i -selection clipboard
  xdotool key ctrl+shift+c
  for _ in $(seq 50); do
    xclip -o -selection clipboard >"$1" 2>/dev/null || true
    [ "$(cat "$1")" != nothing ] && return 0
    sleep 0.1
  done
  fail "Ctrl+Shift+C on the sheet copied nothing"
}

launcher=$(window '齿轮计算（KRV）')
open_spur_sheet "$launcher" 0.3
copy_sheet "$work/alone.txt"
grep -q '齿轮副' "$work/alone.txt" && fail "the sheet's copy has a pair before any was opened"
ok "the sheet's copy alone"

click "$sheet" Form2 齿轮副
pair=$(window '齿轮副 — 外啮合') || fail "no window titled 齿轮副 — 外啮合"
sleep 0.5
xdotool windowactivate --sync "$pair"
sleep 0.2
xdotool type --delay 20 "40"
xdotool key Tab
xdotool type --delay 20 "0.2"
sleep 0.5
printf 'nothing' | xclip -i -selection clipboard
xdotool key ctrl+shift+c
sleep 0.4
xclip -o -selection clipboard >"$work/pair.txt"
grep -q "^结果	中心距 a	60.9465	mm	" "$work/pair.txt" || fail "the pair window's copy: $(cat "$work/pair.txt")"
shot computed

copy_sheet "$work/with-pair.txt"
# The sheet's own table, as it was alone but for its checks, which take the pair's tip diameter
# (da1 45.093 with the pair's tip shortening); then the pair's.
pair_size=$(stat -c %s "$work/pair.txt")
tail -c "$pair_size" "$work/with-pair.txt" | cmp -s - "$work/pair.txt" ||
  fail "the sheet's copy does not end with the pair's: $(tail -n 5 "$work/with-pair.txt")"
head -c -"$((pair_size + 1))" "$work/with-pair.txt" >"$work/own.txt"
cmp -s <(grep -v '^校核	' "$work/own.txt") <(grep -v '^校核	' "$work/alone.txt") ||
  fail "the sheet's own table changed: $(diff <(grep -v '^校核	' "$work/alone.txt") <(grep -v '^校核	' "$work/own.txt") | head -20)"
grep -q '^校核	齿顶圆直径 da	45.093	mm		按齿轮副$' "$work/own.txt" ||
  fail "the checks do not take the pair's tip: $(grep '齿顶圆直径' "$work/own.txt")"
xclip -o -selection clipboard -t text/html | grep '<caption>齿轮副 — 外啮合</caption>' >/dev/null || fail "no pair table in the HTML copy"
ok "the sheet's copy carries the pair as the pair window copies it, also as HTML, its checks the pair's tip"
shot sheet-copied
# 校核: the check window with the pair's tip diameter (its box says 按齿轮副 45.093).
click "$sheet" Form2 校核
window '测量校核 — 外齿轮' >/dev/null || fail "no check window"
sleep 0.5
shot checks

# z changed on the sheet and not calculated: the pair is stale for it.
type_into "$sheet" Form2 齿数 21
sleep 0.3
shot stale
copy_sheet "$work/stale.txt"
grep -q '^齿轮副已过时：齿数 在上次计算后已改动。' "$work/stale.txt" || fail "the stale pair is not said to be stale: $(cat "$work/stale.txt")"
grep -q '^齿轮副中的齿轮与本页不同：齿数 z1（齿轮副中为 20，本页为 21）' "$work/stale.txt" || fail "the differing z is not named"
awk -F'\t' 'p && $1 == "结果" && $5 != "" && $5 != "未判定" {bad = 1} /^齿轮副 — / {p = 1} END {exit bad}' "$work/stale.txt" ||
  fail "a stale pair's results carry verdicts"
ok "a stale pair is said to be stale, without verdicts"
type_into "$sheet" Form2 齿数 20
xdotool key Return
sleep 0.5
copy_sheet "$work/again.txt"
cmp -s "$work/again.txt" "$work/with-pair.txt" || fail "calculated again, the copy is not what it was"
ok "calculated again, the pair is current"

# The record through the save dialog: the sheet's pages, then the pair's.
read -r sx sy < <(origin "$sheet")
click "$sheet" Form2 Label1
xdotool mousemove $((sx + 20)) $((sy + 12)) click 3
sleep 0.4
xdotool key Up Up Return  # 保存测量记录为 PDF…
window '保存测量记录为 PDF' >/dev/null || fail "no save dialog"
record="$work/record.pdf"
xdotool key ctrl+a
xdotool type --delay 10 "$record"
xdotool key Return
for _ in $(seq 200); do pdfinfo "$record" >/dev/null 2>&1 && break; sleep 0.1; done
pages=$(pdfinfo "$record" | awk '/^Pages:/{print $2}')
[ "${pages:-0}" -ge 3 ] || fail "the record has ${pages:-no} pages"
for p in $(seq "$pages"); do
  pdftotext -f "$p" -l "$p" "$record" - | tr -d '\n' | grep "第 $p 页，共 $pages 页" >/dev/null || fail "page $p is not numbered of $pages"
done
first_pair_page=""
for p in $(seq "$pages"); do
  if pdftotext -f "$p" -l "$p" "$record" - | head -n1 | grep '^齿轮副 — 外啮合$' >/dev/null; then first_pair_page=$p; break; fi
done
[ -n "$first_pair_page" ] && [ "$first_pair_page" -gt 1 ] || fail "no page starts the pair's part"
pdftotext -f "$first_pair_page" "$record" - | tr -d '\n' >"$work/pair-pages.txt"
for wanted in 输入 结果 '中心距 a' 60.9465 啮合示意 理论啮合线; do
  grep -q "$wanted" "$work/pair-pages.txt" || fail "the pair's pages lack $wanted"
done
pdftotext -l $((first_pair_page - 1)) "$record" - | grep '测量校核' >/dev/null || fail "the sheet's pages lack the checks"
if [ -n "${SHOTS:-}" ]; then
  cp "$record" "$SHOTS/sheet-pair-record-${scale}x.pdf"
  pdftoppm -r 60 -png "$record" "$SHOTS/sheet-pair-record-${scale}x"
fi
ok "the record has the pair's part from page $first_pair_page, pages numbered of $pages"

# The pair window closed: the sheet copies what it did alone.
xdotool windowactivate --sync "$pair"
xdotool key alt+F4
sleep 0.5
xdotool search --onlyvisible --name '^齿轮副 — 外啮合$' >/dev/null 2>&1 && fail "the pair window did not close"
copy_sheet "$work/closed.txt"
cmp -s "$work/closed.txt" "$work/alone.txt" || fail "with the pair window closed the copy is not the sheet's alone"
ok "the pair window closed, the sheet's copy is what it was alone"

kill -0 "$app_pid" || fail "gearcalc ended"
echo "$passed passed, 0 failed"
