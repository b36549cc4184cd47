// The pixel size rule and output base names.
#include "app/output_name.h"
#include "app/pixel_size.h"

#include <gtest/gtest.h>

namespace {

// Checks every point size from 1 to 150. The constant is the double nearest 4/3, which lies just
// below it. So 12 points give 15.99…, truncated to 15.
TEST(PixelSize, IsTheTruncatedExactProductWithTheDoubleNearestFourThirds)
{
    // A long double's 64-bit significand holds point_size × 1.3333333333333333
    // (a 53-bit constant) without rounding, so this is the exact product.
    const long double four_thirds = 1.3333333333333333;
    for (int points = 1; points <= 150; ++points) {
        const long double exact = static_cast<long double>(points) * four_thirds;
        EXPECT_EQ(pixel_size_for_points(points), static_cast<int>(exact)) << points << " points";
    }
}

TEST(PixelSize, KnownValues)
{
    // Multiples of 3 land one pixel short: 3 gives 3 and 150 gives 199, not 200.
    const int cases[][2] = {{1, 1},   {3, 3},   {4, 5},   {6, 7},    {10, 13},
                            {12, 15}, {13, 17}, {72, 95}, {150, 199}};
    for (const auto& known : cases) {
        EXPECT_EQ(pixel_size_for_points(known[0]), known[1]) << known[0] << " points";
    }
}

// Only the last component loses its extension, whatever its case. Dots in folder names stay, and a
// leading dot starts a hidden name, not an extension. "font." loses its bare dot, and a trailing
// slash is left as it is.
TEST(OutputBaseName, OnlyTheLastComponentsExtensionIsDropped)
{
    const char* const cases[][2] = {
        {"verdana.ttf", "verdana"},
        {"a.b.ttf", "a.b"},
        {"myfont", "myfont"},
        {"fonts.old/arial", "fonts.old/arial"},
        {"fonts.old/arial.ttf", "fonts.old/arial"},
        {"./arial", "./arial"},
        {"../fonts/arial.TTF", "../fonts/arial"},
        {"dir/.hidden", "dir/.hidden"},
        {".hidden", ".hidden"},
        {"dir/.hidden.ttf", "dir/.hidden"},
        {"/usr/share/fonts/DejaVuSans.ttf", "/usr/share/fonts/DejaVuSans"},
        {"font.", "font"},
        {"dir/", "dir/"},
    };
    for (const auto& known : cases) {
        EXPECT_EQ(output_base_name(known[0]), known[1]) << known[0];
    }
}

}  // namespace
