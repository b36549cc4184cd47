// The image stage: the atlas saved as a BMP image.
#pragma once

#include <SDL.h>

#include <string>

// Saves `atlas` through SDL as a 24-bit BMP image that replaces whatever
// stands at `path` (see OutputFile for what may stand there), never the file
// at `input_path` (the font read), whatever name reaches it.
//
// Returns true only when the whole image reached the file and replaced the
// path. SDL does not report every failing write, so the written file's size
// is checked as well. On false the path holds what it held before. Prints
// nothing.
bool save_atlas_image(SDL_Surface* atlas, const std::string& path, const std::string& input_path);
