// gkf render: text drawn from a real font's file lands glyph by glyph where
// the advances put it, and with --kerning where the source font's pairs
// move the pen.
#include "fontfile/font_file_reader.h"
#include "tests/support/png_read.h"
#include "tests/support/run_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class RenderedText : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(run_.run({"14", "256", "-ext-charset"}).exit_status, 0);
        std::string error;
        ASSERT_TRUE(glyphkiln::read_font_file(run_.gkf(), font_, error)) << error;
    }

    // Renders `text` with gkf into `image`, decoded. A caller goes on only
    // when this returns without a fatal failure: otherwise there is no image.
    void render(const std::string& text, DecodedPng& image,
                const std::vector<std::string>& options = {})
    {
        std::vector<std::string> arguments{"render"};
        arguments.insert(arguments.end(), options.begin(), options.end());
        arguments.insert(arguments.end(), {run_.gkf(), text, run_.file("text.png")});
        const ProcessResult result = run_gkf(arguments);
        ASSERT_EQ(result.exit_status, 0) << result.stderr_text;
        EXPECT_EQ(result.stdout_text + result.stderr_text, "");
        ASSERT_TRUE(read_png(run_.file("text.png"), 1, image));
        ASSERT_GT(image.width, 0);
        ASSERT_GT(image.height, 0);
    }

    int advance(int code) const { return font_.widths[static_cast<std::size_t>(code - 32)]; }

    int line_width(const std::string& line) const
    {
        int width = 0;
        for (const char code : line) {
            width += advance(code);
        }
        return width;
    }

    // Whether the glyph of `code` is in `image` with its box at (left, top):
    // its part of the texture, level for level, except in rows that the next
    // line's boxes reach (when the line skip is below the height), where the
    // brighter level is kept.
    ::testing::AssertionResult glyph_at(const DecodedPng& image, int code, int left, int top) const
    {
        glyphkiln::GlyphPlacement glyph;
        if (!glyphkiln::glyph_placement(font_, code, glyph)) {
            return ::testing::AssertionFailure() << "no glyph for " << code;
        }
        for (int row = 0; row < glyph.height; ++row) {
            for (int column = 0; column < glyph.width; ++column) {
                const int x = left + glyph.offset_x + column;
                const int y = top + glyph.offset_y + row;
                const std::uint8_t expected = font_.pixels[static_cast<std::size_t>(
                    (glyph.y + row) * font_.texture_size + glyph.x + column)];
                if (x >= image.width || y >= image.height) {
                    return ::testing::AssertionFailure() << "code " << code << " is cut off";
                }
                const std::uint8_t level = image.pixels[static_cast<std::size_t>(y * image.width + x)];
                const bool own_row = y < top + font_.line_skip;
                if (own_row ? level != expected : level < expected) {
                    return ::testing::AssertionFailure()
                           << "code " << code << " differs at " << x << ", " << y;
                }
            }
        }
        return ::testing::AssertionSuccess();
    }

    // A glyph expected at `left` on line `line` (from 0).
    struct Expected {
        int code;
        int left;
        int line;
    };

    // The image of `glyphs` worked out from their positions alone: each
    // glyph's part of the texture at its place, the brighter level where
    // boxes overlap, as wide as the furthest box reaches and as tall as the
    // lines.
    DecodedPng image_of(const std::vector<Expected>& glyphs) const
    {
        DecodedPng image;
        int lines = 0;
        for (const Expected& glyph : glyphs) {
            image.width = std::max(image.width, glyph.left + advance(glyph.code));
            lines = std::max(lines, glyph.line);
        }
        image.height = lines * font_.line_skip + font_.height;
        image.pixels.assign(static_cast<std::size_t>(image.width * image.height), 0);
        for (const Expected& glyph : glyphs) {
            glyphkiln::GlyphPlacement part;
            EXPECT_TRUE(glyphkiln::glyph_placement(font_, glyph.code, part));
            for (int row = 0; row < part.height; ++row) {
                for (int column = 0; column < part.width; ++column) {
                    const int x = glyph.left + part.offset_x + column;
                    const int y = glyph.line * font_.line_skip + part.offset_y + row;
                    std::uint8_t& level = image.pixels[static_cast<std::size_t>(y * image.width + x)];
                    level = std::max(level, font_.pixels[static_cast<std::size_t>(
                                                (part.y + row) * font_.texture_size + part.x + column)]);
                }
            }
        }
        return image;
    }

    RunFolder run_;
    glyphkiln::FontFileContents font_;
};

