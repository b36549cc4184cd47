// A small valid .gkf file, written out byte for byte, for tests that need
// exact bytes: it owes nothing to the writer, so a fault there cannot hide
// in it or spread to the tests of its readers.
#pragma once

#include <cstdint>
#include <vector>

// The 182 bytes of a basic-set file with T = 128: point size 12, no style,
// height 15, ascent 12, descent −3, line skip 16, the width of code 32 + i
// being i mod 13; its texture is a band of level 200 over the first 600
// pixels, black after: 33 pairs, L = 66.
std::vector<std::uint8_t> sample_font_file();
