// Writing the .gkf font file from the open font and its rendered atlas.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <string>

// Writes the font file at `path` (its layout: gkf(5)): the header from
// point_size and the font's style and metrics, the width of every character
// of the set as TTF_SizeText measures it, and the atlas's grey levels (the low
// byte of each pixel) run-length encoded. `atlas` is the surface render_atlas
// made for the same ext_charset. The header and width table are complete
// before the file is opened; the atlas is read only once it is open.
//
// Metrics that do not fit their byte are clamped to its range (sizes to
// 0..255, the descent to −128..127), and `metrics_clamped` is then set to
// true; otherwise it is false.
//
// The file replaces whatever stands at `path` whole (see OutputFile), and
// never the file at `input_path` (the font read), whatever name reaches it.
// Returns true when it did. Returns false when the file cannot be created or
// its path is refused (see OutputFile::open), a buffer cannot be allocated,
// or a write, flush, close or the final rename fails; the path then holds
// what it held before. Prints nothing.
bool write_font_file(const SDL_Surface* atlas, TTF_Font* font, std::int32_t point_size,
                     const std::string& path, const std::string& input_path, bool ext_charset,
                     bool& metrics_clamped);
