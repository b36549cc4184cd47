// Point size to pixel size.
#include "app/pixel_size.h"

// Integer arithmetic on purpose: rounding the product to a double would make
// it whole for every multiple of 3 and give one pixel more.
int pixel_size_for_points(int point_size)
{
    return (4 * point_size - 1) / 3;
}
