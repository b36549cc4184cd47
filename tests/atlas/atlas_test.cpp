// The atlas: its surface, where each glyph goes, and what rendering leaves in it.
#include "atlas/atlas.h"
#include "atlas/character_measure.h"
#include "tests/support/files.h"
#include "tests/support/font_session.h"
#include "tests/support/surface_pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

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

// DejaVu Sans at 12 points, opened at 15 pixels. The numbers here and in the
// tests below were worked out from FreeType's own hinted metrics and
// rendering of the font, without SDL_ttf and without this program
// (tests/atlas/freetype_oracle.py recomputes them): a character is as wide as
// the larger of its advance and the right edge of its ink, plus whatever of
// the ink lies left of the pen; it is as tall as the font, ascent 14 +
// descent 3 + the baseline's row = 18.
TEST(CharacterMeasure, GivesTheTextExtentOfKnownDejaVuSansCharacters)
{
    const FontSession session(test_font(), 12);
    ASSERT_NE(session.font(), nullptr);
    const struct {
        int code;
        int width;
    } cases[] = {
        {' ', 5},
        {'A', 11},   // advance 10; the ink reaches the 11th column
        {'J', 5},    // advance 4, and one column of ink left of the pen
        {'_', 9},    // advance 8, and one column of ink left of the pen
        {'l', 4},
        {'W', 15},
        {127, 9},
        {233, 9},    // é, Latin-1
        {255, 9},    // ÿ
    };
    for (const auto& known : cases) {
        const CharacterSize size = measure_character(session.font(), known.code);
        EXPECT_EQ(size.width, known.width) << "code " << known.code;
        EXPECT_EQ(size.height, 18) << "code " << known.code;
    }
}

// The measured boxes above, centred by hand: column × T/16 + T/32 − width/2,
// cell row × T/16 + T/32 − 18/2.
TEST(Atlas, GlyphRectIsTheMeasuredBoxCentredInTheCell)
{
    const FontSession session(test_font(), 12);
    ASSERT_NE(session.font(), nullptr);
    const struct {
        int code;
        int texture_size;
        int x;
        int y;
        int width;
    } cases[] = {
        {'A', 256, 19, 31, 11},      // column 1, cell row 2: 16 + 8 − 5, 32 + 8 − 9
        {'l', 256, 198, 63, 4},      // column 12, cell row 4: 192 + 8 − 2, 64 + 8 − 9
        {' ', 128, 2, -5, 5},        // the first cell: 0 + 4 − 2, 0 + 4 − 9
        {'J', 128, 82, 11, 5},       // column 10, cell row 2: 80 + 4 − 2, 16 + 4 − 9
        {255, 2048, 1980, 1719, 9},  // column 15, cell row 13: 1920 + 64 − 4, 1664 + 64 − 9
    };
    for (const auto& known : cases) {
        const SDL_Rect rect = glyph_rect(session.font(), known.code, known.texture_size);
        EXPECT_EQ(rect.x, known.x) << "code " << known.code;
        EXPECT_EQ(rect.y, known.y) << "code " << known.code;
        EXPECT_EQ(rect.w, known.width) << "code " << known.code;
        EXPECT_EQ(rect.h, 18) << "code " << known.code;
    }
}

// The 16 × 16 cell whose top-left pixel is (left, top), as text: '#' for
// white, '+' for a grey level between black and white, '.' for black.
std::vector<std::string> cell_picture(const SDL_Surface* atlas, int left, int top)
{
    std::vector<std::string> rows;
    for (int y = top; y < top + 16; ++y) {
        std::string row;
        for (int x = left; x < left + 16; ++x) {
            const Uint8 level = surface_rgb(atlas, x, y).r;
            row += level == 255 ? '#' : level == 0 ? '.' : '+';
        }
        rows.push_back(row);
    }
    return rows;
}

