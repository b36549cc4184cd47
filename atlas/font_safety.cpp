// The checks a font must pass before SDL_ttf renders it.
#include "atlas/font_safety.h"

bool font_can_be_rendered(TTF_Font* font)
{
    return TTF_FontHeight(font) > 0;
}
