// The atlas: its surface, where each glyph goes, and what rendering leaves in it.
#include "atlas/atlas.h"
#include "fontfile/cell_geometry.h"
#include "atlas/character_measure.h"
#include "tests/support/files.h"
#include "tests/support/font_session.h"
#include "tests/support/surface_pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

TEST(CellGeometry, CentresTheBoxInItsCell)
{
    struct PlacementCase {
        int code;
        int texture_size;
        int width;
        int height;
        int x;
        int y;
    };
    const PlacementCase cases[] = {
        {'A', 256, 9, 15, 20, 33},      // column 1, cell row 2
        {'0', 128, 20, 25, -6, 0},      // wider than its cell: hangs off the left edge
        {255, 2048, 30, 40, 1969, 1708},  // last code: column 15, cell row 13
        {' ', 128, 0, 0, 4, 4},         // nothing to centre: the cell's centre
        {' ', 128, 3, 3, 3, 3},         // odd sizes sit half a pixel right and below
    };
    for (const PlacementCase& placement : cases) {
        const GlyphOrigin origin = centred_glyph_origin(placement.code, placement.texture_size,
                                                        placement.width, placement.height);
        EXPECT_EQ(origin.x, placement.x) << "code " << placement.code;
        EXPECT_EQ(origin.y, placement.y) << "code " << placement.code;
    }
}

TEST(Atlas, SurfaceIsBlack24BitRgbOfTheSetsHeight)
{
    for (const int texture_size : {128, 2048}) {
        for (const CharacterSet set : {CharacterSet::basic, CharacterSet::extended}) {
            const SurfaceHandle atlas = create_atlas_surface(texture_size, set);
            ASSERT_TRUE(atlas);
            EXPECT_EQ(atlas->w, texture_size);
            EXPECT_EQ(atlas->h, set == CharacterSet::extended ? texture_size : texture_size / 2);
            EXPECT_EQ(atlas->format->BitsPerPixel, 24);
            EXPECT_EQ(atlas->format->BytesPerPixel, 3);
            EXPECT_EQ(atlas->format->Rmask, 0x000000FFu);
            EXPECT_EQ(atlas->format->Gmask, 0x0000FF00u);
            EXPECT_EQ(atlas->format->Bmask, 0x00FF0000u);
            EXPECT_EQ(atlas->format->Amask, 0u);
            const Uint8* pixels = static_cast<const Uint8*>(atlas->pixels);
            EXPECT_TRUE(std::all_of(pixels, pixels + atlas->h * atlas->pitch,
                                    [](Uint8 byte) { return byte == 0; }));
        }
    }
}

TEST(Atlas, GlyphRectIsTheMeasuredBoxCentredInTheCell)
{
    const FontSession session(test_font(), 12);
    ASSERT_NE(session.font(), nullptr);
    for (const int code : {32, 65, 103, 126, 127}) {
        const CharacterSize size = measure_character(session.font(), code);
        EXPECT_GT(size.height, 0);
        const GlyphOrigin origin = centred_glyph_origin(code, 256, size.width, size.height);
        const SDL_Rect rect = glyph_rect(session.font(), code, 256);
        EXPECT_EQ(rect.x, origin.x) << "code " << code;
        EXPECT_EQ(rect.y, origin.y) << "code " << code;
        EXPECT_EQ(rect.w, size.width) << "code " << code;
        EXPECT_EQ(rect.h, size.height) << "code " << code;
    }
}

