// A small valid .gkf file built in memory, for tests that need exact bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The 182 bytes of a basic-set file with T = 128: point size 12, no style,
// height 15, ascent 12, descent −3, line skip 16, the width of code 32 + i
// being i mod 13; its texture is a band of level 200 over the first 600
// pixels, black after: 33 pairs, L = 66.
std::vector<std::uint8_t> sample_font_file();

// Writes `bytes` to `path`; false when the file cannot be written whole.
bool write_binary_file(const std::string& path, const std::vector<std::uint8_t>& bytes);
