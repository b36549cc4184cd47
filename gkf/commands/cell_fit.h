// Whether a font file's glyph boxes fit their cells. The format centres a box
// of the font's height and each character's width in its cell, T/16 pixels
// square; a box larger than its cell reaches into its neighbours' cells, and
// where one character's ink lies inside another character's box, it shows
// when that other character is drawn. Pure.
#pragma once

#include "fontfile/font_file_reader.h"

#include <string>
#include <vector>

struct CellFit {
    int cell_size = 0;         // S: the side of a cell, T / 16
    int box_width = 0;         // the widest box: the largest stored width
    int box_height = 0;        // every box's height: the font's
    bool fits = false;         // every box lies within its cell: both sides at most S
    int smallest_texture = 0;  // the smallest texture size, 128 to 2048, whose
                               // cells hold every box; 0 when none does
    std::vector<int> overlapping;  // in ascending order, the codes whose box
                                   // holds a lit pixel lying in two or more boxes
};

// The fit of `font`'s boxes in its cells. Each box is taken as it lies in
// the texture (clipped to it, as glyphkiln::glyph_placement gives it); a
// pixel counts when its level is above 0 and it lies in the boxes of two or
// more characters, and then every one of those characters is listed. Boxes
// that overlap only on black make `fits` false and list nothing. Takes one
// byte of work space per texel when the boxes do not fit.
CellFit cell_fit(const glyphkiln::FontFileContents& font);

// The smallest fitting texture in words: "the smallest texture that fits is
// 512", or "no texture up to 2048 fits".
std::string smallest_texture_text(const CellFit& fit);
