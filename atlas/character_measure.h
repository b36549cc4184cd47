// The size SDL_ttf gives one character of the font.
#pragma once

#include <SDL_ttf.h>

struct CharacterSize {
    int width;
    int height;
};

// Measures the one-character text of `code` with TTF_SizeText: the extent of
// the image that rendering it would produce (advance by line height), not the
// bounds of the glyph's ink. When SDL_ttf cannot measure it, returns 0 × 0,
// so that such a character contributes no width and is placed at its cell's
// centre.
CharacterSize measure_character(TTF_Font* font, int code);
