// Text laid out and drawn from a font file alone, the way a real-time
// renderer uses the file: each glyph's box copied from the texture to the pen,
// the pen moved by the advances and, when kerning pairs are given, by their
// amounts as engines apply a BMFont descriptor's kerning.
#pragma once

#include "fontfile/font_file_reader.h"
#include "gkf/kerning/kerning_pairs.h"

#include <cstdint>
#include <vector>

struct PlacedGlyph {
    int code;
    // Where the glyph's box goes: its left column (below 0 when kerning
    // pulled it past the left edge; 64 bits, since a long text of large
    // amounts can take the pen beyond an int's range before the image is
    // refused as too large)...
    std::int64_t pen_x;
    int line_top;    // ...and its top row, in the text image
    glyphkiln::GlyphPlacement placement;
};

struct TextLayout {
    std::int64_t width = 0;  // the widest line: the furthest its pen reached, which
                             // without kerning is the sum of its characters' advances
    int height = 0;      // (lines − 1) × line skip + the font's height
    std::vector<PlacedGlyph> glyphs;
};

// Lays out `codes` from a pen at the top-left corner: each character of the
// font's set puts its box at the pen and moves the pen right by its advance;
// code 10 (a newline) moves the pen back to the left, one line skip lower;
// any other code is skipped, taking no room.
//
// `kerning` (sorted as kerning_amount needs) moves the pen further by a
// pair's amount before a character that directly follows the pair's first
// character on its line. Only directly: a character skipped between them
// still stands between them, and the first character of a line follows
// nothing, as engines that draw a BMFont descriptor's characters in turn
// apply its kerning pairs. A negative amount can move the pen back past the
// left edge, where what falls outside the image is cut off.
TextLayout lay_out_text(const glyphkiln::FontFileContents& font, const std::vector<int>& codes,
                        const std::vector<KerningPair>& kerning);

// The grey image of the layout, `width` × `height` levels row by row from the
// top (both at least the layout's), black where no glyph is: each glyph's
// part of the texture copied to its box, the brighter level kept where boxes
// overlap, columns left of the image left out.
std::vector<std::uint8_t> draw_text(const glyphkiln::FontFileContents& font, const TextLayout& layout,
                                    int width, int height);
