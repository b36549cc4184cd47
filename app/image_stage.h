// The image stage: the atlas saved as a BMP image.
#pragma once

#include <SDL.h>

#include <string>

// Saves `atlas` through SDL as a 24-bit BMP image at `path`, creating the file
// or replacing what was there.
//
// Returns true only when the whole image reached the file. SDL's file streams
// do not report a failing close, so the file's final size is checked as well.
// On false, a regular file left incomplete at `path` has been removed (see
// discard_incomplete_file); nothing else is touched. Prints nothing.
bool save_atlas_image(SDL_Surface* atlas, const std::string& path);
