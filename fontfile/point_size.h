// What a font file's point size means in pixels. glyphkiln opens the font at
// this size, so every metric, width and glyph in the file is measured at it;
// the file stores only the point size, and a reader that needs the pixel size
// (the BMFont export's `size`) derives it by this same rule. Pure.
#pragma once

// (4 × point_size − 1) / 3, truncated: the exact product of the point size and
// the double nearest 4/3 (which lies just below 4/3), truncated toward zero.
// So 12 points open the font at 15 pixels, not 16; 150 at 199. Integer
// arithmetic on purpose: rounding the product to a double would make it whole
// for every multiple of 3 and give one pixel more. Valid for the point sizes
// glyphkiln accepts, 1 to 150 (and for any byte a file can hold).
constexpr int opened_pixel_size(int point_size)
{
    return (4 * point_size - 1) / 3;
}
