// put_pixel on every pixel size, and the grid over the smallest and largest atlas.
#include "atlas/atlas.h"
#include "atlas/grid.h"
#include "fontfile/pixel_reader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

SurfaceHandle surface_of_depth(int bits_per_pixel)
{
    return SurfaceHandle(SDL_CreateRGBSurface(SDL_SWSURFACE, 5, 3, bits_per_pixel, 0, 0, 0, 0));
}

const Uint8* pixel_bytes(const SDL_Surface* surface, int x, int y)
{
    return static_cast<const Uint8*>(surface->pixels) + y * surface->pitch +
           x * surface->format->BytesPerPixel;
}

TEST(PutPixel, StoresTheValueLeastSignificantByteFirstAndNothingAround)
{
    struct DepthCase {
        int bits_per_pixel;
        std::vector<Uint8> stored;
    };
    const DepthCase cases[] = {
        {8, {0x44}},
        {16, {0x44, 0x33}},
        {24, {0x44, 0x33, 0x22}},
        {32, {0x44, 0x33, 0x22, 0x11}},
    };
    for (const DepthCase& depth : cases) {
        const SurfaceHandle surface = surface_of_depth(depth.bits_per_pixel);
        ASSERT_TRUE(surface);
        put_pixel(surface.get(), 3, 2, 0x11223344);
        const std::size_t size = depth.stored.size();
        EXPECT_EQ(std::memcmp(pixel_bytes(surface.get(), 3, 2), depth.stored.data(), size), 0)
            << depth.bits_per_pixel << " bits";
        const Uint8* all = static_cast<const Uint8*>(surface->pixels);
        const std::ptrdiff_t written = pixel_bytes(surface.get(), 3, 2) - all;
        for (std::ptrdiff_t offset = 0; offset < surface->h * surface->pitch; ++offset) {
            if (offset < written || offset >= written + static_cast<std::ptrdiff_t>(size)) {
                ASSERT_EQ(all[offset], 0) << depth.bits_per_pixel << " bits, byte " << offset;
            }
        }
        EXPECT_EQ(get_pixel(surface.get(), 3, 2),
                  0x11223344u & (size == 4 ? 0xFFFFFFFFu : (1u << (8 * size)) - 1))
            << depth.bits_per_pixel << " bits";
    }
}

// Every pixel on a cell boundary is yellow; every other one keeps what was there.
void expect_grid(int texture_size, CharacterSet set)
{
    const SurfaceHandle atlas = create_atlas_surface(texture_size, set);
    ASSERT_TRUE(atlas);
    std::memset(atlas->pixels, 0x40, static_cast<std::size_t>(atlas->h * atlas->pitch));
    draw_grid(atlas.get());

    const int step = texture_size / 16;
    int vertical_lines = 0;
    int horizontal_lines = 0;
    for (int y = 0; y < atlas->h; ++y) {
        horizontal_lines += y % step == 0;
        for (int x = 0; x < atlas->w; ++x) {
            vertical_lines += y == 0 && x % step == 0;
            const Uint8* pixel = pixel_bytes(atlas.get(), x, y);
            if (x % step == 0 || y % step == 0) {
                ASSERT_EQ(pixel[0], 255) << x << ", " << y;
                ASSERT_EQ(pixel[1], 255) << x << ", " << y;
                ASSERT_EQ(pixel[2], 0) << x << ", " << y;
            } else {
                ASSERT_EQ(pixel[0], 0x40) << x << ", " << y;
                ASSERT_EQ(pixel[1], 0x40) << x << ", " << y;
                ASSERT_EQ(pixel[2], 0x40) << x << ", " << y;
            }
        }
    }
    EXPECT_EQ(vertical_lines, 16);
    EXPECT_EQ(horizontal_lines, atlas->h / step);
}

TEST(Grid, SmallestAtlasHasLinesEveryEightPixelsAndNoClosingLine)
{
    expect_grid(128, CharacterSet::basic);   // 16 vertical, 8 horizontal lines; (127, 63) untouched
}

TEST(Grid, LargestAtlasHasLinesEvery128Pixels)
{
    expect_grid(2048, CharacterSet::extended);   // up to 1920 in both directions
}

}  // namespace
