#!/usr/bin/env bash
# Builds the Debian package of a build and checks its contents and the
# dependencies worked out from the linked libraries.
#   tests/install/check_deb.sh BUILD-DIR
set -euo pipefail
build=$(cd "$1" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$out" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" > cpack.log) || {
  cat "$out/cpack.log"
  exit 1
}
deb=$(ls "$out"/*.deb)

failed=0
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6 libpng16-16 libsdl2-2.0-0; do
  grep -q "$library" <<< "$depends" || { echo "Depends lacks $library: $depends"; failed=1; }
done
listing=$(dpkg-deb -c "$deb")
for file in ./usr/bin/vexa ./usr/bin/rawview ./usr/share/man/man1/vexa.1 ./usr/share/man/man1/rawview.1 \
            ./usr/share/man/man5/vexa-scene.5 ./usr/share/doc/vexa/scene-language.md \
            ./usr/share/vexa/scenes/ball.vexa; do
  grep -q " $file\$" <<< "$listing" || { echo "the package lacks $file"; failed=1; }
done
[ "$failed" -eq 0 ] && echo "$(basename "$deb"): Depends: $depends"
exit "$failed"
