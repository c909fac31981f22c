#!/usr/bin/env bash
# Times whole vexa runs of the benchmark scenes at 1, 2, 4 and all threads
# (median of the repeats) and prints the speedup over one thread; each scene
# runs once as written (no dither) and once with the default dither
# (DEFAULT ( DITHER 3 )). With povray installed, POV-Ray's own trace time of
# the twin scene at one and at all threads stands beside it.
#   bench/threads.sh [build-dir] [scene-dir (default bench/scenes)] [repeats]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
scenes=$(cd "${2:-$here/bench/scenes}" && pwd)
repeats=${3:-3}
vexa="$build/vexa"
[ -x "$vexa" ] || { echo "no vexa in $build: build first" >&2; exit 1; }
all=$(nproc)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# Median wall time of $repeats runs of a command, in seconds.
median_time() {
  local times=()
  for _ in $(seq "$repeats"); do
    local start end
    start=$(date +%s.%N)
    "$@" > /dev/null 2>&1 || true
    end=$(date +%s.%N)
    times+=("$(awk "BEGIN {print $end - $start}")")
  done
  printf '%s\n' "${times[@]}" | sort -g | awk '{a[NR]=$1} END {printf "%.3f", a[int((NR+1)/2)]}'
}

# Median of POV-Ray's own trace time ("Trace Time: ... (N seconds)") over
# $repeats runs.
pov_trace_time() {
  local times=()
  for _ in $(seq "$repeats"); do
    times+=("$(povray "$@" 2>&1 | sed -n 's/.*Trace Time:.*(\([0-9.]*\) seconds).*/\1/p' | head -1)")
  done
  printf '%s\n' "${times[@]}" | sort -g | awk '{a[NR]=$1} END {printf "%.3f", a[int((NR+1)/2)]}'
}

ratio() { awk "BEGIN {printf \"%.2f\", $1 / $2}"; }

# POV-Ray's image size from the comment line of its twin scene.
pov_size() { grep -o '+W[0-9]* +H[0-9]*' "$1" | head -1; }

printf '%-22s %8s %8s %8s %8s   %6s %6s %6s   %9s %9s\n' \
  scene "1t s" "2t s" "4t s" "${all}t s" "x2" "x4" "x$all" "pov 1t s" "pov ${all}t s"
for scene in "$scenes"/*.vexa; do
  name=$(basename "$scene" .vexa)
  sed 's/DEFAULT ( DITHER 0 )/DEFAULT ( DITHER 3 )/' "$scene" > "$work/$name+dither.vexa"
  for variant in "$scene" "$work/$name+dither.vexa"; do
    label=$(basename "$variant" .vexa)
    t1=$(median_time "$vexa" --threads 1 "$variant")
    t2=$(median_time "$vexa" --threads 2 "$variant")
    t4=$(median_time "$vexa" --threads 4 "$variant")
    tn=$(median_time "$vexa" --threads "$all" "$variant")
    pov1="-"; povn="-"
    if [ "$variant" = "$scene" ] && command -v povray > /dev/null && [ -f "$scenes/$name.pov" ]; then
      opts="+I$scenes/$name.pov +O$work/$name.png $(pov_size "$scenes/$name.pov") -A +Q9 -D +FN File_Gamma=1.0"
      pov1=$(pov_trace_time $opts +WT1)
      povn=$(pov_trace_time $opts +WT"$all")
    fi
    printf '%-22s %8s %8s %8s %8s   %6s %6s %6s   %9s %9s\n' "$label" "$t1" "$t2" "$t4" "$tn" \
      "$(ratio "$t1" "$t2")" "$(ratio "$t1" "$t4")" "$(ratio "$t1" "$tn")" "$pov1" "$povn"
  done
done
