// Fonts crafted from DejaVu Sans by patching its hhea ascender and descender
// (and its units per em): those SDL_ttf cannot render safely, or only into
// giant images, are refused like unreadable fonts; giant glyphs are left out
// of the atlas; metrics outside a byte's range are clamped into it with the
// warning.
#include "tests/support/crafted_font.h"
#include "tests/support/files.h"
#include "tests/support/gkf_decode.h"
#include "tests/support/process.h"
#include "tests/support/sample_font_file.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

struct CraftedCase {
    const char* name;
    std::string point_size;
    std::string texture_size;
    // Header bytes 8 to 11 of a written file: height, ascent, descent, line
    // skip; none for a refused font.
    std::vector<int> metrics;
    std::int16_t ascender;    // font units; DejaVu Sans has 2048 per em, and 1901 / −483
    std::int16_t descender;
    std::uint16_t units_per_em = 0;   // 0: DejaVu's own 2048
    bool every_glyph_left_out = false;   // so the atlas stays black
};

// SDL_ttf takes ascent = ceil(ascender × scale) and descent = ceil(descender
// × scale) in whole pixels, height = ascent − descent + 1, and line skip =
// ceil((ascender − descender + line gap 0) × scale), with scale = pixel size /
// 2048 (FreeType rounds each product to 1/64 pixel first).
const CraftedCase crafted_cases[] = {
    // 40 points open at 53 pixels: descent ceil(0.03) = 1, height 0 − 1 + 1 = 0.
    {"ZeroHeight", "40", "512", {}, 0, 1},
    // 12 points, 15 pixels: ascent 1, descent 11, height −9.
    {"NegativeHeight", "12", "256", {}, 100, 1500},
    // 15 pixels: ascent −14, descent 0, height −13.
    {"NegativeAscentAndHeight", "12", "256", {}, -2000, 0},
    // 53 pixels: ascent ceil(−7.77) = −7, stored 0; descent ceil(−25.9) = −25;
    // height −7 + 25 + 1 = 19; line skip ceil(700 × 53/2048) = ceil(18.1) = 19.
    {"NegativeAscent", "40", "512", {19, 0, 256 - 25, 19}, -300, -1000},
    // 150 points open at 199 pixels: ascent ceil(194.3) = 195; descent
    // ceil(136.03) = 137, stored 127; height 195 − 137 + 1 = 59; line skip
    // ceil(600 × 199/2048) = ceil(58.3) = 59.
    {"DescentAbove127", "150", "2048", {59, 195, 127, 59}, 2000, 1400},
    // The bound itself. 31 units per em at 24 points, 31 pixels: one pixel a
    // unit, so ascent 800 and descent −223 give a height of 800 + 223 + 1 =
    // 1024, the most accepted (stored 255, 255, −128, and line skip 1023 as
    // 255); one unit lower, 1025, is refused. Most glyphs are over a thousand
    // pixels wide and left out.
    {"HeightOf1024", "24", "128", {255, 255, 128, 255}, 800, -223, 31},
    {"HeightOf1025", "24", "128", {}, 800, -224, 31},
    // 199 pixels: ascent ceil(2914.6) = 2915, descent ceil(−2914.6) = −2914,
    // height 5830: SDL_ttf would make every glyph image that tall.
    {"TallerThanAnyGlyphImage", "150", "2048", {}, 30000, -30000},
    // 16 units per em at 199 pixels, 12.4375 pixels a unit: ascent ceil(149.25)
    // = 150, descent ceil(−49.75) = −49, height 200, line skip 16 × 12.4375 =
    // 199. Every glyph, the space too, is thousands of pixels wide (DejaVu's
    // advances are hundreds of units): none is rendered, the atlas stays black.
    {"GlyphsWiderThanAnyGlyphImage", "150", "2048", {200, 150, 256 - 49, 199}, 12, -4, 16, true},
};

void PrintTo(const CraftedCase& tested, std::ostream* stream)
{
    *stream << tested.name;
}

class CraftedFonts : public testing::TestWithParam<std::tuple<CraftedCase, bool>> {};

TEST_P(CraftedFonts, AreRefusedOrClampedIntoTheirBytes)
{
    const CraftedCase& tested = std::get<0>(GetParam());
    const bool italic = std::get<1>(GetParam());
    const TempDir folder;
    const std::vector<std::uint8_t> font =
        font_with_vertical_metrics(test_font(), tested.ascender, tested.descender, tested.units_per_em);
    ASSERT_FALSE(font.empty());
    ASSERT_TRUE(write_binary_file(folder.file("crafted.ttf"), font));

    std::vector<std::string> arguments{"crafted.ttf", tested.point_size, tested.texture_size, "-bmp"};
    if (italic) {
        arguments.push_back("-i");
    }
    const ProcessResult result = run_glyphkiln(arguments, in_folder(folder.path()));
    if (tested.metrics.empty()) {
        EXPECT_EQ(result.stdout_text, "Error loading font\n");
        EXPECT_EQ(result.exit_status, 1);
        EXPECT_EQ(folder_entries(folder.path()), std::vector<std::string>{"crafted.ttf"});
        return;
    }
    EXPECT_EQ(result.stdout_text, "Warning: some metrics exceed 255 pixels and were clamped\n");
    EXPECT_EQ(result.exit_status, 0);
    DecodedFontFile decoded;
    ASSERT_EQ(decode_font_file(read_binary_file(folder.file("crafted.gkf")), decoded), "");
    EXPECT_EQ(std::vector<int>(decoded.header.begin() + 8, decoded.header.end()), tested.metrics);
    EXPECT_EQ(decoded.header[7], italic ? 2 : 0);
    EXPECT_TRUE(regular_file_at(folder.file("crafted.bmp")));
    if (tested.every_glyph_left_out) {
        EXPECT_EQ(std::count(decoded.pixels.begin(), decoded.pixels.end(), 0),
                  static_cast<long>(decoded.pixels.size()));
        EXPECT_EQ(std::count(decoded.widths.begin(), decoded.widths.end(), 255),
                  static_cast<long>(decoded.widths.size()));
    }
}

std::string crafted_case_name(const testing::TestParamInfo<std::tuple<CraftedCase, bool>>& info)
{
    return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_Italic" : "");
}

INSTANTIATE_TEST_SUITE_P(Hhea, CraftedFonts,
                         testing::Combine(testing::ValuesIn(crafted_cases), testing::Bool()),
                         crafted_case_name);

}  // namespace
