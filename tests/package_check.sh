#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and makes the Debian package from it as `cpack -G DEB`
# does, then checks the package as Debian's tools and a user see it: what it holds and depends on,
# lintian --pedantic with no error or warning, the metainfo and the menu entry through their
# validators, both programs' --version without a display, the man pages as man shows them (the
# example lines whole), the icons' sizes, and Debian's hardening in both binaries.
# usage: package_check.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
passed=0
check() {  # NAME COMMAND...
  local name=$1
  shift
  if "$@" >"$work/out" 2>&1; then passed=$((passed + 1)); else echo "FAILED $name: $(head -c 1500 "$work/out")"; failures=$((failures + 1)); fi
}
cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
version=$(cache CMAKE_PROJECT_VERSION)
sanitized=$(cache GEARCALC_SANITIZE)
icon_sides=(16 24 32 48 64 128 256)

check "cmake --install to a prefix" cmake --install "$build" --prefix "$work/prefix"
check "the installed program answers --version" \
  bash -c "[ \"\$(env -u DISPLAY -u WAYLAND_DISPLAY '$work/prefix/bin/gearcalc' --version)\" = 'gearcalc $version' ]"

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/package/gearcalc_*.deb)
check "the package's version is the project's" bash -c "[ \"\$(dpkg-deb -f '$deb' Version)\" = '$version-1' ]"

dpkg-deb -c "$deb" | awk '{print $6}' >"$work/contents"
expected=(./usr/bin/gearcalc ./usr/bin/gearcalc-batch
          ./usr/share/applications/org.gearcalc.gearcalc.desktop
          ./usr/share/mime/packages/gearcalc.xml
          ./usr/share/metainfo/org.gearcalc.gearcalc.metainfo.xml
          ./usr/share/man/man1/gearcalc.1.gz ./usr/share/man/man1/gearcalc-batch.1.gz
          ./usr/share/doc/gearcalc/copyright ./usr/share/doc/gearcalc/changelog.Debian.gz
          ./usr/share/icons/hicolor/scalable/apps/gearcalc.svg)
for side in "${icon_sides[@]}"; do expected+=("./usr/share/icons/hicolor/${side}x${side}/apps/gearcalc.png"); done
for path in "${expected[@]}"; do
  check "contains $path" grep -qx "$path" "$work/contents"
done
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6printsupport6 qt6-qpa-plugins qt6-translations-l10n fonts-arphic-uming fonts-dejavu-core; do
  check "depends on $package" grep -qE "(^|, )$package( |,|$)" <<<"$depends"
done

# lintian prints E: and W: for errors and warnings; I: (info), P: (pedantic) and X: (experimental)
# are shown but do not fail.
check "lintian runs" bash -c "lintian --pedantic --display-info --tag-display-limit 0 --fail-on none '$deb' >'$work/lintian' 2>&1"
grep -E '^[IPX]: ' "$work/lintian" | sed 's/^/lintian note: /' || true
check "lintian --pedantic finds no error or warning" bash -c "cat '$work/lintian'; ! grep -qE '^(E|W): ' '$work/lintian'"

dpkg-deb -x "$deb" "$work/root"
root=$work/root
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY)
check "gearcalc --version without a display" \
  bash -c "[ \"\$(${no_display[*]} '$root/usr/bin/gearcalc' --version)\" = 'gearcalc $version' ]"
check "gearcalc --help lists its options and Qt's" \
  bash -c "${no_display[*]} '$root/usr/bin/gearcalc' --help | grep -e '--version' && ${no_display[*]} '$root/usr/bin/gearcalc' --help | grep -e '-platform'"
check "gearcalc-batch --version" bash -c "[ \"\$('$root/usr/bin/gearcalc-batch' --version)\" = 'gearcalc-batch $version' ]"
check "the packaged batch tool runs" bash -c "'$root/usr/bin/gearcalc-batch' --help | grep -q Form5"

check "the changelog's version is the package's" \
  bash -c "[ \"\$(zcat '$root/usr/share/doc/gearcalc/changelog.Debian.gz' | dpkg-parsechangelog -l- -S Version)\" = '$version-1' ]"
check "the copyright file is machine-readable" \
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$root/usr/share/doc/gearcalc/copyright"

