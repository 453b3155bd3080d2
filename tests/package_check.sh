#!/usr/bin/env bash
# Makes the Debian package from the build as `cpack -G DEB` does and checks what it holds: the
# programs, the menu entry, the icons, the AppStream metainfo and the man page, with their
# dependencies declared; the metainfo and the menu entry pass their validators where installed.
# usage: package_check.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
passed=0
check() {  # NAME COMMAND...
  local name=$1
  shift
  if "$@" >"$work/out" 2>&1; then passed=$((passed + 1)); else echo "FAILED $name: $(head -c 400 "$work/out")"; failures=$((failures + 1)); fi
}

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/package/gearcalc_*.deb)
dpkg-deb -c "$deb" | awk '{print $6}' >"$work/contents"
for path in ./usr/bin/gearcalc ./usr/bin/gearcalc-batch ./usr/share/applications/gearcalc.desktop \
            ./usr/share/icons/hicolor/32x32/apps/gearcalc.png ./usr/share/icons/hicolor/128x128/apps/gearcalc.png \
            ./usr/share/metainfo/org.gearcalc.gearcalc.metainfo.xml ./usr/share/man/man1/gearcalc-batch.1.gz; do
  check "contains $path" grep -qx "$path" "$work/contents"
done
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6printsupport6 qt6-qpa-plugins fonts-arphic-uming fonts-dejavu-core; do
  check "depends on $package" grep -q "$package" <<<"$depends"
done

dpkg-deb -x "$deb" "$work/root"
check "the packaged batch tool runs" bash -c "'$work/root/usr/bin/gearcalc-batch' --help | grep -q Form5"
check "the man page reads" bash -c "zcat '$work/root/usr/share/man/man1/gearcalc-batch.1.gz' | grep -q 'EXIT STATUS'"
if command -v appstreamcli >/dev/null; then
  check "metainfo validates" appstreamcli validate --no-net "$work/root/usr/share/metainfo/org.gearcalc.gearcalc.metainfo.xml"
fi
if command -v desktop-file-validate >/dev/null; then
  check "menu entry validates" desktop-file-validate "$work/root/usr/share/applications/gearcalc.desktop"
fi
echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
