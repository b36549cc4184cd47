// The checks a font and its glyphs must pass before SDL_ttf renders them.
#include "atlas/font_safety.h"

bool font_can_be_rendered(TTF_Font* font)
{
    const int height = TTF_FontHeight(font);
    return height > 0 && height <= largest_glyph_image_side;
}

bool glyph_can_be_rendered(TTF_Font* font, int code, CharacterSize size)
{
    if (size.width > largest_glyph_image_side || size.height > largest_glyph_image_side) {
        return false;
    }
    // The outline's box: SDL_ttf rasterises the whole outline, however little
    // of it lands in the image.
    int min_x = 0;
    int max_x = 0;
    int min_y = 0;
    int max_y = 0;
    int advance = 0;
    if (TTF_GlyphMetrics(font, static_cast<Uint16>(code), &min_x, &max_x, &min_y, &max_y,
                         &advance) != 0) {
        return true;
    }
    return max_x - min_x <= largest_glyph_image_side && max_y - min_y <= largest_glyph_image_side;
}