TEST_F(RenderedText, EachGlyphLandsWhereTheAdvancesBeforeItPutThePen)
{
    const std::string text = "Hello, World! {gkf}";
    DecodedPng image;
    ASSERT_NO_FATAL_FAILURE(render(text, image));
    EXPECT_EQ(image.width, line_width(text));
    EXPECT_EQ(image.height, font_.height);
    EXPECT_GT(*std::max_element(image.pixels.begin(), image.pixels.end()), 200);

    int pen = 0;
    for (const char code : text) {
        EXPECT_TRUE(glyph_at(image, code, pen, 0));
        pen += advance(code);
    }
}

TEST_F(RenderedText, NewlinesStartLinesOneLineSkipApartOthersAreSkipped)
{
    // \x7F and é are in the extended set; \t and the euro sign are not.
    DecodedPng image;
    ASSERT_NO_FATAL_FAILURE(render("ab\t\nW\xE2\x82\xAC" "c\xC3\xA9\n\nj", image));
    EXPECT_EQ(image.width, std::max(line_width("ab"), advance('W') + advance('c') + advance(233)));
    EXPECT_EQ(image.height, 3 * font_.line_skip + font_.height);
    EXPECT_TRUE(glyph_at(image, 'a', 0, 0));
    EXPECT_TRUE(glyph_at(image, 'b', advance('a'), 0));
    EXPECT_TRUE(glyph_at(image, 'W', 0, font_.line_skip));
    EXPECT_TRUE(glyph_at(image, 'c', advance('W'), font_.line_skip));
    EXPECT_TRUE(glyph_at(image, 233, advance('W') + advance('c'), font_.line_skip));
    EXPECT_TRUE(glyph_at(image, 'j', 0, 3 * font_.line_skip));
}

TEST_F(RenderedText, NothingToDrawGivesOneBlackColumn)
{
    DecodedPng image;
    ASSERT_NO_FATAL_FAILURE(render("\t", image));
    EXPECT_EQ(image.width, 1);
    EXPECT_EQ(image.height, font_.height);
    EXPECT_EQ(std::count(image.pixels.begin(), image.pixels.end(), 0), font_.height);
}

// DejaVu Sans' kerning at 18 pixels (14 points), from its GPOS class pairs
// (2048 units to the em; see tests/gkf/kerning): T o −348 units, −3.06
// pixels, so −3; L T −282, −2.48, so −2; T y −319, −2.80, so −3; A V −131,
// −1.15, so −1. Each row's text is drawn with --kerning and compared, pixel
// for pixel, with its glyphs placed at positions worked out from those
// amounts and the file's advances.
TEST_F(RenderedText, KerningMovesThePenBetweenCharactersThatFollowEachOther)
{
    const int t = advance('T');
    const int l = advance('L');
    const struct {
        const char* name;
        std::string text;
        std::vector<Expected> glyphs;
    } cases[] = {
        {"a pair", "To", {{'T', 0, 0}, {'o', t - 3, 0}}},
        {"two pairs", "LTy", {{'L', 0, 0}, {'T', l - 2, 0}, {'y', l - 2 + t - 3, 0}}},
        // As wide as the widest line, kerned.
        {"lines", "AV\nLTy",
         {{'A', 0, 0}, {'V', advance('A') - 1, 0},
          {'L', 0, 1}, {'T', l - 2, 1}, {'y', l - 2 + t - 3, 1}}},
        // A line's first character follows nothing.
        {"a newline between", "T\no", {{'T', 0, 0}, {'o', 0, 1}}},
        // A character outside the set still stands between the two.
        {"a tab between", "T\to", {{'T', 0, 0}, {'o', t, 0}}},
        {"a euro sign between", "T\xE2\x82\xACo", {{'T', 0, 0}, {'o', t, 0}}},
    };
    for (const auto& tested : cases) {
        DecodedPng image;
        ASSERT_NO_FATAL_FAILURE(render(tested.text, image, {"--kerning", run_.file("font.ttf")}));
        const DecodedPng expected = image_of(tested.glyphs);
        EXPECT_EQ(image.width, expected.width) << tested.name;
        EXPECT_EQ(image.height, expected.height) << tested.name;
        EXPECT_TRUE(image.pixels == expected.pixels) << tested.name;
    }
    // Without --kerning, no pair moves the pen.
    DecodedPng image;
    ASSERT_NO_FATAL_FAILURE(render("To", image));
    EXPECT_TRUE(image.pixels == image_of({{'T', 0, 0}, {'o', t, 0}}).pixels);
}

}  // namespace
