// Grid overlay.
#include "atlas/grid.h"

#include "atlas/pixel_address.h"
#include "fontfile/cell_geometry.h"

void put_pixel(SDL_Surface* surface, int x, int y, Uint32 value)
{
    Uint8* const pixel = pixel_address(surface, x, y);
    const int byte_count = surface->format->BytesPerPixel;
    if (byte_count < 1 || byte_count > 4) {
        return;
    }
    for (int index = 0; index < byte_count; ++index) {
        pixel[index] = static_cast<Uint8>(value >> (8 * index));
    }
}

void draw_grid(SDL_Surface* atlas)
{
    const int step = atlas->w / cells_per_row;
    const Uint32 yellow = SDL_MapRGB(atlas->format, 255, 255, 0);
    // Row by row; a row on a cell boundary is a whole line, any other row only
    // crosses the vertical lines.
    for (int y = 0; y < atlas->h; ++y) {
        const int x_step = y % step == 0 ? 1 : step;
        for (int x = 0; x < atlas->w; x += x_step) {
            put_pixel(atlas, x, y, yellow);
        }
    }
}
