// The cell grid drawn over the atlas for inspection in the BMP image.
#pragma once

#include <SDL.h>

// Stores `value`, a pixel value in the surface's own format, at column x,
// row y of a surface of 1 to 4 bytes per pixel (the low 8, 16 or 24 bits when
// the pixel is smaller; nothing for any other pixel size). No bounds check and
// no lock: see pixel_address.
void put_pixel(SDL_Surface* surface, int x, int y, Uint32 value);

// Draws one-pixel yellow lines (red 255, green 255, blue 0) over the whole
// atlas at every multiple of the cell size, width / 16, in both directions:
// each line is the first column or row of a cell, drawn over any glyph there.
// There is no closing line on the right or bottom edge. The surface must be at
// least 16 pixels wide.
void draw_grid(SDL_Surface* atlas);
