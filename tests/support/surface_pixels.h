// Reading colours out of SDL surfaces in tests, whatever their pixel format.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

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

// Whether `plane` holds the red channel of the whole 24-bit atlas, row by row
// from the top: what a font file's runs must expand to.
inline ::testing::AssertionResult plane_is_atlas_red(const std::vector<std::uint8_t>& plane,
                                                     const SDL_Surface* atlas)
{
    if (plane.size() != static_cast<std::size_t>(atlas->w * atlas->h)) {
        return ::testing::AssertionFailure() << plane.size() << " levels for a " << atlas->w
                                             << " x " << atlas->h << " atlas";
    }
    for (int y = 0; y < atlas->h; ++y) {
        const Uint8* row = static_cast<const Uint8*>(atlas->pixels) + y * atlas->pitch;
        for (int x = 0; x < atlas->w; ++x) {
            if (plane[static_cast<std::size_t>(y * atlas->w + x)] != row[3 * x]) {
                return ::testing::AssertionFailure() << "pixel " << x << ", " << y << " differs";
            }
        }
    }
    return ::testing::AssertionSuccess();
}
