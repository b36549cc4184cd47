// How a font file's glyph boxes fit their cells.
#include "gkf/commands/cell_fit.h"

#include "fontfile/cell_geometry.h"
#include "fontfile/texture_size.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// Tries 128, 256, 512, 1024 and 2048 in turn and returns the first whose cell_size reaches
// `box_side`, or 0 when none does.
int smallest_texture_holding(int box_side)
{
    for (int size = smallest_texture_size; size <= largest_texture_size; size *= 2) {
        if (cell_size(size) >= box_side) {
            return size;
        }
    }
    return 0;
}

// Calls visit(index) for the texel index of every pixel of `box`.
template <typename Visit>
void for_each_texel(const glyphkiln::GlyphPlacement& box, int texture_size, Visit visit)
{
    for (int row = box.y; row < box.y + box.height; ++row) {
        // Texels are counted row by row, each row `texture_size` wide, matching the decoded plane.
        const std::size_t row_start =
            static_cast<std::size_t>(row) * static_cast<std::size_t>(texture_size);
        for (int column = box.x; column < box.x + box.width; ++column) {
            visit(row_start + static_cast<std::size_t>(column));
        }
    }
}

std::vector<int> codes_sharing_ink(const glyphkiln::FontFileContents& font)
{
    std::vector<glyphkiln::GlyphPlacement> boxes;
    for (int code = font.first_code; code <= font.last_code; ++code) {
        glyphkiln::GlyphPlacement box;
        glyphkiln::glyph_placement(font, code, box);
        boxes.push_back(box);
    }
    // How many boxes hold each texel; only "one" and "two or more" matter.
    std::vector<std::uint8_t> boxes_holding(font.pixels.size(), 0);
    for (const glyphkiln::GlyphPlacement& box : boxes) {
        for_each_texel(box, font.texture_size, [&boxes_holding](std::size_t texel) {
            // The count stops at 2, so a byte cannot wrap however many boxes cover one texel.
            boxes_holding[texel] = static_cast<std::uint8_t>(std::min(boxes_holding[texel] + 1, 2));
        });
    }
    std::vector<int> codes;
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        bool shares_ink = false;
        for_each_texel(boxes[index], font.texture_size, [&](std::size_t texel) {
            // A box shares ink only where a covered-twice texel is also non-zero; boxes that
            // overlap only on blank texels are not listed.
            shares_ink = shares_ink || (boxes_holding[texel] >= 2 && font.pixels[texel] > 0);
        });
        if (shares_ink) {
            // Boxes were stored in code order, so adding first_code turns the index back into a
            // code.
            codes.push_back(font.first_code + static_cast<int>(index));
        }
    }
    return codes;
}

}  // namespace

CellFit cell_fit(const glyphkiln::FontFileContents& font)
{
    CellFit fit;
    fit.cell_size = cell_size(font.texture_size);
    // The widest advance stands for every box's width; an empty table gives 0.
    fit.box_width = font.widths.empty() ? 0 : *std::max_element(font.widths.begin(), font.widths.end());
    fit.box_height = font.height;
    fit.fits = fit.box_width <= fit.cell_size && fit.box_height <= fit.cell_size;
    // Cells are square, so the larger of the two box sides decides the texture size.
    fit.smallest_texture = smallest_texture_holding(std::max(fit.box_width, fit.box_height));
    // Boxes within their cells cannot meet, since the cells do not.
    if (!fit.fits) {
        fit.overlapping = codes_sharing_ink(font);
    }
    return fit;
}

std::string smallest_texture_text(const CellFit& fit)
{
    // 0 is smallest_texture_holding's answer when no size up to the largest has a big enough cell.
    if (fit.smallest_texture == 0) {
        return "no texture up to " + std::to_string(largest_texture_size) + " fits";
    }
    return "the smallest texture that fits is " + std::to_string(fit.smallest_texture);
}
