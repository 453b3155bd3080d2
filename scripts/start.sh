#!/usr/bin/env bash
# Builds gearcalc and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target gearcalc gearcalc-batch
exec build/gearcalc
