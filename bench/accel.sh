#!/usr/bin/env bash
# Times the nearest-hit search on one thread: the benchmark scenes and large
# generated ones (1,000 to 20,000 objects, flat and grouped), with the
# intersection tests executed per ray beside those counted, the plain walk
# (--no-accel) where it finishes in reasonable time, the bytes the search
# index takes per list member, and POV-Ray's own one-thread trace time when
# povray is installed. Runs from a plain clone after a build.
#   bench/accel.sh [build-dir] [repeats]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
repeats=${2:-3}
vexa="$build/vexa"
[ -x "$vexa" ] || { echo "no vexa in $build: build first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$here/bench/make_large_scenes.py" "$work"

# Median of the CPU times (user + system) of $repeats runs, in seconds.
median_cpu() {
  local times=()
  for _ in $(seq "$repeats"); do
    /usr/bin/time -o "$work/time.txt" -f "%U %S" "$@" > "$work/out.txt" 2> "$work/err.txt" || true
    times+=("$(awk '{print $1 + $2}' "$work/time.txt")")
  done
  printf '%s\n' "${times[@]}" | sort -g | awk '{a[NR]=$1} END {printf "%.3f", a[int((NR+1)/2)]}'
}

# Median of POV-Ray's own trace time over $repeats runs, in seconds.
median_pov_trace() {
  local times=()
  for _ in $(seq "$repeats"); do
    "$@" > /dev/null 2> "$work/pov.txt" || true
    times+=("$(sed -n 's/.*Trace Time:.*(\([0-9.]*\) seconds).*/\1/p' "$work/pov.txt" | head -1)")
  done
  printf '%s\n' "${times[@]}" | sort -g | awk '{a[NR]=$1} END {printf "%.3f", a[int((NR+1)/2)]}'
}

printf '%-20s %8s %9s %10s %10s %10s %9s %10s\n' scene objects "vexa s" "plain s" "tests/ray" "made/ray" \
  "B/member" "povray 1t"
for scene in "$here"/bench/scenes/*.vexa "$work"/large_*.vexa; do
  name=$(basename "$scene" .vexa)
  cd "$work"
  t=$(median_cpu "$vexa" --threads 1 -q --search-stats "$scene")
  objects=$(awk -F: '/Objects:/ {gsub(/ /, "", $2); print $2}' "$work/out.txt")
  counted=$(sed -n 's/.*per ray \([0-9.]*\) of \([0-9.]*\)/\2/p' "$work/err.txt")
  made=$(sed -n 's/.*per ray \([0-9.]*\) of \([0-9.]*\)/\1/p' "$work/err.txt")
  bytes=$(sed -n 's/.*(\([0-9.]*\) per member)/\1/p' "$work/err.txt")
  plain="-"
  # The plain walk tests every object for every ray: only the smaller scenes.
  if [ "${objects:-0}" -le 2100 ]; then plain=$(median_cpu "$vexa" --threads 1 -q --no-accel "$scene"); fi
  pov="-"
  pov_scene="${scene%.vexa}.pov"
  if command -v povray > /dev/null && [ -f "$pov_scene" ]; then
    pov=$(median_pov_trace povray "+I$pov_scene" "+O$work/$name.png" +W640 +H480 -A +Q9 -D +FN File_Gamma=1.0 +WT1)
  fi
  printf '%-20s %8s %9s %10s %10s %10s %9s %10s\n' "$name" "$objects" "$t" "$plain" "$counted" "$made" \
    "${bytes:--}" "$pov"
done
