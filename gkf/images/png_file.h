// Writing grey levels as a PNG image, through libpng.
#pragma once

#include <cstdint>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

enum class PngPixels {
    grey,              // 8-bit greyscale: each level as it is
    white_with_alpha,  // 8-bit RGBA: white, each level as the alpha
};

// An encoded PNG image.
struct EncodedPng {
    std::unique_ptr<std::uint8_t[]> bytes;
    std::size_t size = 0;
};

// Encodes the width × height grey levels at `levels` (row by row from the
// top) as a PNG image into `encoded`. Returns false with `error` saying why
// when libpng cannot encode it or memory runs out.
bool encode_png(int width, int height, const std::uint8_t* levels, PngPixels pixels,
                EncodedPng& encoded, std::string& error);

// encode_png, then the encoded image written whole at `path` by
// write_output_file (never over one of `input_paths`, the files the command
// reads). Returns false with `error` saying why when either fails; the path
// then keeps what it held.
bool write_png(const std::string& path, int width, int height, const std::uint8_t* levels,
               PngPixels pixels, const std::vector<std::string>& input_paths, std::string& error);
