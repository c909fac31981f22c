#!/usr/bin/env bash
# Builds the browser playground into web/dist (or the folder given): vexa
# and rawview compiled to WebAssembly with emscripten, the page and the
# example scenes. Serve the folder with any static file server, e.g.
#   python3 -m http.server -d web/dist
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
dist=${1:-$here/dist}
build=${WEB_BUILD_DIR:-$root/build-web}

# Debian's emscripten runs its JavaScript tools with Debian's node modules.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

mkdir -p "$build"
emcmake cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release > "$build/configure.log" 2>&1 \
  || { cat "$build/configure.log"; exit 1; }
cmake --build "$build" -j"${WEB_JOBS:-4}"

mkdir -p "$dist/scenes"
cp "$build"/vexa.js "$build"/vexa.wasm "$build"/rawview.js "$build"/rawview.wasm "$dist/"
cp "$here"/static/* "$dist/"
rm -f "$dist"/scenes/*.vexa
cp "$root"/scenes/*.vexa "$dist/scenes/"
# The page lists the example scenes from this file.
(cd "$root/scenes" && ls *.vexa) > "$dist/scenes/index.txt"
echo "playground built in $dist"
