// put_pixel on every pixel size, and the grid over the smallest and largest atlas.
#include "atlas/atlas.h"
#include "atlas/grid.h"
#include "fontfile/pixel_reader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Makes a 5 × 3 surface whose masks are all zero, so SDL chooses the layout for the given depth.
// If creation fails, the handle is empty, and each caller asserts on that before using it.
SurfaceHandle surface_of_depth(int bits_per_pixel)
{
    return SurfaceHandle(SDL_CreateRGBSurface(SDL_SWSURFACE, 5, 3, bits_per_pixel, 0, 0, 0, 0));
}

// Finds pixel (x, y) by skipping y rows of pitch bytes, then x pixels of BytesPerPixel bytes.
// Pitch can be wider than the visible row, so the row step must use it.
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
    // Each row holds the bytes expected at pixel (3, 2) after writing 0x11223344: the lowest bytes
    // first. For example, 16 bits keeps 0x44 and then 0x33, and 0x2211 is dropped.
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
        // Every other byte must still be zero, including row padding. This relies on a freshly
        // created surface reading as all zero bytes.
        const Uint8* all = static_cast<const Uint8*>(surface->pixels);
        const std::ptrdiff_t written = pixel_bytes(surface.get(), 3, 2) - all;
        for (std::ptrdiff_t offset = 0; offset < surface->h * surface->pitch; ++offset) {
            if (offset < written || offset >= written + static_cast<std::ptrdiff_t>(size)) {
                ASSERT_EQ(all[offset], 0) << depth.bits_per_pixel << " bits, byte " << offset;
            }
        }
        // Reading back must give only the stored low bytes. At 24 bits the mask (1 << 24) - 1
        // leaves 0x223344. At 32 bits a shift by 32 would be out of range for a 32-bit unsigned,
        // so the full mask is written out instead.
        EXPECT_EQ(get_pixel(surface.get(), 3, 2),
                  0x11223344u & (size == 4 ? 0xFFFFFFFFu : (1u << (8 * size)) - 1))
            << depth.bits_per_pixel << " bits";
    }
}

// Every pixel on a line is yellow and every other one keeps what was there:
// lines every `step` pixels from 0, none closing the right or bottom edge.
TEST(Grid, LinesStartEveryCellAndNothingElseChanges)
{
    const struct {
        int texture_size;
        CharacterSet set;
        int step;
        int vertical_lines;
        int horizontal_lines;   // the basic set's atlas is half as tall
    } cases[] = {
        {128, CharacterSet::basic, 8, 16, 8},          // lines at 0 to 120 and 0 to 56
        {2048, CharacterSet::extended, 128, 16, 16},   // at 0 to 1920 both ways
    };
    for (const auto& tested : cases) {
        SCOPED_TRACE(testing::Message() << "texture size " << tested.texture_size);
        const SurfaceHandle atlas = create_atlas_surface(tested.texture_size, tested.set);
        ASSERT_TRUE(atlas);
        // Fills every byte, padding too, with 0x40. Untouched pixels then differ from both zero
        // and the yellow that lines are drawn in.
        std::memset(atlas->pixels, 0x40, static_cast<std::size_t>(atlas->h * atlas->pitch));
        draw_grid(atlas.get());

        int vertical_lines = 0;
        int horizontal_lines = 0;
        // Counts line positions alongside the check. A row counts as a horizontal line when y is a
        // multiple of step, and vertical lines are counted on row 0 only, so each is counted once.
        // At 128 the atlas is 64 rows tall, which gives 8 rows out of 64 / 8.
        for (int y = 0; y < atlas->h; ++y) {
            horizontal_lines += y % tested.step == 0;
            for (int x = 0; x < atlas->w; ++x) {
                vertical_lines += y == 0 && x % tested.step == 0;
                const Uint8* pixel = pixel_bytes(atlas.get(), x, y);
                // A pixel on either line must read 255, 255, 0 in its first three bytes. Any other
                // pixel must keep 0x40 in all three.
                const bool on_a_line = x % tested.step == 0 || y % tested.step == 0;
                const std::vector<int> expected =
                    on_a_line ? std::vector<int>{255, 255, 0} : std::vector<int>{0x40, 0x40, 0x40};
                ASSERT_EQ(std::vector<int>({pixel[0], pixel[1], pixel[2]}), expected)
                    << "at " << x << ", " << y;
            }
        }
        EXPECT_EQ(vertical_lines, tested.vertical_lines);
        EXPECT_EQ(horizontal_lines, tested.horizontal_lines);
    }
}

}  // namespace
