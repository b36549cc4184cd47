// Decoding PNG images in tests, through libpng.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct DecodedPng {
    int width = 0;
    int height = 0;
    int channels = 0;                  // 1 for grey, 4 for RGBA
    bool file_has_alpha = false;       // as stored, before any conversion
    std::vector<std::uint8_t> pixels;  // width × height × channels, row by row from the top
};

// Decodes the PNG file at `path` to 8-bit grey (channels 1) or 8-bit RGBA
// (channels 4). Returns false when it is not a PNG image libpng can read.
bool read_png(const std::string& path, int channels, DecodedPng& image);
