#!/usr/bin/env bash
# Installs what the build needs (when missing), checks that the sources are
# laid out as clang-format lays them out, then builds and runs every
# test: an optimised build (followed by clang-tidy over its sources), a build
# under AddressSanitizer and UndefinedBehaviorSanitizer, the threaded
# renderer under ThreadSanitizer, then a minute of fuzzing of the scene
# reader and renderer and of the viewer's file reader.
# CI runs exactly this.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
# The optimised build's tests include the browser playground's.
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${LINT_PACKAGES[@]}" "${WEB_PACKAGES[@]}" \
  "${FUZZ_PACKAGES[@]}"
ensure_commands "${WEB_COMMANDS[@]}"

jobs=$(nproc)
export WEB_JOBS=$jobs

echo "== layout"
scripts/check-format.sh

echo "== optimised build"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== static analysis"
scripts/tidy.sh build "$jobs"

echo "== sanitizer build"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXA_SANITIZE=ON
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs"

echo "== thread sanitizer build (the threaded renderer and its tests)"
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXA_TSAN=ON
cmake --build build-tsan -j"$jobs" --target vexa render_tests
TSAN_OPTIONS=halt_on_error=1 \
  ctest --test-dir build-tsan --output-on-failure -j"$jobs" -R 'ThreadCount|DitherStarts'

echo "== fuzzing"
scripts/fuzz.sh 60
