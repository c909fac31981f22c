#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs both at once for SECONDS each
# (default 60), starting from the seed corpus in fuzz/corpus. Any crash,
# sanitizer report, leak or time-out fails the run; its input is kept in
# build-fuzz/findings/.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${FUZZ_PACKAGES[@]}"

seconds=${1:-60}

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DVEXA_FUZZ=ON >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target scene_fuzzer raw_file_fuzzer

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p build-fuzz/findings

# Runs one target; new inputs go to a scratch corpus, so the seeds in the
# tree stay as they are.
fuzz() {
  local target=$1 seeds=$2
  shift 2
  mkdir -p "$work/$target"
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    "build-fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$target-" "$@" \
      "$work/$target" "$seeds" >"$work/$target.log" 2>&1
}

fuzz scene_fuzzer fuzz/corpus/scene -dict=fuzz/scene.dict &
scene_pid=$!
fuzz raw_file_fuzzer fuzz/corpus/raw &
raw_pid=$!

status=0
for target in scene_fuzzer raw_file_fuzzer; do
  pid=$scene_pid
  [ "$target" = raw_file_fuzzer ] && pid=$raw_pid
  if wait "$pid"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: //p' "$work/$target.log")
    echo "$target: ${runs:-?} inputs in ${seconds} s, no finding"
  else
    status=1
    echo "$target: FINDING (input kept in build-fuzz/findings/)"
    tail -n 60 "$work/$target.log"
  fi
done
exit "$status"
