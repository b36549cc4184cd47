// get_pixel on every pixel size, and the pixel plane read from an atlas.
#include "atlas/atlas.h"
#include "fontfile/pixel_reader.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(GetPixel, AssemblesTheBytesLeastSignificantFirst)
{
    struct DepthCase {
        int bits_per_pixel;
        Uint32 expected;
    };
    const DepthCase cases[] = {{8, 0x10}, {16, 0x2010}, {24, 0x302010}, {32, 0x40302010}};
    for (const DepthCase& depth : cases) {
        const SurfaceHandle surface(
            SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 2, depth.bits_per_pixel, 0, 0, 0, 0));
        ASSERT_TRUE(surface);
        Uint8* pixel = static_cast<Uint8*>(surface->pixels) + surface->pitch +
                       2 * surface->format->BytesPerPixel;
        const Uint8 memory_order[] = {0x10, 0x20, 0x30, 0x40};
        for (int index = 0; index < surface->format->BytesPerPixel; ++index) {
            pixel[index] = memory_order[index];
        }
        EXPECT_EQ(get_pixel(surface.get(), 2, 1), depth.expected) << depth.bits_per_pixel << " bits";
        EXPECT_EQ(get_pixel(surface.get(), 1, 1), 0u);
    }
}

// The plane holds the low byte of get_pixel for each pixel, row by row, even
// where the rows of the surface are padded. The surface is wider than two
// blocks of sixteen pixels, which are read at once when all their bytes are
// equal, and the fills put changes at every offset inside a block, including
// on bytes that are not a pixel's first.
TEST(PixelPlane, IsTheLowByteOfEveryPixelInRowOrder)
{
    struct FillCase {
        const char* name;
        int stripe;  // bytes of each level before the next; 1: every byte differs
    };
    const FillCase fills[] = {{"every byte differs", 1}, {"stripes of 13 bytes", 13},
                              {"stripes of 50 bytes", 50}, {"stripes of 200 bytes", 200}};
    constexpr int width = 37;
    for (const FillCase& fill : fills) {
        for (const int bits_per_pixel : {8, 16, 24, 32}) {
            const SurfaceHandle surface(
                SDL_CreateRGBSurface(SDL_SWSURFACE, width, 5, bits_per_pixel, 0, 0, 0, 0));
            ASSERT_TRUE(surface);
            Uint8* bytes = static_cast<Uint8*>(surface->pixels);
            for (int offset = 0; offset < surface->h * surface->pitch; ++offset) {
                bytes[offset] = static_cast<Uint8>((offset / fill.stripe) * 7 + 3);
            }
            std::vector<std::uint8_t> plane(width * 4, 0xEE);
            read_pixel_plane(surface.get(), 4, plane.data());
            for (int y = 0; y < 4; ++y) {
                for (int x = 0; x < width; ++x) {
                    ASSERT_EQ(plane[static_cast<std::size_t>(y * width + x)],
                              static_cast<std::uint8_t>(get_pixel(surface.get(), x, y)))
                        << fill.name << ", " << bits_per_pixel << " bits at " << x << ", " << y;
                }
            }
        }
    }
}

}  // namespace
