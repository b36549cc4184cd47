// The kerning's pure rules: font units rounded to pixels, a pair looked up,
// and what tells a source font from the file's own.
#include "gkf/kerning/font_identity.h"
#include "gkf/kerning/kerning_pairs.h"

#include <gtest/gtest.h>

#include <vector>

TEST(FontUnitsToPixels, RoundsToTheNearestPixelAndHalvesAwayFromZero)
{
    const struct {
        int units;
        int pixel_size;
        int units_per_em;
        int pixels;
    } cases[] = {
        {-131, 15, 2048, -1},     // −0.959
        {-348, 63, 2048, -11},    // −10.705
        {-282, 15, 2048, -2},     // −2.065
        {57, 15, 2048, 0},        // 0.417
        {57, 63, 2048, 2},        // 1.753
        {1024, 1, 2048, 1},       // exactly 0.5
        {-1024, 1, 2048, -1},     // exactly −0.5
        {1023, 1, 2048, 0},       // just below 0.5
        {-3072, 1, 2048, -2},     // exactly −1.5
        {5, 5, 10, 3},            // exactly 2.5
        {-5, 5, 10, -3},
        {0, 199, 1000, 0},
        {-1, 199, 1000, 0},       // −0.199
        {20000000, 199, 1000, 3980000},  // a product past 32 bits
    };
    for (const auto& tested : cases) {
        EXPECT_EQ(font_units_to_pixels(tested.units, tested.pixel_size, tested.units_per_em),
                  tested.pixels)
            << tested.units << " units at " << tested.pixel_size << " pixels, "
            << tested.units_per_em << " to the em";
    }
}

namespace {

void expect_pairs(const std::vector<KerningPair>& pairs, const std::vector<KerningPair>& expected)
{
    ASSERT_EQ(pairs.size(), expected.size());
    for (std::size_t index = 0; index < pairs.size(); ++index) {
        EXPECT_EQ(pairs[index].first, expected[index].first) << index;
        EXPECT_EQ(pairs[index].second, expected[index].second) << index;
        EXPECT_EQ(pairs[index].amount, expected[index].amount) << index;
    }
}

}  // namespace

TEST(KerningPairs, TakeEveryOrderedPairAndLeaveOutThoseRoundingTo0)
{
    // At 63 pixels to 2048 units: A V −131 (−4.030), V A the same, A A 57
    // (1.753), V period −264 (−8.121), period A 10 (0.308).
    const auto units_between = [](int first, int second) {
        const int pair = first * 1000 + second;
        switch (pair) {
        case 65086:
        case 86065:
            return -131;
        case 65065:
            return 57;
        case 86046:
            return -264;
        case 46065:
            return 10;
        default:
            return 0;
        }
    };
    int asked = 0;
    const std::vector<KerningPair> pairs =
        kerning_pairs({46, 65, 86}, 63, 2048, [&](int first, int second) {
            ++asked;
            return units_between(first, second);
        });
    EXPECT_EQ(asked, 9);
    const std::vector<KerningPair> expected = {{65, 65, 2}, {65, 86, -4}, {86, 46, -8}, {86, 65, -4}};
    expect_pairs(pairs, expected);
}

// Amounts past a signed 16-bit number, which only a crafted font reaches: at
// 199 pixels to 1000 units, 3 276 800 units are 652 083.2 pixels, clamped to
// 32767, and their opposite to −32768; 32767 and −32768 themselves stay.
TEST(KerningPairs, ClampAmountsToWhatABinaryDescriptorHolds)
{
    const auto units_between = [](int first, int second) {
        switch (first * 1000 + second) {
        case 1002:
            return 3276800;
        case 2001:
            return -3276800;
        case 1001:
            return 164658;   // 32766.9 pixels: 32767
        case 2002:
            return -164663;  // −32767.9 pixels: −32768
        default:
            return 0;
        }
    };
    const std::vector<KerningPair> pairs = kerning_pairs({1, 2}, 199, 1000, units_between);
    const std::vector<KerningPair> expected = {
        {1, 1, 32767}, {1, 2, 32767}, {2, 1, -32768}, {2, 2, -32768}};
    expect_pairs(pairs, expected);
}

TEST(KerningAmount, FindsExactlyTheOrderedPair)
{
    const std::vector<KerningPair> pairs = {{65, 86, -1}, {84, 46, -2}, {84, 111, -3}, {86, 65, -1}};
    EXPECT_EQ(kerning_amount(pairs, 65, 86), -1);
    EXPECT_EQ(kerning_amount(pairs, 84, 111), -3);
    EXPECT_EQ(kerning_amount(pairs, 86, 65), -1);
    EXPECT_EQ(kerning_amount(pairs, 84, 65), 0);   // first code known, second not
    EXPECT_EQ(kerning_amount(pairs, 111, 84), 0);  // the mirror of a pair
    EXPECT_EQ(kerning_amount(pairs, 32, 32), 0);   // before every pair
    EXPECT_EQ(kerning_amount(pairs, 255, 255), 0); // after every pair
    EXPECT_EQ(kerning_amount({}, 65, 86), 0);
}

namespace {

glyphkiln::FontFileContents stored(int height, int ascent, int descent, int line_skip,
                                   std::vector<std::uint8_t> widths)
{
    glyphkiln::FontFileContents font;
    font.height = height;
    font.ascent = ascent;
    font.descent = descent;
    font.line_skip = line_skip;
    font.widths = std::move(widths);
    return font;
}

}  // namespace

TEST(FirstStoredDifference, NamesTheFirstValueInTheFilesOrder)
{
    const glyphkiln::FontFileContents file = stored(18, 14, -3, 18, {5, 6, 9, 12});
    const struct {
        glyphkiln::FontFileContents font;
        const char* difference;
    } cases[] = {
        {stored(18, 14, -3, 18, {5, 6, 9, 12}), ""},
        {stored(18, 15, -3, 18, {5, 6, 9, 12}), "ascent 14 in the file, 15 in the font"},
        // Every value differs: the height comes first.
        {stored(17, 13, -2, 17, {4, 5, 8, 11}), "height 18 in the file, 17 in the font"},
        {stored(18, 14, -4, 19, {5, 6, 9, 12}), "descent -3 in the file, -4 in the font"},
        {stored(18, 14, -3, 17, {5, 6, 9, 12}), "line skip 18 in the file, 17 in the font"},
        // Widths are numbered by their codes, from the file's first code on.
        {stored(18, 14, -3, 18, {5, 6, 10, 11}), "width of code 34: 9 in the file, 10 in the font"},
        {stored(18, 14, -3, 18, {5, 6, 9, 255}), "width of code 35: 12 in the file, 255 in the font"},
    };
    for (const auto& tested : cases) {
        EXPECT_EQ(first_stored_difference(file, tested.font), tested.difference);
    }
}
