// The pixel size a point size opens the font at.
#include "app/pixel_size.h"

#include <gtest/gtest.h>

namespace {

// Four thirds of the point size with the product truncated, where the four
// thirds are the double just below 4/3: a multiple of 3 points gets one pixel
// less than four thirds of it. In integers, (4 × points − 1) / 3.
TEST(PixelSize, IsFourThirdsOfThePointsTruncatedFromJustBelow)
{
    const struct {
        int points;
        int pixels;
    } known[] = {
        {1, 1},   {2, 2},   {3, 3},    // 3 × 4/3 would be 4
        {4, 5},   {6, 7},   {10, 13},
        {12, 15},                      // not 16
        {13, 17}, {72, 95}, {149, 198},
        {150, 199},                    // not 200
    };
    for (const auto& size : known) {
        EXPECT_EQ(pixel_size_for_points(size.points), size.pixels) << size.points << " points";
    }
    for (int points = 1; points <= 150; ++points) {
        EXPECT_EQ(pixel_size_for_points(points), (4 * points - 1) / 3) << points << " points";
    }
}

}  // namespace
