#!/usr/bin/env bash
# The English translation is complete and up to date: lupdate, run the way the build runs it on a
# copy of translations/gearcalc_en.ts, changes nothing (no text of the code is missing from it,
# none is there that the code no longer has), and no entry waits for its English.
# Arguments: lupdate, the lupdate project's base path (.cmake written by the configuration),
# the GenerateLUpdateProject.cmake script, the .ts, then lupdate's options.
set -euo pipefail
lupdate=$1 project=$2 generate=$3 ts=$4
shift 4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake -DIN_FILE="$project.cmake" -DOUT_FILE="$work/project.json" -P "$generate"
cp "$ts" "$work/copy.ts"
"$lupdate" -project "$work/project.json" -ts "$work/copy.ts" "$@" >"$work/lupdate.log" 2>&1 ||
  { cat "$work/lupdate.log"; exit 1; }
status=0
if ! cmp -s "$ts" "$work/copy.ts"; then
  echo "translations/gearcalc_en.ts is not what lupdate makes of the code; run scripts/update-translations.sh:"
  diff -u "$ts" "$work/copy.ts" | head -60 || true
  status=1
fi
waiting=$(grep -c -E '<translation( type="(unfinished|vanished|obsolete)")?>(</translation>)?$|<translation type="(unfinished|vanished|obsolete)"' "$work/copy.ts" || true)
if [ "$waiting" -ne 0 ]; then
  echo "$waiting entries of translations/gearcalc_en.ts have no finished English:"
  grep -B2 -E '<translation type="(unfinished|vanished|obsolete)"|<translation></translation>' "$work/copy.ts" |
    grep '<source>' | head -40
  status=1
fi
[ $status -eq 0 ] && echo "translations/gearcalc_en.ts: complete and up to date"
exit $status
