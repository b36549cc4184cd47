// Text laid out and drawn from a font file alone, the way a real-time
// renderer uses the file: each glyph's box copied from the texture to the pen.
#pragma once

#include "fontfile/font_file_reader.h"

#include <cstdint>
#include <vector>

struct PlacedGlyph {
    int code;
    int pen_x;       // where the glyph's box goes: its left column
    int line_top;    // and top row, in the text image
    glyphkiln::GlyphPlacement placement;
};

struct TextLayout {
    int width = 0;       // the widest line: the sum of its characters' advances
    int height = 0;      // (lines − 1) × line skip + the font's height
    std::vector<PlacedGlyph> glyphs;
};

// Lays out `codes` from a pen at the top-left corner: each character of the
// font's set puts its box at the pen and moves the pen right by its advance;
// code 10 (a newline) moves the pen back to the left, one line skip lower;
// any other code is skipped, taking no room.
TextLayout lay_out_text(const glyphkiln::FontFileContents& font, const std::vector<int>& codes);

// The grey image of the layout, `width` × `height` levels row by row from the
// top (both at least the layout's), black where no glyph is: each glyph's
// part of the texture copied to its box, the brighter level kept where boxes
// overlap.
std::vector<std::uint8_t> draw_text(const glyphkiln::FontFileContents& font, const TextLayout& layout,
                                    int width, int height);
