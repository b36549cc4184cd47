// Pixel reading.
#include "fontfile/pixel_reader.h"

#include "atlas/pixel_address.h"

#include <cstring>

Uint32 get_pixel(const SDL_Surface* surface, int x, int y)
{
    const Uint8* const pixel = pixel_address(surface, x, y);
    const int byte_count = surface->format->BytesPerPixel;
    if (byte_count < 1 || byte_count > 4) {
        return 0;
    }
    Uint32 value = 0;
    for (int index = byte_count - 1; index >= 0; --index) {
        value = (value << 8) | pixel[index];
    }
    return value;
}

void read_pixel_plane(const SDL_Surface* surface, int rows, std::uint8_t* plane)
{
    const int width = surface->w;
    const int byte_count = surface->format->BytesPerPixel;
    const std::size_t row_length = static_cast<std::size_t>(width);
    // Pixels are least significant byte first, so the low 8 bits of get_pixel
    // are each pixel's first byte: a strided copy, row by row.
    for (int y = 0; y < rows; ++y) {
        std::uint8_t* const destination = plane + static_cast<std::size_t>(y) * row_length;
        const Uint8* const source = pixel_address(surface, 0, y);
        switch (byte_count) {
        case 1:
            std::memcpy(destination, source, row_length);
            break;
        case 2:
            for (int x = 0; x < width; ++x) {
                destination[x] = source[2 * x];
            }
            break;
        case 3:
            for (int x = 0; x < width; ++x) {
                destination[x] = source[3 * x];
            }
            break;
        case 4:
            for (int x = 0; x < width; ++x) {
                destination[x] = source[4 * x];
            }
            break;
        default:
            std::memset(destination, 0, row_length);
            break;
        }
    }
}
