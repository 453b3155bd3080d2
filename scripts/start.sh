#!/usr/bin/env bash
# Builds gearcalc and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

cmake --preset default >/dev/null
cmake --build --preset program
exec build/gearcalc
