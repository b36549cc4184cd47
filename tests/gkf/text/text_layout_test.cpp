// Where gkf render's layout puts the pen when kerning pairs move it: only
// between characters that follow each other directly on a line, and what
// falls past the image's left edge cut off.
#include "gkf/text/text_layout.h"

#include "gkf/text/lenient_utf8.h"
#include "tests/support/command_case.h"
#include "tests/support/sample_font_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

glyphkiln::FontFileContents sample_contents()
{
    const std::vector<std::uint8_t> bytes = sample_font_file();
    glyphkiln::FontFileContents font;
    std::string error;
    EXPECT_TRUE(glyphkiln::read_font_file(bytes.data(), bytes.size(), font, error)) << error;
    return font;
}

// The sample file's advances (code 32 + i is i mod 13 wide): A 7, B 8, C 9,
// D 10. Sorted, as kerning_amount needs them.
const std::vector<KerningPair> pairs{{'A', 'B', -3}, {'B', 'C', 2}, {'C', 'A', -20}};

TEST(TextLayout, KernsOnlyCharactersThatFollowEachOtherOnALine)
{
    const struct {
        std::string text;
        std::vector<std::int64_t> pens;  // each drawn character's, in order
        std::vector<int> line_tops;      // in line skips (16 pixels)
        std::int64_t width;
    } cases[] = {
        {"ABC", {0, 7 - 3, 4 + 8 + 2}, {0, 0, 0}, 14 + 9},
        {"BA", {0, 8}, {0, 0}, 15},                      // the pair the other way round
        {"AD", {0, 7}, {0, 0}, 17},                      // a pair with no amount
        {"A\nB", {0, 0}, {0, 1}, 8},                     // a line's first character
        {"B\nAB", {0, 0, 4}, {0, 1, 1}, 12},
        {"A\tB", {0, 7}, {0, 0}, 15},                    // a tab, outside the set, between
        {"A\xC3\xA9" "B", {0, 7}, {0, 0}, 15},           // so is é in the basic set
        {"AAB", {0, 7, 11}, {0, 0, 0}, 19},
        // Pulled back past the line's start: the widest the pen reached.
        {"CA", {0, 9 - 20}, {0, 0}, 9},
        {"CAB", {0, -11, -11 + 7 - 3}, {0, 0, 0}, 9},
        {"CAD\nD", {0, -11, -4, 0}, {0, 0, 0, 1}, 10},
    };
    const glyphkiln::FontFileContents font = sample_contents();
    for (const auto& tested : cases) {
        const TextLayout layout = lay_out_text(font, text_codes(tested.text), pairs);
        std::vector<std::int64_t> pens;
        std::vector<int> line_tops;
        for (const PlacedGlyph& glyph : layout.glyphs) {
            pens.push_back(glyph.pen_x);
            line_tops.push_back(glyph.line_top / font.line_skip);
        }
        const std::string text = describe_argument(tested.text);
        EXPECT_EQ(pens, tested.pens) << text;
        EXPECT_EQ(line_tops, tested.line_tops) << text;
        EXPECT_EQ(layout.width, tested.width) << text;
    }
}

TEST(TextLayout, NoPairsLeaveTheAdvancesAlone)
{
    const TextLayout layout = lay_out_text(sample_contents(), text_codes("ABC"), {});
    ASSERT_EQ(layout.glyphs.size(), 3U);
    EXPECT_EQ(layout.glyphs[1].pen_x, 7);
    EXPECT_EQ(layout.glyphs[2].pen_x, 15);
    EXPECT_EQ(layout.width, 24);
}

// A box pulled 2 columns past the left edge keeps its columns from the third
// on, at the image's left; a box further left leaves nothing.
TEST(DrawText, CutsOffWhatKerningPullsPastTheLeftEdge)
{
    glyphkiln::FontFileContents font;
    font.texture_size = 4;
    font.texture_height = 2;
    font.pixels = {10, 20, 30, 40,
                   50, 60, 70, 80};
    TextLayout layout;
    layout.width = 3;
    layout.height = 2;
    glyphkiln::GlyphPlacement part;
    part.width = 4;
    part.height = 2;
    part.advance = 4;
    layout.glyphs.push_back(PlacedGlyph{'A', -2, 0, part});
    layout.glyphs.push_back(PlacedGlyph{'B', -9, 0, part});
    EXPECT_EQ(draw_text(font, layout, 3, 2), (std::vector<std::uint8_t>{30, 40, 0,
                                                                      70, 80, 0}));
}

}  // namespace
