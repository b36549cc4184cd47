// Where a character's glyph lies in a decoded texture. The box is placed by
// the same rule the atlas renderer used, so the two cannot drift apart.
#include "fontfile/font_file_reader.h"

#include "fontfile/cell_geometry.h"

#include <algorithm>

namespace glyphkiln {

bool glyph_placement(const FontFileContents& font, int code, GlyphPlacement& placement)
{
    if (code < font.first_code || code > font.last_code) {
        return false;
    }
    const int advance = font.widths[static_cast<std::size_t>(code - font.first_code)];
    const GlyphOrigin box = centred_glyph_origin(code, font.texture_size, advance, font.height);

    const int left = std::max(box.x, 0);
    const int top = std::max(box.y, 0);
    const int right = std::min(box.x + advance, font.texture_size);
    const int bottom = std::min(box.y + font.height, font.texture_height);

    placement = GlyphPlacement{};
    placement.advance = advance;
    if (left < right && top < bottom) {
        placement.x = left;
        placement.y = top;
        placement.width = right - left;
        placement.height = bottom - top;
        placement.offset_x = left - box.x;
        placement.offset_y = top - box.y;
    }
    return true;
}

}  // namespace glyphkiln
