// Where each character sits in the texture: a 16-column grid of square cells,
// each glyph's box centred in its cell. This is part of the font file's
// contract (gkf(5), GLYPH PLACEMENT): the atlas renderer places glyphs by it,
// and every reader of the file (glyph_placement, gkf) finds them by it, so it
// has one home here.
// Integer arithmetic only; pure.
#pragma once

#include "fontfile/character_set.h"

constexpr int cells_per_row = 16;

// S: the side of a cell, in pixels.
constexpr int cell_size(int texture_size)
{
    return texture_size / cells_per_row;
}

struct CellPosition {
    int column;
    int row;
};

constexpr CellPosition cell_of(int code)
{
    const int index = code - first_character_code;
    return CellPosition{index % cells_per_row, index / cells_per_row};
}

struct GlyphOrigin {
    int x;
    int y;
};

// Top-left corner of a width × height box centred on the centre of the cell
// of `code` in an atlas of the given texture size. Divisions truncate, so a
// box of odd width (or height) lies half a pixel right of (or below) the exact
// centre. Nothing keeps the box inside its cell, or inside the atlas: a box
// larger than the cell overlaps its neighbours, and x or y may be negative.
constexpr GlyphOrigin centred_glyph_origin(int code, int texture_size, int width, int height)
{
    const CellPosition cell = cell_of(code);
    const int half_cell = texture_size / (2 * cells_per_row);
    return GlyphOrigin{
        (cell.column * texture_size) / cells_per_row + half_cell - width / 2,
        (cell.row * texture_size) / cells_per_row + half_cell - height / 2,
    };
}
