#!/usr/bin/env bash
# Prints, as a Markdown table, the smallest texture whose cells hold every
# glyph box of a font at a range of point sizes, as glyphkiln converts it and
# gkf measures it (the `fit` of `gkf info --json`). The table for DejaVu Sans
# in glyphkiln(1), EXAMPLES, holds this script's output.
#
#   scripts/fit-table.sh [FONT.ttf] [POINT_SIZE...]
#
# Defaults: DejaVu Sans, 8 to 96 points. Uses build/glyphkiln and build/gkf
# (GLYPHKILN and GKF name others); builds them when missing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
glyphkiln=${GLYPHKILN:-$root/build/glyphkiln}
gkf=${GKF:-$root/build/gkf}
font=${1:-/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf}
shift $(($# > 0 ? 1 : 0))
sizes=("$@")
[ "${#sizes[@]}" -gt 0 ] || sizes=(8 9 10 12 16 20 24 32 48 72 96)

if [ ! -x "$glyphkiln" ] || [ ! -x "$gkf" ]; then
  cmake -S "$root" -B "$root/build" >/dev/null
  cmake --build "$root/build" -j2 --target glyphkiln gkf >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$font" "$work/font.ttf"

# The value of a field of the fit object, from gkf's indented JSON.
field() {
  grep -o "\"$1\": [0-9a-z]*" "$work/info.json" | head -n 1 | cut -d ' ' -f 2
}

# The pixel size the font was opened at, as the export gives it.
pixel_size() {
  "$gkf" export "$work/font.gkf" "$work/font.fnt"
  grep -o ' size=[0-9]*' "$work/font.fnt" | cut -d = -f 2
}

echo "| Points | Pixels | Largest box | Smallest texture |"
echo "|---|---|---|---|"
for points in "${sizes[@]}"; do
  # The boxes do not depend on the texture size; 2048 holds every font.
  "$glyphkiln" "$work/font.ttf" "$points" 2048 >/dev/null
  "$gkf" info --json "$work/font.gkf" >"$work/info.json"
  smallest=$(field smallest_texture)
  [ "$smallest" != null ] || smallest="none up to 2048"
  echo "| $points | $(pixel_size) | $(field box_width) × $(field box_height) | $smallest |"
done
