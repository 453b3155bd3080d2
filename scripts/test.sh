#!/usr/bin/env bash
# Builds gearcalc with warnings as errors and runs every test: once in the ordinary build, once with
# AddressSanitizer and UndefinedBehaviorSanitizer (any report fails), then each fuzz target briefly.
# The build options are the presets' (CMakePresets.json).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

jobs=$(nproc)
cmake --preset ci
cmake --build --preset ci -j "$jobs"
ctest --preset ci -j "$jobs"

bash scripts/fuzz.sh 20

cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"
