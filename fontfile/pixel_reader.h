// Reading pixels out of SDL surfaces.
#pragma once

#include <SDL.h>

#include <cstdint>

// The value of the pixel at column x, row y, assembled least significant byte
// first from a surface of 1 to 4 bytes per pixel; 0 for any other pixel size.
// No bounds check and no lock: see pixel_address. On the atlas the low 8 bits
// are the red component, which is the grey level.
Uint32 get_pixel(const SDL_Surface* surface, int x, int y);

// Fills `plane` with the low 8 bits of get_pixel for the top `rows` rows of
// the surface, row by row from the top and each from left to right:
// rows × surface->w bytes. `rows` must not exceed the surface's height.
void read_pixel_plane(const SDL_Surface* surface, int rows, std::uint8_t* plane);
