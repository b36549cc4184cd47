// Font file prefix layout and byte conversions.
#include "fontfile/font_file_format.h"

#include <algorithm>

namespace {

void store_le32(std::uint8_t* destination, std::uint32_t value)
{
    // Least significant byte first: 0x01020304 is stored as 04 03 02 01, the order load_le32 reads
    // back.
    for (int index = 0; index < 4; ++index) {
        destination[index] = static_cast<std::uint8_t>(value >> (8 * index));
    }
}

}  // namespace

FontFilePrefix encode_font_file_prefix(const FontFileHeader& header, CharacterSet set,
                                       const std::uint8_t* widths, std::uint32_t texture_size,
                                       std::uint32_t data_length)
{
    FontFilePrefix prefix;
    std::uint8_t* const bytes = prefix.bytes.data();
    std::copy(header.magic.begin(), header.magic.end(), bytes);
    bytes[character_set_offset] = header.character_set;
    bytes[constant_offset] = header.constant;
    bytes[point_size_offset] = header.point_size;
    bytes[style_offset] = header.style;
    bytes[height_offset] = header.height;
    bytes[ascent_offset] = header.ascent;
    bytes[descent_offset] = header.descent;
    bytes[line_skip_offset] = header.line_skip;
    // The width table follows the twelve header bytes directly: 96 entries for the basic set, 224
    // for the extended.
    std::copy(widths, widths + character_count(set), bytes + width_table_offset);
    store_le32(bytes + texture_size_offset(set), texture_size);
    store_le32(bytes + data_length_offset(set), data_length);
    // Only the first `size` bytes count; for the basic set that is 12 + 96 + 4 + 4 = 116 of the
    // array's 244.
    prefix.size = pixel_runs_offset(set);
    return prefix;
}

std::uint8_t metric_byte(int value, bool& clamped)
{
    if (value < 0 || value > 255) {
        clamped = true;
        // 300 gives 255 and −3 gives 0.
        return value < 0 ? 0 : 255;
    }
    return static_cast<std::uint8_t>(value);
}

std::uint8_t descent_byte(int value, bool& clamped)
{
    if (value < -128 || value > 127) {
        clamped = true;
        // −200 gives the byte 128 (−128) and 200 gives 127; an in-range −4 becomes 252 through the
        // conversion below.
        return static_cast<std::uint8_t>(value < 0 ? -128 : 127);
    }
    return static_cast<std::uint8_t>(value);
}
