// Character measurement through SDL_ttf.
#include "atlas/character_measure.h"

#include "atlas/one_character_text.h"

CharacterSize measure_character(TTF_Font* font, int code)
{
    int width = 0;
    int height = 0;
    // A nonzero result from TTF_SizeText means failure, and then width and height are ignored,
    // whatever SDL_ttf left in them.
    if (TTF_SizeText(font, one_character_text(code).c_str(), &width, &height) != 0) {
        return CharacterSize{0, 0};
    }
    return CharacterSize{width, height};
}
