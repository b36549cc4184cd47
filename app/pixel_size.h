// The pixel size at which a point size opens the font.
#pragma once

// (4 × point_size − 1) / 3, truncated: the exact product of the point size and
// the double nearest 4/3 (which lies just below 4/3), truncated toward zero.
// So 12 points open the font at 15 pixels, not 16; 150 at 199. Valid for the
// point sizes the command line accepts, 1 to 150.
int pixel_size_for_points(int point_size);
