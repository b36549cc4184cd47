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

// Runs the converter in a fresh folder for each listed case, decodes the .gkf it writes, and
// checks every decoded field against SDL_ttf's answers for the same font, size and style and
// against an atlas rendered again here. The parameterised test covers the header, the widths, the
// texture size, the file length and the pixel plane. The fixed tests pin one file to numbers known
// without this program. They also show that -grid and -bmp leave the file byte for byte unchanged,
// that -solid keeps the first 112 bytes but changes the file, and that widths over 255 are clamped
// with a warning.
class WrittenFiles : public testing::TestWithParam<ConversionCase> {};

TEST_P(WrittenFiles, MatchFontAndAtlas)
{
    const ConversionCase& tested = GetParam();
    // -ext-charset widens the coded set from 32..127 to 32..255 and sets header byte 4 to 1, so
    // the width count, the fixed length and the atlas all depend on it.
    const bool extended = has_switch(tested, "-ext-charset");
    const RunFolder run;
    const ProcessResult result = run.run(arguments_of(tested));
    // The next assertion also demands empty output, so every listed case must stay clear of the
    // clamping warning.
    ASSERT_EQ(result.exit_status, 0) << result.stdout_text;
    ASSERT_EQ(result.stdout_text, "");

    const std::vector<std::uint8_t> bytes = read_binary_file(run.gkf());
    DecodedFontFile decoded;
    // decode_font_file reports failure as a non-empty message, so an empty string means every
    // field was decoded.
    ASSERT_EQ(decode_font_file(bytes, decoded), "");

    const FontSession session(test_font(), tested.point_size, tested.style);
    ASSERT_NE(session.font(), nullptr);
    TTF_Font* font = session.font();
    // Each metric is cast to a single byte, so a negative descent wraps: −3 is stored as 253.
    const std::vector<std::uint8_t> expected_header{
        'G', 'K', 'F', ' ', static_cast<std::uint8_t>(extended ? 1 : 0), 1,
        static_cast<std::uint8_t>(tested.point_size), static_cast<std::uint8_t>(tested.style),
        static_cast<std::uint8_t>(TTF_FontHeight(font)), static_cast<std::uint8_t>(TTF_FontAscent(font)),
        static_cast<std::uint8_t>(TTF_FontDescent(font)), static_cast<std::uint8_t>(TTF_FontLineSkip(font))};
    EXPECT_EQ(decoded.header, expected_header);

    const int last_code = extended ? 255 : 127;
    // One width byte per code from 32: 127 − 31 = 96 for the basic set, 255 − 31 = 224 for the
    // extended one.
    ASSERT_EQ(decoded.widths.size(), static_cast<std::size_t>(last_code - 31));
    for (int code = 32; code <= last_code; ++code) {
        EXPECT_EQ(decoded.widths[static_cast<std::size_t>(code - 32)],
                  measure_character(font, code).width)
            << "width of code " << code;
    }

    EXPECT_EQ(decoded.texture_size, static_cast<std::uint32_t>(tested.texture_size));
    // The fixed part before the runs is 12 header bytes, the widths, 4 bytes of texture size and 4
    // of data length: 12 + 96 + 4 + 4 = 116, or 12 + 224 + 4 + 4 = 244.
    EXPECT_EQ(bytes.size(), (extended ? 244u : 116u) + decoded.data_length);

    // The atlas is rendered with the same texture size, -solid choice and charset as the run, so
    // the decoded plane can be compared with it pixel for pixel.
    const SurfaceHandle atlas =
        render_atlas(font, tested.texture_size, has_switch(tested, "-solid"), extended);
    ASSERT_TRUE(atlas);
    EXPECT_TRUE(plane_is_atlas_red(decoded.pixels, atlas.get()));
}

// The last field is the style the switches ask for, with bold 1, italic 2 and underline 4 as in
// SDL_ttf: -b -i gives 3, -u gives 4 and all three give 7. At 150 points without bold and italic,
// no width passes 255, as the empty-output check requires.
INSTANTIATE_TEST_SUITE_P(
    FontFile, WrittenFiles,
    testing::Values(ConversionCase{12, 256, {}, 0},
                    ConversionCase{12, 128, {"-solid"}, 0},
                    ConversionCase{12, 256, {"-b", "-i"}, 3},
                    ConversionCase{20, 512, {"-u", "-ext-charset"}, 4},
                    ConversionCase{30, 1024, {"-b", "-i", "-u", "-solid", "-ext-charset"}, 7},
                    ConversionCase{150, 2048, {"-ext-charset"}, 0}),
    ByRowName());

