// An independent, minimal decoder of .gkf files for checking what the writer
// produced: splits the bytes at the fields and expands the runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct DecodedFontFile {
    std::vector<std::uint8_t> header;   // the first 12 bytes
    std::vector<std::uint8_t> widths;   // 96 or 224 entries
    std::uint32_t texture_size = 0;
    std::uint32_t data_length = 0;
    std::vector<std::uint8_t> pixels;   // the runs expanded
    std::size_t pair_count = 0;
};

// Returns an empty string when `bytes` has the file's shape (magic, set byte 0
// or 1, a run data length that matches the file's length, no count of 0, runs
// expanding to texture_size × height pixels), otherwise what is wrong.
std::string decode_font_file(const std::vector<std::uint8_t>& bytes, DecodedFontFile& decoded);
