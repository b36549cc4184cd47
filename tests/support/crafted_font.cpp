// Patching a TrueType font's hhea table.
#include "tests/support/crafted_font.h"

#include "tests/support/files.h"

namespace {

// Reads four bytes at `offset` as one big-endian value, the byte order of TrueType fields; bytes
// 00 00 01 2C give 300. It does no bounds check, so the caller keeps `offset + 4` within the
// vector.
std::uint32_t big_endian_32(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    return static_cast<std::uint32_t>(bytes[offset]) << 24 |
           static_cast<std::uint32_t>(bytes[offset + 1]) << 16 |
           static_cast<std::uint32_t>(bytes[offset + 2]) << 8 | bytes[offset + 3];
}

// Writes the high byte first, so 300 becomes 0x01 then 0x2C. The caller keeps `offset + 2` within
// the vector.
void store_big_endian_16(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint16_t value)
{
    bytes[offset] = static_cast<std::uint8_t>(value >> 8);
    bytes[offset + 1] = static_cast<std::uint8_t>(value & 0xFF);
}

}  // namespace

std::vector<std::uint8_t> font_with_vertical_metrics(const std::string& font_path,
                                                     std::int16_t ascender,
                                                     std::int16_t descender,
                                                     std::uint16_t units_per_em)
{
    std::vector<std::uint8_t> font = read_binary_file(font_path);
    // The table directory: numTables at offset 4, then 16-byte records from
    // offset 12 (tag, checksum, offset, length).
    if (font.size() < 12) {
        return {};
    }
    bool patched_hhea = false;
    bool patched_head = false;
    // numTables is a big-endian 16-bit count in bytes 4 and 5.
    const std::size_t tables = static_cast<std::size_t>(font[4]) << 8 | font[5];
    // The loop stops at the declared count or at the first record that would run past the end, so
    // a short directory ends the search instead of reading out of bounds.
    for (std::size_t index = 0; index < tables && 12 + 16 * index + 16 <= font.size(); ++index) {
        // Record 2 starts at 12 + 32 = 44, and its table offset field is at 52.
        const std::size_t record = 12 + 16 * index;
        const std::string tag(font.begin() + static_cast<long>(record),
                              font.begin() + static_cast<long>(record + 4));
        const std::size_t table = big_endian_32(font, record + 8);
        if (tag == "hhea" && table + 8 <= font.size()) {
            // version (4 bytes), ascender (int16), descender (int16), ...
            store_big_endian_16(font, table + 4, static_cast<std::uint16_t>(ascender));
            store_big_endian_16(font, table + 6, static_cast<std::uint16_t>(descender));
            patched_hhea = true;
        } else if (tag == "head" && table + 20 <= font.size()) {
            // ..., unitsPerEm (uint16) at offset 18
            if (units_per_em != 0) {
                store_big_endian_16(font, table + 18, units_per_em);
            }
            // The head table counts as found even when it is left unchanged, so success needs only
            // both tables present and long enough.
            patched_head = true;
        }
    }
    if (!patched_hhea || !patched_head) {
        return {};
    }
    return font;
}
