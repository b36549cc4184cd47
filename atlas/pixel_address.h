// Where a pixel lives in an SDL surface's memory.
#pragma once

#include <SDL.h>

#include <cstddef>

// The first byte of the pixel at column x, row y: y × pitch + x × BytesPerPixel
// bytes from the start of the surface's pixels. No bounds check, no lock: the
// caller passes coordinates inside a software surface. A pixel of several bytes
// is stored least significant byte first.
inline Uint8* pixel_address(const SDL_Surface* surface, int x, int y)
{
    return static_cast<Uint8*>(surface->pixels) +
           static_cast<std::ptrdiff_t>(y) * surface->pitch +
           static_cast<std::ptrdiff_t>(x) * surface->format->BytesPerPixel;
}
