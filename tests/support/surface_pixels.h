// Reading colours out of SDL surfaces in tests, whatever their pixel format.
#pragma once

#include <SDL.h>

#include <cstring>

struct Rgb {
    Uint8 r;
    Uint8 g;
    Uint8 b;
    bool operator==(const Rgb& other) const
    {
        return r == other.r && g == other.g && b == other.b;
    }
};

inline Rgb surface_rgb(const SDL_Surface* surface, int x, int y)
{
    const Uint8* pixel = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch +
                         x * surface->format->BytesPerPixel;
    Uint32 value = 0;
    std::memcpy(&value, pixel, surface->format->BytesPerPixel);
    Rgb colour{};
    SDL_GetRGB(value, surface->format, &colour.r, &colour.g, &colour.b);
    return colour;
}
