// Fonts that SDL_ttf can open but not measure or render safely.
#pragma once

#include <SDL_ttf.h>

// True when SDL_ttf can measure and render `font`: its height
// (TTF_FontHeight, ascent − descent + 1 as SDL_ttf computes it from the
// font's own metrics) is positive. A crafted font whose ascent lies below
// its descent makes that height zero or negative; SDL_ttf then divides by
// it when slanting italics, and sizes glyph images by it, so that rendering
// writes outside them. Checks only what the font reports, never the glyphs;
// call it before setting the style or measuring anything.
bool font_can_be_rendered(TTF_Font* font);
