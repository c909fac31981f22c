#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy) over every source file of the build's
# compilation database, in parallel; fails on any finding.
#   scripts/tidy.sh [build-dir] [jobs]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
jobs=${2:-$(nproc)}
if [ ! -f "$build/compile_commands.json" ]; then
  cmake -S . -B "$build" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON > /dev/null
fi
# Every translation unit of the repository, none from the build tree.
# The per-file command lines and warning counts are dropped from the output,
# and the colours clang-tidy always adds here.
run-clang-tidy -quiet -p "$build" -j "$jobs" "$PWD/(core|geom|scene|shade|render|viewer|tests|bench)/" 2>&1 |
  sed -e 's/\x1b\[[0-9;]*m//g' -e '/^clang-tidy/d' -e '/ warnings* generated\.$/d' -e '/^Suppressed /d' \
    -e '/^Use -header-filter/d' -e '/^Enabled checks/d'
echo "tidy: clean"
