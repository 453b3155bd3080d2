#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS (default 600), starting from
# the seed corpora in fuzz/corpus/. A finding stops the run with its reproducer in build-fuzz/.
# usage: bash scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
seconds=${1:-600}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

# A working copy of the seeds, so that what the fuzzer adds stays out of the sources.
rm -rf build-fuzz/corpus
cp -r fuzz/corpus build-fuzz/corpus
for target in number_from_text number_round_trip number_text_reference sheet_runs batch_line job_file; do
  echo "fuzz_$target for ${seconds}s"
  status=0
  (cd build-fuzz && ./fuzz_$target -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
     -print_final_stats=1 "corpus/$target" >"fuzz_$target.log" 2>&1) || status=$?
  tail -n 12 "build-fuzz/fuzz_$target.log"
  [ "$status" -eq 0 ] || { echo "fuzz_$target found a fault (exit $status)"; exit 1; }
done
