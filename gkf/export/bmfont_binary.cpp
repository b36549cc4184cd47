// Writing the BMFont descriptor's binary variant.
#include "gkf/export/bmfont_binary.h"

#include <cstdint>

namespace {

// Each value is written as the first byte of its block. Block 5 is written only when there are
// kerning pairs.
enum BlockType : std::uint8_t { info_block = 1, common_block = 2, pages_block = 3, chars_block = 4,
                                kerning_block = 5 };

// Written straight after "BMF", so the header is 4 bytes and the first block starts at byte 4.
constexpr std::uint8_t format_version = 3;

// The format numbers a bit field's bits from the most significant one, as
// its readers take them: info's bit 1 (unicode) is 0x40, common's bit 7
// (packed) is 0x01.
constexpr std::uint8_t field_bit(int number)
{
    return static_cast<std::uint8_t>(0x80U >> number);
}
constexpr std::uint8_t unicode_bit = field_bit(1);
constexpr std::uint8_t italic_bit = field_bit(2);
constexpr std::uint8_t bold_bit = field_bit(3);
constexpr std::uint8_t packed_bit = field_bit(7);

// Appends little-endian numbers of a given width: the low bytes of `value`.
void put(std::string& bytes, long long value, int width)
{
    // Takes byte `index` by shifting right 8 bits at a time. Anything wider than `width` is
    // dropped: 300 in one byte gives 0x2C. A negative value comes out in two's complement, so an
    // xoffset of -3 in two bytes gives FD FF.
    for (int index = 0; index < width; ++index) {
        bytes += static_cast<char>(static_cast<unsigned char>((value >> (8 * index)) & 0xFF));
    }
}

void put8(std::string& bytes, long long value)
{
    put(bytes, value, 1);
}

void put16(std::string& bytes, long long value)
{
    put(bytes, value, 2);
}

void put32(std::string& bytes, long long value)
{
    put(bytes, value, 4);
}

void put_name(std::string& bytes, const std::string& name)
{
    bytes += name;
    bytes += '\0';
}

// The size counts only the field bytes. The common block's 15 fields take 1 + 4 + 15 = 20 bytes in
// all.
void put_block(std::string& bytes, BlockType type, const std::string& fields)
{
    put8(bytes, type);
    put32(bytes, static_cast<long long>(fields.size()));
    bytes += fields;
}

std::string info_fields(const BmfontInfo& info)
{
    std::string fields;
    put16(fields, info.size);
    // Smooth (bit 0) and fixedHeight (bit 4) are never set. A bold, unicode, upright face gives
    // 0x40 | 0x10 = 0x50.
    put8(fields, (info.unicode ? unicode_bit : 0) | (info.italic ? italic_bit : 0) |
                     (info.bold ? bold_bit : 0));
    put8(fields, 0);   // charSet: the text variant's empty charset
    put16(fields, info.stretch_height);
    // The bool is written as the byte 1 or 0.
    put8(fields, info.antialiased);
    // The four padding bytes go up, right, down, left, then the two spacing bytes go horizontal,
    // vertical, in their array order.
    for (const int padding : info.padding) {
        put8(fields, padding);
    }
    for (const int spacing : info.spacing) {
        put8(fields, spacing);
    }
    put8(fields, 0);   // outline
    put_name(fields, info.face);
    return fields;
}

std::string common_fields(const BmfontCommon& common)
{
    std::string fields;
    put16(fields, common.line_height);
    put16(fields, common.base);
    put16(fields, common.scale_width);
    put16(fields, common.scale_height);
    put16(fields, common.pages);
    // The flag sits in the low bit, 0x01, and the rest of the byte stays 0.
    put8(fields, common.packed ? packed_bit : 0);
    put8(fields, common.alpha_channel);
    put8(fields, common.red_channel);
    put8(fields, common.green_channel);
    put8(fields, common.blue_channel);
    return fields;
}

}  // namespace

std::string bmfont_binary(const BmfontDescriptor& descriptor)
{
    std::string bytes = "BMF";
    put8(bytes, format_version);
    put_block(bytes, info_block, info_fields(descriptor.info));
    put_block(bytes, common_block, common_fields(descriptor.common));

    std::string pages;
    // The block is the names back to back, each ending in its 0 byte. Readers split it at those
    // bytes, and the block has no count.
    for (const std::string& page : descriptor.pages) {
        put_name(pages, page);
    }
    put_block(bytes, pages_block, pages);

    std::string characters;
    for (const BmfontCharacter& character : descriptor.characters) {
        // Each character takes 4 + 7 × 2 + 1 + 1 = 20 bytes. The three int16 fields can be
        // negative and go through put16 as two's complement.
        put32(characters, character.id);
        put16(characters, character.x);
        put16(characters, character.y);
        put16(characters, character.width);
        put16(characters, character.height);
        put16(characters, character.xoffset);
        put16(characters, character.yoffset);
        put16(characters, character.xadvance);
        put8(characters, character.page);
        put8(characters, character.channel);
    }
    put_block(bytes, chars_block, characters);

    // With no pairs the kerning block is left out entirely, not written as an empty block.
    if (!descriptor.kernings.empty()) {
        std::string kernings;
        for (const BmfontKerning& kerning : descriptor.kernings) {
            put32(kernings, kerning.first);
            put32(kernings, kerning.second);
            put16(kernings, kerning.amount);
        }
        put_block(bytes, kerning_block, kernings);
    }
    return bytes;
}
