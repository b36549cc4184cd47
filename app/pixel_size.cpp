// Point size to pixel size.
#include "app/pixel_size.h"

#include "fontfile/point_size.h"

int pixel_size_for_points(int point_size)
{
    return opened_pixel_size(point_size);
}
