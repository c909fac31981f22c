# Debian packages the scripts need, and a helper that installs the missing
# ones without recommended extras. Sourced, not run.

BUILD_PACKAGES=(cmake g++ make pkg-config libgtest-dev libbenchmark-dev libpng-dev libsdl2-dev)
# The tests also render the man pages and build the Debian package.
TEST_PACKAGES=(man-db dpkg-dev)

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
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
