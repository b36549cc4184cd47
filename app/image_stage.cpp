// Saving the atlas as a BMP image, and checking that it arrived whole.
#include "app/image_stage.h"

#include "files/output_file.h"

#include <sys/stat.h>

namespace {

// File header and info header of an uncompressed BMP without palette.
constexpr long bmp_headers_size = 14 + 40;

// SDL writes 24 bits per pixel, each row padded to a multiple of 4 bytes.
long expected_bmp_size(const SDL_Surface* atlas)
{
    const long row_bytes = (static_cast<long>(atlas->w) * 3 + 3) / 4 * 4;
    return bmp_headers_size + row_bytes * atlas->h;
}

bool is_regular_file_of_size(const std::string& path, long size)
{
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_size == size;
}

}  // namespace

bool save_atlas_image(SDL_Surface* atlas, const std::string& path)
{
    SDL_RWops* stream = SDL_RWFromFile(path.c_str(), "wb");
    if (stream == nullptr) {
        return false;
    }
    // The save closes the stream (last argument 1), on every path.
    const bool saved = SDL_SaveBMP_RW(atlas, stream, 1) == 0;
    if (saved && is_regular_file_of_size(path, expected_bmp_size(atlas))) {
        return true;
    }
    discard_incomplete_file(path);
    return false;
}
