// The pixel size a point size opens the font at.
#include "app/pixel_size.h"

#include <gtest/gtest.h>

namespace {

// Four thirds of the point size with the product truncated, where the four
// thirds are the double just below 4/3: a multiple of 3 points gets one pixel
// less than four thirds of it. Worked by hand: 4 points are 5.33 pixels, 5;
// 12 points exactly 16 by the fraction, but 15; 149 points 198.67, 198.
TEST(PixelSize, IsFourThirdsOfThePointsTruncatedFromJustBelow)
{
    const struct {
        int points;
        int pixels;
    } known[] = {
        {1, 1},   {2, 2},   {3, 3},    // 3 × 4/3 would be 4
        {4, 5},   {5, 6},   {6, 7},    // not 8
        {10, 13}, {11, 14},
        {12, 15},                      // not 16
        {13, 17}, {72, 95}, {100, 133},
        {149, 198},
        {150, 199},                    // not 200
    };
    for (const auto& size : known) {
        EXPECT_EQ(pixel_size_for_points(size.points), size.pixels) << size.points << " points";
    }
}

}  // namespace
