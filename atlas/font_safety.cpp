// The checks a font and its glyphs must pass before SDL_ttf renders them.
#include "atlas/font_safety.h"

bool font_can_be_rendered(TTF_Font* font)
{
    const int height = TTF_FontHeight(font);
    return height > 0 && height <= largest_glyph_image_side;
}

bool glyph_image_fits(CharacterSize size)
{
    return size.width <= largest_glyph_image_side && size.height <= largest_glyph_image_side;
}
