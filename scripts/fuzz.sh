#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS (default 600), starting from
# seed corpora taken from the tests. A finding stops the run with its reproducer in build-fuzz/.
# usage: bash scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
seconds=${1:-600}

cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGEARCALC_FUZZ=ON -DGEARCALC_GUI=OFF -DBUILD_TESTING=OFF
cmake --build build-fuzz -j "$(nproc)" --target fuzz_number_from_text fuzz_number_round_trip fuzz_sheet_runs

corpus=build-fuzz/corpus
python3 fuzz/seeds.py "$corpus"
for target in number_from_text number_round_trip sheet_runs; do
  echo "fuzz_$target for ${seconds}s"
  status=0
  (cd build-fuzz && ./fuzz_$target -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
     -print_final_stats=1 "corpus/$target" >"fuzz_$target.log" 2>&1) || status=$?
  tail -n 12 "build-fuzz/fuzz_$target.log"
  [ "$status" -eq 0 ] || { echo "fuzz_$target found a fault (exit $status)"; exit 1; }
done