int pixels_not_black(const SDL_Surface* atlas)
{
    int count = 0;
    for (int y = 0; y < atlas->h; ++y) {
        for (int x = 0; x < atlas->w; ++x) {
            count += surface_rgb(atlas, x, y).r != 0;
        }
    }
    return count;
}

// DejaVu Sans at 12 points in a 256 texture, rendered solid. The glyphs'
// pixels were worked out from FreeType's own rendering of each glyph,
// without SDL_ttf, placed at glyph_rect's corners above: the stem of "l" is
// 2 × 11 pixels at (199, 66) and the box of code 127 a 7 × 13 frame at
// (244, 82). Over the whole atlas, 2678 pixels are white.
TEST(Atlas, SolidGlyphsLandWhereTheirBoxesPutThem)
{
    const FontSession session(test_font(), 12);
    ASSERT_NE(session.font(), nullptr);
    const SurfaceHandle atlas = render_atlas(session.font(), 256, true, false);
    ASSERT_TRUE(atlas);
    const std::vector<std::string> letter_l = {
        "................", "................", ".......##.......", ".......##.......",
        ".......##.......", ".......##.......", ".......##.......", ".......##.......",
        ".......##.......", ".......##.......", ".......##.......", ".......##.......",
        ".......##.......", "................", "................", "................",
    };
    const std::vector<std::string> code_127 = {
        "................", "................", "....#######.....", "....#.....#.....",
        "....#.....#.....", "....#.....#.....", "....#.....#.....", "....#.....#.....",
        "....#.....#.....", "....#.....#.....", "....#.....#.....", "....#.....#.....",
        "....#.....#.....", "....#.....#.....", "....#######.....", "................",
    };
    EXPECT_EQ(cell_picture(atlas.get(), 192, 64), letter_l);
    EXPECT_EQ(cell_picture(atlas.get(), 240, 80), code_127);
    EXPECT_EQ(pixels_not_black(atlas.get()), 2678);
}

// The same, antialiased: FreeType covers the stem of "l" with levels 152 and
// 196 on every one of its 11 rows, and leaves the rest of its cell black.
// Over the whole atlas, 4315 pixels are not black.
TEST(Atlas, BlendedGlyphsKeepTheirCoverageAsGreyLevels)
{
    const FontSession session(test_font(), 12);
    ASSERT_NE(session.font(), nullptr);
    const SurfaceHandle atlas = render_atlas(session.font(), 256, false, false);
    ASSERT_TRUE(atlas);
    for (int y = 64; y < 80; ++y) {
        for (int x = 192; x < 208; ++x) {
            const bool stem = y >= 66 && y <= 76 && (x == 199 || x == 200);
            const int expected = !stem ? 0 : x == 199 ? 152 : 196;
            ASSERT_EQ(surface_rgb(atlas.get(), x, y).r, expected) << "at " << x << ", " << y;
        }
    }
    EXPECT_EQ(pixels_not_black(atlas.get()), 4315);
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
// overlap and are clipped at the edges, without any error. At 199 pixels the
// digit 0 measures 127 × 232 (FreeType's metrics, as above), so its box
// starts at 0 + 4 − 63 = −59, 8 + 4 − 116 = −104, and its ink, from 13
// columns into the box, crosses the left edge.
TEST(Atlas, OversizedGlyphsAreClippedAtTheEdges)
{
    const FontSession session(test_font(), 150);
    ASSERT_NE(session.font(), nullptr);
    const SurfaceHandle atlas = render_atlas(session.font(), 128, false, true);
    ASSERT_TRUE(atlas);
    const SDL_Rect zero = glyph_rect(session.font(), '0', 128);
    EXPECT_EQ(zero.x, -59);
    EXPECT_EQ(zero.y, -104);
    bool ink_on_left_edge = false;
    for (int y = 0; y < atlas->h; ++y) {
        ink_on_left_edge = ink_on_left_edge || surface_rgb(atlas.get(), 0, y).r != 0;
    }
    EXPECT_TRUE(ink_on_left_edge);
}

}  // namespace
