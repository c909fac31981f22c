#!/usr/bin/env bash
# Renders the pictures of the documentation with a build's vexa: each example
# scene (scenes/) into docs/gallery/ for the README, each step of the tutorial
# (scenes/tutorial/) into docs/tutorial/.
#   scripts/doc_pictures.sh [BUILD-DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
vexa=$(cd "${1:-$root/build}" && pwd)/vexa
[ -x "$vexa" ] || { echo "no vexa in ${1:-build}: build first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

render() {  # scene, picture
  (cd "$work" && "$vexa" --quiet --png "$2" "$1" > /dev/null)
  echo "${2#"$root"/}"
}

mkdir -p "$root/docs/gallery" "$root/docs/tutorial"
for scene in "$root"/scenes/*.vexa; do
  render "$scene" "$root/docs/gallery/$(basename "$scene" .vexa).png"
done
for scene in "$root"/scenes/tutorial/*.vexa; do
  render "$scene" "$root/docs/tutorial/$(basename "$scene" .vexa).png"
done
