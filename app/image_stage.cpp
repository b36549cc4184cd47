// Saving the atlas as a BMP image, and checking that it arrived whole.
#include "app/image_stage.h"

#include "files/output_file.h"

namespace {

// File header and info header of an uncompressed BMP without palette.
constexpr long long bmp_headers_size = 14 + 40;

// SDL writes 24 bits per pixel, each row padded to a multiple of 4 bytes.
long long expected_bmp_size(const SDL_Surface* atlas)
{
    const long long row_bytes = (static_cast<long long>(atlas->w) * 3 + 3) / 4 * 4;
    return bmp_headers_size + row_bytes * atlas->h;
}

}  // namespace

bool save_atlas_image(SDL_Surface* atlas, const std::string& path, const std::string& input_path)
{
    OutputFile file;
    if (!file.open(path, {input_path})) {
        return false;
    }
    // The stream stays the OutputFile's (autoclose 0); the save frees the
    // SDL_RWops itself (last argument 1).
    SDL_RWops* stream = SDL_RWFromFP(file.stream(), 0);
    if (stream == nullptr) {
        return false;
    }
    const bool saved = SDL_SaveBMP_RW(atlas, stream, 1) == 0;
    return saved && file.flushed_size() == expected_bmp_size(atlas) && file.finish();
}
