// Test-side .gkf decoding.
#include "tests/support/gkf_decode.h"

namespace {

std::uint32_t le32(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    // Reads little-endian, unlike the font tables, so bytes 00 01 00 00 give 256.
    return static_cast<std::uint32_t>(bytes[offset]) |
           static_cast<std::uint32_t>(bytes[offset + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[offset + 2]) << 16 |
           static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
}

}  // namespace

std::string decode_font_file(const std::vector<std::uint8_t>& bytes, DecodedFontFile& decoded)
{
    if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "GKF ") {
        return "no header";
    }
    if (bytes[4] > 1) {
        return "bad character set byte";
    }
    // Byte 4 selects the character set: 1 gives 224 widths and 0 gives 96.
    const std::size_t count = bytes[4] == 1 ? 224 : 96;
    // The 12-byte header and the widths are followed by two 32-bit fields, so a basic-set file
    // needs at least 116 bytes.
    if (bytes.size() < 20 + count) {
        return "short file";
    }
    decoded.header.assign(bytes.begin(), bytes.begin() + 12);
    decoded.widths.assign(bytes.begin() + 12, bytes.begin() + 12 + static_cast<long>(count));
    decoded.texture_size = le32(bytes, 12 + count);
    decoded.data_length = le32(bytes, 16 + count);
    // The run data must make up exactly the rest of the file; for example, 20 + 96 + 66 = 182
    // bytes.
    if (bytes.size() != 20 + count + decoded.data_length) {
        return "file length does not match the data length";
    }
    // A basic-set atlas is half as tall as it is wide, so T = 128 expects 128 × 64 = 8192 pixels.
    const std::size_t height = bytes[4] == 1 ? decoded.texture_size : decoded.texture_size / 2;
    const std::size_t expected_pixels = decoded.texture_size * height;
    decoded.pixels.clear();
    decoded.pair_count = 0;
    // The data is read as (count, level) pairs. An odd trailing byte is not read here, and the
    // data_length check below rejects that case.
    for (std::size_t offset = 20 + count; offset + 1 < bytes.size(); offset += 2) {
        if (bytes[offset] == 0) {
            return "run of count 0";
        }
        // Appends `count` copies of `level`.
        decoded.pixels.insert(decoded.pixels.end(), bytes[offset], bytes[offset + 1]);
        ++decoded.pair_count;
    }
    // The parity and size checks run only after the expansion, so a file reaching this point has
    // already passed the zero-count check.
    if (decoded.data_length % 2 != 0 || decoded.pixels.size() != expected_pixels) {
        return "runs do not expand to the atlas";
    }
    return "";
}
