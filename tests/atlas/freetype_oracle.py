#!/usr/bin/env python3
"""Recomputes the DejaVu Sans numbers that the atlas and font file tests hold
as literals, straight from FreeType, without SDL_ttf and without glyphkiln.

Not run by the suite: it is how those numbers were obtained, for whoever must
check them again (after a FreeType or font upgrade, say). Needs the Debian
packages python3-freetype and fonts-dejavu-core:

    python3 tests/atlas/freetype_oracle.py

FreeType gives each glyph's hinted metrics and bitmap; the rest is how the
font library glyphkiln uses sizes and places a one-character text:
- the font is opened at the pixel size (4 x points - 1) / 3, at 72 dpi;
- ascent = ceil(ascender), descent = ceil(descender), both scaled, in pixels;
  height = ascent - descent + 1; line skip = ceil(scaled line height);
- a character's width is the larger of its advance and the right edge of its
  ink, plus whatever of the ink lies left of the pen; its height the font's;
- its bitmap goes at (left bearing, ascent - top bearing) in that box, and
  the box at glyph_rect's corner in the atlas (centred in the cell).
"""

import freetype

FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"


def ceil_pixels(value):
    return (value + 63) >> 6


def floor_pixels(value):
    return value >> 6


def scale(value, factor):
    """FreeType's FT_MulFix: value x factor / 65536, rounded half away from 0."""
    sign = -1 if (value < 0) != (factor < 0) else 1
    return sign * ((abs(value) * abs(factor) + 0x8000) >> 16)


class Font:
    def __init__(self, points):
        self.pixels = (4 * points - 1) // 3
        self.face = freetype.Face(FONT)
        self.face.set_char_size(0, self.pixels * 64, 0, 0)
        y_scale = self.face.size.y_scale
        self.ascent = ceil_pixels(scale(self.face.ascender, y_scale))
        self.descent = ceil_pixels(scale(self.face.descender, y_scale))
        self.height = self.ascent - self.descent + 1
        self.line_skip = ceil_pixels(scale(self.face.height, y_scale))

    def glyph(self, code):
        """Width, left bearing and top bearing of `code`, in pixels."""
        self.face.load_char(chr(code), freetype.FT_LOAD_DEFAULT)
        metrics = self.face.glyph.metrics
        left = floor_pixels(metrics.horiBearingX)
        right = left + ceil_pixels(metrics.width)
        advance = ceil_pixels(metrics.horiAdvance)
        top = floor_pixels(metrics.horiBearingY)
        return max(advance, right) - min(0, left), left, top

    def width(self, code):
        return self.glyph(code)[0]

    def atlas(self, texture_size, last_code, solid):
        """The atlas's grey levels, row by row, as glyphkiln must render it."""
        rows = texture_size if last_code == 255 else texture_size // 2
        levels = [[0] * texture_size for _ in range(rows)]
        cell = texture_size // 16
        for code in range(32, last_code + 1):
            width, left, top = self.glyph(code)
            column, row = (code - 32) % 16, (code - 32) // 16
            box_x = column * cell + cell // 2 - width // 2
            box_y = row * cell + cell // 2 - self.height // 2
            mode = freetype.FT_RENDER_MODE_MONO if solid else freetype.FT_RENDER_MODE_NORMAL
            self.face.glyph.render(mode)
            bitmap = self.face.glyph.bitmap
            offset_x = left - min(0, left)
            offset_y = self.ascent - top
            for y in range(bitmap.rows):
                for x in range(bitmap.width):
                    if solid:
                        bit = bitmap.buffer[y * bitmap.pitch + x // 8] & (0x80 >> (x % 8))
                        level = 255 if bit else 0
                    else:
                        level = bitmap.buffer[y * bitmap.pitch + x]
                    atlas_x, atlas_y = box_x + offset_x + x, box_y + offset_y + y
                    inside_box = 0 <= offset_x + x < width and 0 <= offset_y + y < self.height
                    if level and inside_box and 0 <= atlas_x < texture_size and 0 <= atlas_y < rows:
                        levels[atlas_y][atlas_x] = max(levels[atlas_y][atlas_x], level)
        return levels


def run_length(levels):
    """The length of the run data: (count, level) pairs, counts up to 255."""
    flat = [level for row in levels for level in row]
    pairs, count, current = 0, 0, flat[0]
    for level in flat:
        if level == current and count < 255:
            count += 1
        else:
            pairs, current, count = pairs + 1, level, 1
    return 2 * (pairs + 1)


def picture(levels, left, top):
    return ["".join("#" if levels[y][x] == 255 else "+" if levels[y][x] else "."
                    for x in range(left, left + 16)) for y in range(top, top + 16)]


def main():
    font = Font(12)
    print(f"12 points: {font.pixels} pixels, ascent {font.ascent}, descent {font.descent}, "
          f"height {font.height}, line skip {font.line_skip}")
    for first in range(32, 256, 16):
        print(f"widths {first:3}:", " ".join(f"{font.width(code):2}" for code in range(first, first + 16)))
    for solid in (True, False):
        levels = font.atlas(256, 127, solid)
        name = "solid" if solid else "blended"
        print(f"{name}, 256: {sum(1 for row in levels for level in row if level)} pixels not black, "
              f"run data {run_length(levels)} bytes")
        print(f"{name}, 256, the cell of 'l' and its levels on row 70:", levels[70][198:202])
        print("\n".join(picture(levels, 192, 64)))
        print(f"{name}, 256, the cell of code 127:")
        print("\n".join(picture(levels, 240, 80)))
    large = Font(150)
    width = large.width(ord("0"))
    print(f"150 points: {large.pixels} pixels, height {large.height}; '0' is {width} wide, "
          f"its box at {4 - width // 2}, {8 + 4 - large.height // 2} in a 128 texture")


if __name__ == "__main__":
    main()
