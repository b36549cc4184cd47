#!/usr/bin/env bash
# Installs the Debian packages glyphkiln needs, only those missing, so it is
# quick when all is present. Runs apt as root directly, or through sudo
# otherwise.
#
#   scripts/install-dependencies.sh         # everything: building, the tests, the checks, the benchmark
#   scripts/install-dependencies.sh --run   # only building glyphkiln and gkf and converting fonts
#
# The run set is what a first conversion needs (scripts/demo.sh installs only
# it); the full set adds what the tests, scripts/test.sh and bench/run.sh use.
# One package, or one group of packages for one purpose, a line, so that
# adding one is a one-line change. The sanitizers' runtimes come with g++.
set -euo pipefail

usage="Usage: scripts/install-dependencies.sh [--run]"

# Building glyphkiln and gkf, and running them.
run_packages=(
  g++ cmake make pkg-config          # toolchain
  libsdl1.2-dev                      # SDL 1.2
  libsdl-ttf2.0-dev                  # SDL_ttf 2.0
  libpng-dev                         # PNG images written by gkf
  libpugixml-dev                     # the XML descriptor written by gkf
  libharfbuzz-dev                    # the source font's kerning, read by gkf
  nlohmann-json3-dev                 # JSON written by gkf (header only: build time)
  fonts-dejavu-core                  # the default font, and the fonts the tests convert
)

# The tests, the checks of scripts/test.sh and the benchmark, on top of the run set.
test_packages=(
  libgtest-dev googletest            # GoogleTest
  clang libclang-rt-14-dev           # the fuzzers (libFuzzer, AddressSanitizer)
  python3-fonttools                  # the fuzzers' seed fonts; the kerning tests' oracle
  fonts-liberation2                  # a second family for the kerning tests
  valgrind                           # the memcheck test; instruction counts in the benchmark
  clang-tidy                         # static checks
  libbenchmark-dev                   # Google Benchmark, for the micro-benchmarks
  time                               # /usr/bin/time: peak memory in the benchmark
  dpkg-dev lintian                   # building the Debian package, and checking it
  man-db groff-base                  # checking the manual pages
  love xvfb xauth libgl1-mesa-dri    # the export drawn by a real engine (LÖVE 11) under Xvfb
  liballegro5-dev liballegro-image5-dev  # and by Allegro 5
  chromium                           # and by PixiJS and Phaser, in headless Chromium
)
# Node.js runs the export's third-party clients in the tests; a node already
# on the machine (with its own npm) is used as it is.
command -v node >/dev/null 2>&1 || test_packages+=(nodejs npm)

case "${1-}" in
  "") packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  --run) packages=("${run_packages[@]}") ;;
  *) echo "$usage" >&2; exit 2 ;;
esac
[ "$#" -le 1 ] || { echo "$usage" >&2; exit 2; }

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ "${#missing[@]}" -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq || echo "apt-get update failed; trying the package lists at hand"
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
