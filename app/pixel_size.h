// The pixel size at which a point size opens the font.
#pragma once

// (4 × point_size − 1) / 3, truncated: 12 points open the font at 15 pixels,
// 150 at 199. The rule is the font file's (fontfile/point_size.h), since
// readers of the file derive the same size from its point size. Valid for the
// point sizes the command line accepts, 1 to 150.
int pixel_size_for_points(int point_size);
