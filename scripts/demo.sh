#!/usr/bin/env bash
# Installs what is needed, builds glyphkiln and converts DejaVu Sans at 12
# points into a 512-pixel texture, with the BMP image and its grid, in demo/.
# 512 is the smallest texture whose cells hold every glyph box at 12 points
# (see `gkf check --fit`).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh
# The README's by-hand build folder, configured without options of its own so
# that whatever the user set there stays; only glyphkiln is built.
cmake -S . -B build >/dev/null
cmake --build build -j"$(nproc)" --target glyphkiln >/dev/null

mkdir -p demo
cp /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf demo/
build/glyphkiln demo/DejaVuSans.ttf 12 512 -bmp -grid
echo "Wrote demo/DejaVuSans.gkf (the font file) and demo/DejaVuSans.bmp (the atlas with its grid)."
