#!/usr/bin/env bash
# Installs what the build needs (when missing), builds vexa and rawview,
# renders an example scene, saves it as a PNG and shows it: in a window where
# a display works, else in the terminal, else the saved PNG is all there is.
# Keys are waited for only when standard input is a terminal.
#   scripts/demo.sh [SCENE.vexa]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}"

scene=$(realpath "${1:-scenes/glass.vexa}")
name=$(basename "$scene" .vexa)

echo "== building vexa and rawview"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build build -j"$(nproc)" --target vexa rawview > /dev/null

# The raw image file is written where the scene's FILE_NAME says, relative
# to the working directory: keep it inside the build directory.
work="$root/build/demo"
mkdir -p "$work"
cd "$work"
png="$work/$name.png"

echo "== rendering $scene"
report=$("$root/build/vexa" --quiet --png "$png" "$scene")
raw=$(sed -n 's/^  Data sent to: //p' <<< "$report")
echo "$report" | sed -n '/World Statistics/,$p'

echo "== showing $raw"
if [ -t 0 ]; then
  "$root/build/rawview" "$raw"
else
  # Without a terminal to press keys in, nothing is waited for (a window
  # would otherwise wait for its keys).
  "$root/build/rawview" --no-wait "$raw"
fi

echo "Picture saved as $png"
