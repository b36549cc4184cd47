// The byte layout of the file up to its pixel runs, and clamping metrics into bytes.
#include "fontfile/font_file_format.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The offsets follow from a 12-byte header plus one width byte per code. The basic set covers
// codes 32..127, so 96 widths put the texture size at 108 and the run data after two 4-byte
// fields, at 116. The extended set has 224 widths: 12 + 224 + 8 = 244. A basic texture is half as
// tall as it is wide (128 × 64 = 8192 pixels); an extended one is square (2048 × 2048).
TEST(FontFileLayout, OffsetsAndPixelCountsOfBothSets)
{
    EXPECT_EQ(texture_size_offset(CharacterSet::basic), 108u);
    EXPECT_EQ(pixel_runs_offset(CharacterSet::basic), 116u);
    EXPECT_EQ(pixel_runs_offset(CharacterSet::extended), 244u);
    EXPECT_EQ(pixel_count(CharacterSet::basic, 128), 8192u);
    EXPECT_EQ(pixel_count(CharacterSet::extended, 2048), 4194304u);
}

TEST(FontFileLayout, PrefixHoldsHeaderWidthsAndLittleEndianSizes)
{
    FontFileHeader header;
    header.character_set = 1;
    header.point_size = 12;
    header.style = 3;
    header.height = 18;
    header.ascent = 14;
    header.descent = 252;
    header.line_skip = 19;
    std::vector<std::uint8_t> widths(224);
    for (std::size_t index = 0; index < widths.size(); ++index) {
        // Widths of index + 1 make each byte differ, so a table copied one byte off fails the
        // comparison.
        widths[index] = static_cast<std::uint8_t>(index + 1);
    }
    const FontFilePrefix prefix =
        encode_font_file_prefix(header, CharacterSet::extended, widths.data(), 2048, 0x01020304);

    ASSERT_EQ(prefix.size, 244u);
    const std::vector<std::uint8_t> start(prefix.bytes.begin(), prefix.bytes.begin() + 12);
    // After the four magic bytes, the character set, a constant 1 and the header fields follow in
    // order. The descent is written as the raw byte 252.
    EXPECT_EQ(start, (std::vector<std::uint8_t>{'G', 'K', 'F', ' ', 1, 1, 12, 3, 18, 14, 252, 19}));
    EXPECT_TRUE(std::equal(widths.begin(), widths.end(), prefix.bytes.begin() + 12));
    const std::vector<std::uint8_t> sizes(prefix.bytes.begin() + 236, prefix.bytes.begin() + 244);
    // Both 4-byte fields are least significant byte first: 2048 = 0x800 gives 00 08 00 00, and
    // 0x01020304 comes out reversed.
    EXPECT_EQ(sizes, (std::vector<std::uint8_t>{0x00, 0x08, 0x00, 0x00, 0x04, 0x03, 0x02, 0x01}));
}

TEST(FontFileLayout, BasicSetPrefixEndsAfter96Widths)
{
    const std::vector<std::uint8_t> widths(96, 7);
    const FontFilePrefix prefix =
        encode_font_file_prefix(FontFileHeader{}, CharacterSet::basic, widths.data(), 128, 66);
    ASSERT_EQ(prefix.size, 116u);
    // The character set byte comes from the CharacterSet argument. Byte 5 is 1 even though the
    // header is default-constructed.
    EXPECT_EQ(prefix.bytes[4], 0);
    EXPECT_EQ(prefix.bytes[5], 1);
    // Byte 107 is the last of the 96 widths, byte 108 the low byte of texture size 128, and byte
    // 112 the low byte of data length 66.
    EXPECT_EQ(prefix.bytes[107], 7);
    EXPECT_EQ(prefix.bytes[108], 128);
    EXPECT_EQ(prefix.bytes[112], 66);
}

// metric_byte clamps to 0..255. descent_byte stores two's complement within −128..127: −4 becomes
// 256 − 4 = 252, 128 clamps to 127, and −129 clamps to −128, stored as 128.
TEST(MetricBytes, FittingValuesAreExactAndOthersClampToTheByteRange)
{
    struct ByteCase {
        int value;
        std::uint8_t metric;
        bool metric_clamped;
        std::uint8_t descent;
        bool descent_clamped;
    };
    // Sizes fit 0..255; the descent, two's complement, −128..127.
    const ByteCase cases[] = {
        {0, 0, false, 0, false},          {18, 18, false, 18, false},
        {127, 127, false, 127, false},    {128, 128, false, 127, true},
        {137, 137, false, 127, true},     {255, 255, false, 127, true},
        {256, 255, true, 127, true},      {260, 255, true, 127, true},
        {-1, 0, true, 255, false},        {-4, 0, true, 252, false},
        {-128, 0, true, 128, false},      {-129, 0, true, 128, true},
        {-1000, 0, true, 128, true},
    };
    for (const ByteCase& tested : cases) {
        bool metric_clamped = false;
        bool descent_clamped = false;
        EXPECT_EQ(metric_byte(tested.value, metric_clamped), tested.metric) << tested.value;
        EXPECT_EQ(metric_clamped, tested.metric_clamped) << tested.value;
        EXPECT_EQ(descent_byte(tested.value, descent_clamped), tested.descent) << tested.value;
        EXPECT_EQ(descent_clamped, tested.descent_clamped) << tested.value;
    }
    // The flag starts out true, and the fitting value 12 must leave it true. The flag is only ever
    // set, so one flag can gather clamps across several fields.
    bool clamped = true;
    metric_byte(12, clamped);
    EXPECT_TRUE(clamped) << "a fitting value must not clear an earlier clamp";
}

}  // namespace
