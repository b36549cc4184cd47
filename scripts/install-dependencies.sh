#!/usr/bin/env bash
# Installs every Debian package that building glyphkiln and gkf, their default
# run, their tests and checks, and the benchmark need. Installs only what is
# missing, so it is quick when all is present. Runs apt as root directly, or
# through sudo otherwise. The sanitizers' runtimes come with g++.
set -euo pipefail

packages=(
  g++ cmake make pkg-config      # toolchain
  libsdl1.2-dev libsdl-ttf2.0-dev  # SDL 1.2 and SDL_ttf 2.0
  libpng-dev                     # PNG images written by gkf
  libpugixml-dev                 # the XML descriptor written by gkf
  libharfbuzz-dev                # the source font's kerning, read by gkf
  nlohmann-json3-dev             # JSON written by gkf (header only: build time)
  libgtest-dev googletest        # GoogleTest
  clang libclang-rt-14-dev       # the fuzzers (libFuzzer, AddressSanitizer)
  python3-fonttools              # the fuzzers' seed fonts; the kerning tests' oracle
  fonts-dejavu-core              # the default font, and the fonts the tests convert
  fonts-liberation2              # a second family for the kerning tests
  valgrind                       # the memcheck test; instruction counts in the benchmark
  clang-tidy                     # static checks in scripts/test.sh
  libbenchmark-dev               # Google Benchmark, for the micro-benchmarks
  time                           # /usr/bin/time: peak memory in the benchmark
  dpkg-dev lintian               # building the Debian package, and checking it
  man-db groff-base              # checking the manual pages
  love xvfb xauth libgl1-mesa-dri  # the export drawn by a real engine (LÖVE 11) under Xvfb
  liballegro5-dev liballegro-image5-dev chromium  # and by Allegro 5, and by PixiJS and Phaser
)
# Node.js runs the export's third-party clients in the tests; a node already
# on the machine (with its own npm) is used as it is.
command -v node >/dev/null 2>&1 || packages+=(nodejs npm)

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
