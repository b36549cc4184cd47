// Where each character's box lies in the texture: centred in its cell of a
// 16-column grid.
#include "fontfile/cell_geometry.h"

#include <gtest/gtest.h>

namespace {

// Each expected corner worked out by hand: column × T/16 + T/32 − width/2,
// and cell row × T/16 + T/32 − height/2, every division truncated.
TEST(CellGeometry, CentresTheBoxInItsCell)
{
    const struct {
        int code;
        int texture_size;
        int width;
        int height;
        int x;
        int y;
    } cases[] = {
        {'A', 256, 9, 15, 20, 33},        // column 1, cell row 2: 16 + 8 − 4, 32 + 8 − 7
        {'0', 128, 20, 25, -6, 0},        // wider than its cell: hangs off the left edge
        {255, 2048, 30, 40, 1969, 1708},  // last code: column 15, cell row 13
        {127, 128, 9, 18, 120, 35},       // last basic code: column 15, cell row 5
        {' ', 128, 0, 0, 4, 4},           // nothing to centre: the cell's centre
        {' ', 128, 3, 3, 3, 3},           // odd sizes sit half a pixel right and below
    };
    for (const auto& placement : cases) {
        const GlyphOrigin origin = centred_glyph_origin(placement.code, placement.texture_size,
                                                        placement.width, placement.height);
        EXPECT_EQ(origin.x, placement.x) << "code " << placement.code;
        EXPECT_EQ(origin.y, placement.y) << "code " << placement.code;
    }
}

}  // namespace
