#!/usr/bin/env bash
# Renders the benchmark scenes and prints the time and rays per second of
# each; with povray installed, times the equivalent POV-Ray scene beside it.
#   bench/run_scenes.sh [build-dir] [scene-dir (default bench/scenes)] [repeats]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
scenes=$(cd "${2:-$here/bench/scenes}" && pwd)
repeats=${3:-3}
vexa="$build/vexa"
[ -x "$vexa" ] || { echo "no vexa in $build: build first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Median of the wall times of $repeats runs of a command, in seconds.
median_time() {
  local times=()
  for _ in $(seq "$repeats"); do
    local start end
    start=$(date +%s.%N)
    "$@" > "$work/out.txt" 2>&1 || true
    end=$(date +%s.%N)
    times+=("$(awk "BEGIN {print $end - $start}")")
  done
  printf '%s\n' "${times[@]}" | sort -g | awk '{a[NR]=$1} END {printf "%.3f", a[int((NR+1)/2)]}'
}

printf '%-12s %10s %14s %12s %12s\n' scene "vexa s" "rays/s" "povray s" "povray 1t s"
for scene in "$scenes"/*.vexa; do
  name=$(basename "$scene" .vexa)
  cd "$work"
  t=$(median_time sh -c "'$vexa' < '$scene'")
  rays=$(awk -F: '/Rays traced/ {gsub(/ /, "", $2); print $2}' "$work/out.txt")
  rate=$(awk "BEGIN {printf \"%.0f\", ${rays:-0} / $t}")
  pov="-"; pov1="-"
  if command -v povray > /dev/null && [ -f "$scenes/$name.pov" ]; then
    opts="+I$scenes/$name.pov +O$work/$name.png +W640 +H480 -A +Q9 -D +FN File_Gamma=1.0"
    pov=$(median_time sh -c "povray $opts")
    pov1=$(median_time sh -c "povray $opts +WT1")
  fi
  printf '%-12s %10s %14s %12s %12s\n' "$name" "$t" "$rate" "$pov" "$pov1"
done