// The file of DejaVu Sans at 12 points (15 pixels) in a 256 texture, byte for
// byte where the numbers are known without this program: the metrics and
// every width from FreeType's own hinted metrics of the font, the run data's
// length from run-length coding the atlas FreeType's glyphs make, and the
// stem of "l", FreeType's levels 152 and 196 over 11 rows at (199, 66); all
// worked out without this program (tests/atlas/freetype_oracle.py).
TEST(FontFile, DejaVuSansAt12PointsHoldsItsKnownMetricsAndWidths)
{
    const RunFolder run;
    // No switches: basic set, no style, not -solid.
    ASSERT_EQ(run.run({"12", "256"}).exit_status, 0);
    DecodedFontFile decoded;
    ASSERT_EQ(decode_font_file(read_binary_file(run.gkf()), decoded), "");

    // Height 18 = ascent 14 + descent 3 + the baseline's row; descent −3 as
    // 253; line skip 18.
    EXPECT_EQ(decoded.header,
              (std::vector<std::uint8_t>{'G', 'K', 'F', ' ', 0, 1, 12, 0, 18, 14, 253, 18}));
    EXPECT_EQ(decoded.widths, (std::vector<std::uint8_t>{
                                  5,  6,  7,  13, 10, 14, 12, 4,  6,  6,  8,  13, 5,  5,  5,  6,   // 32
                                  10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 5,  5,  13, 13, 13, 8,   // 48
                                  15, 11, 10, 10, 12, 9,  9,  12, 11, 4,  5,  11, 9,  13, 11, 12,  // 64
                                  9,  12, 10, 10, 11, 11, 11, 15, 10, 11, 10, 6,  6,  6,  13, 9,   // 80
                                  8,  9,  10, 8,  10, 9,  6,  10, 10, 4,  5,  9,  4,  15, 10, 9,   // 96
                                  10, 10, 7,  8,  6,  10, 9,  12, 9,  9,  8,  10, 5,  10, 13, 9,   // 112
                              }));
    EXPECT_EQ(decoded.texture_size, 256u);
    EXPECT_EQ(decoded.data_length, 10804u);
    // The plane is 256 wide and half as tall for the basic set: 256 × 128 = 32768 levels.
    ASSERT_EQ(decoded.pixels.size(), 256u * 128u);
    // Scans the 16 × 16 block from (192, 64) in row-major order, y * 256 + x; only columns 199 and
    // 200 of rows 66 to 76 may be lit.
    for (int y = 64; y < 80; ++y) {
        for (int x = 192; x < 208; ++x) {
            const bool stem = y >= 66 && y <= 76 && (x == 199 || x == 200);
            const int expected = !stem ? 0 : x == 199 ? 152 : 196;
            ASSERT_EQ(decoded.pixels[static_cast<std::size_t>(y * 256 + x)], expected)
                << "at " << x << ", " << y;
        }
    }
}

TEST(FontFile, GridAndImageNeverChangeIt)
{
    const RunFolder plain;
    ASSERT_EQ(plain.run({"14", "256"}).exit_status, 0);
    const std::vector<std::uint8_t> expected = read_binary_file(plain.gkf());
    // An empty reference would equal any variant that also wrote nothing.
    ASSERT_FALSE(expected.empty());
    for (const std::vector<std::string>& switches :
         {std::vector<std::string>{"-grid"}, {"-bmp"}, {"-bmp", "-grid"}}) {
        const RunFolder run;
        std::vector<std::string> arguments{"14", "256"};
        arguments.insert(arguments.end(), switches.begin(), switches.end());
        ASSERT_EQ(run.run(arguments).exit_status, 0);
        // switches.back() labels a failure: -grid, -bmp, then -grid again for the pair.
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
    // Bytes 0..111 hold the header, the widths and the texture size; the data length at 112..115
    // and the runs after it may differ.
    EXPECT_TRUE(std::equal(first.begin(), first.begin() + 112, second.begin()));
    // Without this, the test would pass even if -solid were ignored.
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
        // clamped counts the codes wider than 255. The stored byte must be min(width, 255), so a
        // width of 300 must read 255 and not the wrapped 300 − 256 = 44.
        clamped += width > 255;
        EXPECT_EQ(decoded.widths[static_cast<std::size_t>(code - 32)], std::min(width, 255))
            << "width of code " << code;
    }
    EXPECT_GT(clamped, 0);
    // Byte 8 holds the height; comparing it with the unclamped value requires the height itself to
    // fit a byte at this size.
    EXPECT_EQ(decoded.header[8], TTF_FontHeight(session.font()));
}

}  // namespace
