#!/usr/bin/env bash
# The first run on a fresh machine: installs only what building and running
# glyphkiln needs (scripts/install-dependencies.sh --run), builds glyphkiln
# alone, without the tests, in build-demo/ (a folder of its own, so that a
# build/ configured by hand keeps its settings), and converts DejaVu Sans at
# 12 points into a 512-pixel texture, with the BMP image and its grid, in
# demo/. 512 is the smallest texture whose cells hold every glyph box at 12
# points (see `gkf check --fit`).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh --run
cmake -S . -B build-demo -DGLYPHKILN_BUILD_TESTS=OFF >/dev/null
cmake --build build-demo -j"$(nproc)" --target glyphkiln >/dev/null

mkdir -p demo
cp /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf demo/
build-demo/glyphkiln demo/DejaVuSans.ttf 12 512 -bmp -grid
echo "Wrote demo/DejaVuSans.gkf (the font file) and demo/DejaVuSans.bmp (the atlas with its grid)."
