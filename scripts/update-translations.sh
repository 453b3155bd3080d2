#!/usr/bin/env bash
# Brings translations/gearcalc_en.ts up to the code: lupdate adds the texts that are new (their
# English still to be written, in Qt Linguist or by hand) and drops the ones no longer there.
# Build and test with the same options (the ci preset's build tree).
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/CMakeCache.txt ] || cmake --preset ci
cmake --build --preset ci --target gearlanguage_lupdate
