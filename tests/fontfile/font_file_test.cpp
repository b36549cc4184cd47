// Font files written by real runs, decoded field by field and compared with
// what the font and the atlas hold. (How their paths are replaced or
// refused: tests/files/output_paths_test.cpp.)
#include "atlas/atlas.h"
#include "atlas/character_measure.h"
#include "tests/support/conversion_case.h"
#include "tests/support/font_session.h"
#include "tests/support/gkf_decode.h"
#include "tests/support/run_folder.h"
#include "tests/support/surface_pixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class WrittenFiles : public testing::TestWithParam<ConversionCase> {};

TEST_P(WrittenFiles, MatchTheFontAndTheAtlasByteForByte)
{
    const ConversionCase& tested = GetParam();
    const bool extended = has_switch(tested, "-ext-charset");
    const RunFolder run;
    const ProcessResult result = run.run(arguments_of(tested));
    ASSERT_EQ(result.exit_status, 0) << result.stdout_text;
    ASSERT_EQ(result.stdout_text, "");

    const std::vector<std::uint8_t> bytes = read_binary_file(run.gkf());
    DecodedFontFile decoded;
    ASSERT_EQ(decode_font_file(bytes, decoded), "");

    const FontSession session(test_font(), tested.point_size, tested.style);
    ASSERT_NE(session.font(), nullptr);
    TTF_Font* font = session.font();
    const std::vector<std::uint8_t> expected_header{
        'G', 'K', 'F', ' ', static_cast<std::uint8_t>(extended ? 1 : 0), 1,
        static_cast<std::uint8_t>(tested.point_size), static_cast<std::uint8_t>(tested.style),
        static_cast<std::uint8_t>(TTF_FontHeight(font)), static_cast<std::uint8_t>(TTF_FontAscent(font)),
        static_cast<std::uint8_t>(TTF_FontDescent(font)), static_cast<std::uint8_t>(TTF_FontLineSkip(font))};
    EXPECT_EQ(decoded.header, expected_header);

    const int last_code = extended ? 255 : 127;
    ASSERT_EQ(decoded.widths.size(), static_cast<std::size_t>(last_code - 31));
    for (int code = 32; code <= last_code; ++code) {
        EXPECT_EQ(decoded.widths[static_cast<std::size_t>(code - 32)],
                  measure_character(font, code).width)
            << "width of code " << code;
    }

    EXPECT_EQ(decoded.texture_size, static_cast<std::uint32_t>(tested.texture_size));
    EXPECT_EQ(bytes.size(), (extended ? 244u : 116u) + decoded.data_length);

    const SurfaceHandle atlas =
        render_atlas(font, tested.texture_size, has_switch(tested, "-solid"), extended);
    ASSERT_TRUE(atlas);
    EXPECT_TRUE(plane_is_atlas_red(decoded.pixels, atlas.get()));
}

INSTANTIATE_TEST_SUITE_P(
    FontFile, WrittenFiles,
    testing::Values(ConversionCase{12, 256, {}, 0},
                    ConversionCase{12, 128, {"-solid"}, 0},
                    ConversionCase{12, 256, {"-b", "-i"}, 3},
                    ConversionCase{20, 512, {"-u", "-ext-charset"}, 4},
                    ConversionCase{30, 1024, {"-b", "-i", "-u", "-solid", "-ext-charset"}, 7},
                    ConversionCase{150, 2048, {"-ext-charset"}, 0}));

TEST(FontFile, GridAndImageNeverChangeIt)
{
    const RunFolder plain;
    ASSERT_EQ(plain.run({"14", "256"}).exit_status, 0);
    const std::vector<std::uint8_t> expected = read_binary_file(plain.gkf());
    ASSERT_FALSE(expected.empty());
    for (const std::vector<std::string>& switches :
         {std::vector<std::string>{"-grid"}, {"-bmp"}, {"-bmp", "-grid"}}) {
        const RunFolder run;
        std::vector<std::string> arguments{"14", "256"};
        arguments.insert(arguments.end(), switches.begin(), switches.end());
        ASSERT_EQ(run.run(arguments).exit_status, 0);
        EXPECT_EQ(read_binary_file(run.gkf()), expected) << switches.back();
    }
}

TEST(FontFile, SolidChangesOnlyTheRuns)
{
    const RunFolder blended;
    const RunFolder solid;
    ASSERT_EQ(blended.run({"12", "256"}).exit_status, 0);
    ASSERT_EQ(solid.run({"12", "256", "-solid"}).exit_status, 0);
    const std::vector<std::uint8_t> first = read_binary_file(blended.gkf());
    const std::vector<std::uint8_t> second = read_binary_file(solid.gkf());
    ASSERT_GE(first.size(), 116u);
    ASSERT_GE(second.size(), 116u);
    EXPECT_TRUE(std::equal(first.begin(), first.begin() + 112, second.begin()));
    EXPECT_NE(first, second);
}

// At 150 points, bold italic DejaVu Sans has characters wider than 255
// pixels: they are stored as 255, never wrapped, with one warning line.
TEST(FontFile, WidthsBeyondAByteAreClampedWithAWarning)
{
    const RunFolder run;
    const ProcessResult result = run.run({"150", "2048", "-ext-charset", "-b", "-i"});
    EXPECT_EQ(result.stdout_text, "Warning: some metrics exceed 255 pixels and were clamped\n");
    EXPECT_EQ(result.exit_status, 0);

    DecodedFontFile decoded;
    ASSERT_EQ(decode_font_file(read_binary_file(run.gkf()), decoded), "");
    const FontSession session(test_font(), 150, TTF_STYLE_BOLD | TTF_STYLE_ITALIC);
    ASSERT_NE(session.font(), nullptr);
    int clamped = 0;
    for (int code = 32; code <= 255; ++code) {
        const int width = measure_character(session.font(), code).width;
        clamped += width > 255;
        EXPECT_EQ(decoded.widths[static_cast<std::size_t>(code - 32)], std::min(width, 255))
            << "width of code " << code;
    }
    EXPECT_GT(clamped, 0);
    EXPECT_EQ(decoded.header[8], TTF_FontHeight(session.font()));
}

}  // namespace
