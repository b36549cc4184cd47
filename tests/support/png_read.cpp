// PNG decoding for tests, with libpng's simplified interface.
#include "tests/support/png_read.h"

#include <png.h>

#include <cstring>

bool read_png(const std::string& path, int channels, DecodedPng& image)
{
    png_image png;
    // The simplified libpng interface needs a zeroed struct with its version set before
    // begin_read.
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) {
        return false;
    }
    // The file's own format is recorded before it is overwritten with the requested output format.
    image.file_has_alpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    // Any channel count other than 1 gives RGBA.
    png.format = channels == 1 ? PNG_FORMAT_GRAY : PNG_FORMAT_RGBA;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.channels = channels;
    // PNG_IMAGE_SIZE follows the format just set; for example, a 10 × 4 RGBA image needs 160
    // bytes.
    image.pixels.assign(PNG_IMAGE_SIZE(png), 0);
    // A row stride of 0 means rows are packed tightly, from the top.
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
        png_image_free(&png);
        return false;
    }
    return true;
}