// Every lit pixel belongs to some glyph's box, and every character with ink
// shows it inside its own box.
void expect_glyphs_in_their_boxes(TTF_Font* font, const SDL_Surface* atlas, int texture_size,
                                  CharacterSet set)
{
    std::vector<bool> inside_a_box(static_cast<std::size_t>(atlas->w * atlas->h), false);
    for (int code = first_character_code; code <= last_character_code(set); ++code) {
        const SDL_Rect rect = glyph_rect(font, code, texture_size);
        bool ink = false;
        for (int y = std::max(0, int{rect.y}); y < std::min(atlas->h, rect.y + rect.h); ++y) {
            for (int x = std::max(0, int{rect.x}); x < std::min(atlas->w, rect.x + rect.w); ++x) {
                inside_a_box[static_cast<std::size_t>(y * atlas->w + x)] = true;
                ink = ink || surface_rgb(atlas, x, y).r != 0;
            }
        }
        const bool printable = (code > ' ' && code < 127) || (code > 160 && code != 173);
        if (printable) {
            EXPECT_TRUE(ink) << "no ink for code " << code;
        }
    }
    for (int y = 0; y < atlas->h; ++y) {
        for (int x = 0; x < atlas->w; ++x) {
            if (!inside_a_box[static_cast<std::size_t>(y * atlas->w + x)]) {
                ASSERT_EQ(surface_rgb(atlas, x, y), (Rgb{0, 0, 0})) << "at " << x << ", " << y;
            }
        }
    }
}

TEST(Atlas, BlendedGlyphsAreGreyAndInTheirCells)
{
    const FontSession session(test_font(), 12);
    ASSERT_NE(session.font(), nullptr);
    const SurfaceHandle atlas = render_atlas(session.font(), 256, false, false);
    ASSERT_TRUE(atlas);
    bool intermediate_grey = false;
    for (int y = 0; y < atlas->h; ++y) {
        for (int x = 0; x < atlas->w; ++x) {
            const Rgb colour = surface_rgb(atlas.get(), x, y);
            ASSERT_EQ(colour.r, colour.g);
            ASSERT_EQ(colour.r, colour.b);
            intermediate_grey = intermediate_grey || (colour.r != 0 && colour.r != 255);
        }
    }
    EXPECT_TRUE(intermediate_grey);
    expect_glyphs_in_their_boxes(session.font(), atlas.get(), 256, CharacterSet::basic);
}

TEST(Atlas, SolidGlyphsAreOnlyBlackOrWhite)
{
    const FontSession session(test_font(), 12);
    ASSERT_NE(session.font(), nullptr);
    const SurfaceHandle atlas = render_atlas(session.font(), 256, true, true);
    ASSERT_TRUE(atlas);
    for (int y = 0; y < atlas->h; ++y) {
        for (int x = 0; x < atlas->w; ++x) {
            const Rgb colour = surface_rgb(atlas.get(), x, y);
            ASSERT_TRUE(colour == (Rgb{0, 0, 0}) || colour == (Rgb{255, 255, 255}))
                << "at " << x << ", " << y;
        }
    }
    expect_glyphs_in_their_boxes(session.font(), atlas.get(), 256, CharacterSet::extended);
}

TEST(Atlas, ExtendedSetRendersLatin1AndLeavesTheLastTwoCellRowsBlack)
{
    const FontSession session(test_font(), 12);
    ASSERT_NE(session.font(), nullptr);
    const SurfaceHandle atlas = render_atlas(session.font(), 512, false, true);
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->h, 512);
    expect_glyphs_in_their_boxes(session.font(), atlas.get(), 512, CharacterSet::extended);
    for (int y = 14 * 32; y < atlas->h; ++y) {
        for (int x = 0; x < atlas->w; ++x) {
            ASSERT_EQ(surface_rgb(atlas.get(), x, y).r, 0) << "at " << x << ", " << y;
        }
    }
}

// 150 points in a 128 texture: glyphs far larger than their 8-pixel cells
// overlap and are clipped at the edges, without any error.
TEST(Atlas, OversizedGlyphsAreClippedAtTheEdges)
{
    const FontSession session(test_font(), 150);
    ASSERT_NE(session.font(), nullptr);
    const SurfaceHandle atlas = render_atlas(session.font(), 128, false, true);
    ASSERT_TRUE(atlas);
    const SDL_Rect zero = glyph_rect(session.font(), '0', 128);
    EXPECT_LT(zero.x, 0);
    bool ink_on_left_edge = false;
    for (int y = 0; y < atlas->h; ++y) {
        ink_on_left_edge = ink_on_left_edge || surface_rgb(atlas.get(), 0, y).r != 0;
    }
    EXPECT_TRUE(ink_on_left_edge);
}

}  // namespace
