// How a font file's glyph boxes fit their cells: the sizes, the smallest
// texture that would hold them, and which boxes share ink, on small font
// files written here byte for byte and read by the reader.
#include "gkf/commands/cell_fit.h"

#include "fontfile/font_file_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes repeated_pair(int times, std::uint8_t count, std::uint8_t level)
{
    Bytes pairs;
    for (int time = 0; time < times; ++time) {
        pairs.push_back(count);
        pairs.push_back(level);
    }
    return pairs;
}

Bytes joined(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// A basic-set file with T = 128, so cells of 8 pixels and a texture of
// 128 x 64: point size 12, no style, the given height, ascent 8, descent −2,
// line skip = height, every width 4 but code 32's, the data length L and the
// runs as given.
Bytes basic_128_file(std::uint8_t height, std::uint8_t width_of_32, std::uint8_t data_length,
                     const Bytes& runs)
{
    Bytes widths(96, 4);
    widths[0] = width_of_32;
    return joined({{'G', 'K', 'F', ' ', 0, 1, 12, 0, height, 8, 0xFE, height},
                   widths,
                   {128, 0, 0, 0},
                   {data_length, 0, 0, 0},
                   runs});
}

// With height 10, code 32's box spans columns 2 to 5 and rows −1 to 8 (0 to
// 8 inside the texture), and code 48's, the cell below, columns 2 to 5 and
// rows 7 to 16: they share rows 7 and 8. Pixel 387 (column 3, row 3) is
// in code 32's box alone; pixel 1027 (column 3, row 8) in both.
// Level 200 at pixel 387, black elsewhere: 34 pairs.
const Bytes lit_387 = joined({{255, 0, 132, 0, 1, 200}, repeated_pair(30, 255, 0), {154, 0}});
// Level 200 at pixels 387 and 1027: 36 pairs.
const Bytes lit_387_and_1027 = joined({{255, 0, 132, 0, 1, 200, 255, 0, 255, 0, 129, 0, 1, 200},
                                       repeated_pair(28, 255, 0),
                                       {24, 0}});
// Level 200 at pixel 266 (column 10, row 2): 35 pairs. A 14-pixel box for
// code 32 spans columns −3 to 10 (0 to 10 inside), meeting code 33's
// (columns 10 to 13) in column 10.
const Bytes lit_266 = joined({{255, 0, 11, 0, 1, 200}, repeated_pair(31, 255, 0), {20, 0}});

struct FitCase {
    const char* name;
    Bytes file;
    int box_width;
    int box_height;
    bool fits;
    int smallest_texture;
    std::vector<int> overlapping;
};

void PrintTo(const FitCase& tested, std::ostream* stream)
{
    *stream << tested.name;
}

class CellFitOfAFile : public testing::TestWithParam<FitCase> {};

TEST_P(CellFitOfAFile, GivesTheSizesAndTheBoxesSharingInk)
{
    const FitCase& tested = GetParam();
    glyphkiln::FontFileContents font;
    std::string error;
    ASSERT_TRUE(glyphkiln::read_font_file(tested.file.data(), tested.file.size(), font, error)) << error;
    const CellFit fit = cell_fit(font);
    EXPECT_EQ(fit.cell_size, 8);
    EXPECT_EQ(fit.box_width, tested.box_width);
    EXPECT_EQ(fit.box_height, tested.box_height);
    EXPECT_EQ(fit.fits, tested.fits);
    EXPECT_EQ(fit.smallest_texture, tested.smallest_texture);
    EXPECT_EQ(fit.overlapping, tested.overlapping);
}

INSTANTIATE_TEST_SUITE_P(
    Files, CellFitOfAFile,
    testing::Values(
        FitCase{"AllFit", basic_128_file(8, 4, 72, lit_387_and_1027), 4, 8, true, 128, {}},
        FitCase{"OverlapOnBlackOnly", basic_128_file(10, 4, 68, lit_387), 4, 10, false, 256, {}},
        FitCase{"InkInASharedStrip", basic_128_file(10, 4, 72, lit_387_and_1027), 4, 10, false, 256,
                {32, 48}},
        FitCase{"WideBoxPastTheLeftEdge", basic_128_file(8, 14, 70, lit_266), 14, 8, false, 256,
                {32, 33}}),
    [](const testing::TestParamInfo<FitCase>& row) { return std::string(row.param.name); });

// The smallest texture depends on the larger side of the largest box alone.
TEST(CellFit, SmallestTextureIsThePowerOfTwoWhoseCellsHoldTheLargestBox)
{
    const struct {
        int height;
        int widest;
        int smallest_texture;
        std::string words;
    } cases[] = {
        {8, 8, 128, "the smallest texture that fits is 128"},
        {9, 1, 256, "the smallest texture that fits is 256"},
        {8, 17, 512, "the smallest texture that fits is 512"},
        {64, 33, 1024, "the smallest texture that fits is 1024"},
        {128, 1, 2048, "the smallest texture that fits is 2048"},
        {129, 1, 0, "no texture up to 2048 fits"},
        {10, 255, 0, "no texture up to 2048 fits"},
    };
    for (const auto& tested : cases) {
        Bytes file = basic_128_file(static_cast<std::uint8_t>(tested.height), 4, 66,
                                    joined({repeated_pair(32, 255, 0), {32, 0}}));
        file[12 + 50] = static_cast<std::uint8_t>(tested.widest);  // the width of code 82
        glyphkiln::FontFileContents font;
        std::string error;
        ASSERT_TRUE(glyphkiln::read_font_file(file.data(), file.size(), font, error)) << error;
        const CellFit fit = cell_fit(font);
        EXPECT_EQ(fit.smallest_texture, tested.smallest_texture) << tested.height << " x " << tested.widest;
        EXPECT_EQ(smallest_texture_text(fit), tested.words);
        EXPECT_TRUE(fit.overlapping.empty()) << "all black";
    }
}

}  // namespace
