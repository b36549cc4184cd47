// Writing grey levels as a PNG image, through libpng.
#pragma once

#include <cstdint>
#include <string>

enum class PngPixels {
    grey,              // 8-bit greyscale: each level as it is
    white_with_alpha,  // 8-bit RGBA: white, each level as the alpha
};

// Writes the width × height grey levels at `levels` (row by row from the
// top) as a PNG image at `path`, creating the file or replacing it. Returns
// true when the whole image reached the file; otherwise returns false with
// `error` saying why, and leaves no incomplete file behind.
bool write_png(const std::string& path, int width, int height, const std::uint8_t* levels,
               PngPixels pixels, std::string& error);