# The man pages as man shows them on an 80-column terminal: no complaint from groff, every section,
# each naming the other, and every line of an example exactly as typed (a hyphen or quote that
# groff would turn into typography, or a line it would fill, breaks a copied command).
for page in gearcalc gearcalc-batch; do
  file=$root/usr/share/man/man1/$page.1.gz
  MANWIDTH=80 man --warnings -E UTF-8 -l "$file" 2>"$work/$page.warnings" | col -bx >"$work/$page.txt" || true
  check "man $page without groff warnings" bash -c "! [ -s '$work/$page.warnings' ]"
  # The page's footer names the project's version (packaging/ writes @PROJECT_VERSION@ into it).
  check "man $page names gearcalc $version" bash -c "zcat '$file' | grep -m1 '^\.TH' | grep -qF '\"gearcalc $version\"'"
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS 'EXIT STATUS' EXAMPLES 'SEE ALSO'; do
    check "man $page has $section" grep -qx "$section" "$work/$page.txt"
  done
  zcat "$file" | awk '/^\.(EX|nf)/ {on = 1; next} /^\.(EE|fi)/ {on = 0} on && !/^\./' |
    sed -e 's/\\-/-/g' -e "s/\\\\(aq/'/g" -e 's/\\(dq/"/g' -e 's/\\e/\\/g' -e 's/\\&//g' -e 's/^[[:space:]]*//' >"$work/$page.examples"
  check "man $page has example lines" test -s "$work/$page.examples"
  while IFS= read -r line; do
    [ -n "$line" ] || continue
    check "man $page shows the example line whole: $line" grep -qF -- "$line" "$work/$page.txt"
  done <"$work/$page.examples"
done
check "gearcalc(1) names gearcalc-batch(1)" grep -q 'gearcalc-batch(1)' "$work/gearcalc.txt"
check "gearcalc-batch(1) names gearcalc(1)" grep -qE '(^|[^-])gearcalc\(1\)' "$work/gearcalc-batch.txt"

for side in "${icon_sides[@]}"; do
  check "the ${side} px icon is ${side} px square" \
    bash -c "[ \"\$(identify -format '%wx%h' '$root/usr/share/icons/hicolor/${side}x${side}/apps/gearcalc.png')\" = '${side}x${side}' ]"
done
check "the scalable icon is an SVG that draws" \
  bash -c "head -c 200 '$root/usr/share/icons/hicolor/scalable/apps/gearcalc.svg' | grep -q '<svg' && convert '$root/usr/share/icons/hicolor/scalable/apps/gearcalc.svg' '$work/svg.png'"

check "metainfo validates, pedantic" bash -c \
  "appstreamcli validate --pedantic --no-net '$root/usr/share/metainfo/org.gearcalc.gearcalc.metainfo.xml' >'$work/as' 2>&1; status=\$?; cat '$work/as'; [ \$status -eq 0 ] && ! grep -qE '^[EWIP]: ' '$work/as'"
check "menu entry validates" bash -c \
  "out=\$(desktop-file-validate '$root/usr/share/applications/org.gearcalc.gearcalc.desktop' 2>&1); echo \"\$out\"; [ -z \"\$out\" ]"
for language in '' '[zh_CN]'; do
  for key in Name Comment Keywords; do
    check "menu entry has $key$language" grep -qF "$key$language=" "$root/usr/share/applications/org.gearcalc.gearcalc.desktop"
  done
done

# The job file's type: the shared-mime-info database built from the package's file alone knows it
# by its extension and its content, and the menu entry opens it.
check "menu entry opens job files" grep -qx 'MimeType=application/x-gearcalc+json;' \
  "$root/usr/share/applications/org.gearcalc.gearcalc.desktop"
mkdir -p "$work/mime/packages" && cp "$root/usr/share/mime/packages/gearcalc.xml" "$work/mime/packages/"
check "the MIME type builds into a database" update-mime-database "$work/mime"
check "the database has the job's type" grep -q 'application/x-gearcalc+json' "$work/mime/globs2"
check "the database finds it by *.gearcalc" grep -q ':application/x-gearcalc+json:\*\.gearcalc' "$work/mime/globs2"

# Debian's hardening in both programs: PIE, stack protector, fortify, RELRO and immediate binding.
# Fortify is left out of the sanitizer build, whose interceptors it would clash with. Control-flow
# protection is compiled in but cannot show: Debian 12's C start files (Scrt1.o, crti.o) carry no
# IBT/SHSTK note, so no program linked on Debian 12 is marked, /usr/bin/ls neither.
hardening=(hardening-check --nocfprotection)
if [ "$sanitized" = ON ]; then hardening+=(--nofortify); fi
for program in gearcalc gearcalc-batch; do
  check "hardening-check $program" "${hardening[@]}" "$root/usr/bin/$program"
done

echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
