#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing gearcalc need, where missing.
# The package check wants lintian, hardening-check (devscripts), man and col (man-db,
# bsdextrautils), beside dpkg-buildflags (dpkg-dev) for the hardening flags of every build. English
# is built with Qt's lupdate and lrelease (qt6-tools-dev, qt6-l10n-tools). The data
# table's DXF is written with dxflib and read back by ezdxf, which draws it with matplotlib.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  libgtest-dev libgmock-dev nlohmann-json3-dev libbenchmark-dev
  qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools libgl-dev qt6-translations-l10n
  fonts-arphic-uming fonts-dejavu-core
  xvfb xdotool x11-utils xclip openbox imagemagick poppler-utils
  clang clang-format libclang-rt-14-dev
  python3 dpkg-dev appstream desktop-file-utils shared-mime-info
  lintian devscripts man-db bsdextrautils
  libdxflib-dev python3-ezdxf python3-matplotlib
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
