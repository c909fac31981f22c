# Debian packages the scripts need, and a helper that installs the missing
# ones without recommended extras. Sourced, not run.

BUILD_PACKAGES=(cmake g++ make pkg-config libgtest-dev libbenchmark-dev libpng-dev libsdl2-dev libimagequant-dev)
# The tests also render the man pages and build the Debian package (whose
# dependencies dpkg-shlibdeps works out, with file telling binaries apart),
# and run rawview's window on a virtual X server with key presses and
# screenshots (xwd from x11-apps; without these the window tests are skipped).
TEST_PACKAGES=(man-db dpkg-dev file xvfb xauth x11-apps xdotool)
# The format check and the static analysis.
LINT_PACKAGES=(clang-format clang-tidy)

# The browser playground: emscripten builds it, Chromium runs its test.
WEB_PACKAGES=(emscripten chromium)
# Commands the playground test needs and the packages that bring them; a
# node installed from elsewhere (with its own npm) is kept.
WEB_COMMANDS=(node:nodejs npm:npm)

# The fuzz targets: clang with libFuzzer and the sanitizer runtimes.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)

ensure_packages() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
      || missing+=("$package")
  done
  [ "${#missing[@]}" -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  echo "Installing missing Debian packages (a few minutes): ${missing[*]}"
  # apt's own listing is long; it is shown only when something fails.
  local log
  log=$(mktemp)
  if ! { "${sudo[@]}" apt-get update -qq && \
         "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; } > "$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    echo "Installing ${missing[*]} failed" >&2
    return 1
  fi
  rm -f "$log"
}

# Installs the package of each command:package pair whose command is missing.
ensure_commands() {
  local pair packages=()
  for pair in "$@"; do
    command -v "${pair%%:*}" > /dev/null || packages+=("${pair#*:}")
  done
  [ "${#packages[@]}" -eq 0 ] || ensure_packages "${packages[@]}"
}
