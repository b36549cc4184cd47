// The sample font file, laid out with the writer's own prefix and run coder.
#include "tests/support/sample_font_file.h"

#include "fontfile/font_file_format.h"
#include "fontfile/rle.h"

#include <algorithm>
#include <cstdio>

std::vector<std::uint8_t> sample_font_file()
{
    FontFileHeader header;
    header.point_size = 12;
    header.height = 15;
    header.ascent = 12;
    // −3 stored as uint8 is 253, by two's complement.
    header.descent = static_cast<std::uint8_t>(-3);
    header.line_skip = 16;
    std::vector<std::uint8_t> widths(96);
    for (std::size_t index = 0; index < widths.size(); ++index) {
        // The widths cycle from 0 to 12, so code 45 has width 0 again.
        widths[index] = static_cast<std::uint8_t>(index % 13);
    }
    std::vector<std::uint8_t> plane(pixel_count(CharacterSet::basic, 128), 0);
    // The first 600 pixels are level 200, and every pixel after them stays 0.
    std::fill(plane.begin(), plane.begin() + 600, 200);
    // Each run takes two bytes and there are never more runs than pixels, so twice the pixel count
    // always suffices.
    std::vector<std::uint8_t> runs(2 * plane.size());
    const std::int32_t length =
        rle_encode(runs.data(), plane.data(), static_cast<std::int32_t>(plane.size()));
    const FontFilePrefix prefix = encode_font_file_prefix(
        header, CharacterSet::basic, widths.data(), 128, static_cast<std::uint32_t>(length));
    // prefix.bytes may be longer than the prefix itself, so only prefix.size bytes are copied.
    std::vector<std::uint8_t> file(prefix.bytes.begin(),
                                   prefix.bytes.begin() + static_cast<long>(prefix.size));
    // Only the `length` bytes that rle_encode wrote are appended.
    file.insert(file.end(), runs.begin(), runs.begin() + length);
    return file;
}

bool write_binary_file(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::FILE* stream = std::fopen(path.c_str(), "wb");
    if (stream == nullptr) {
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
    return std::fclose(stream) == 0 && written;
}
