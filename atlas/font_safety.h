// Fonts that SDL_ttf can open but not measure or render safely, and glyphs
// too large to be worth rendering.
#pragma once

#include "atlas/character_measure.h"

#include <SDL_ttf.h>

// The largest side, in pixels, of a glyph image SDL_ttf is asked to make, and
// of the glyph outline it rasterises (and keeps in its glyph cache) to make
// it. A run opens fonts at 199 pixels at most, where this is five times the
// size, so no real font comes near it; a crafted font's metrics or outlines
// can ask for images of hundreds of millions of pixels, each one allocated
// and cleared, and kept.
constexpr int largest_glyph_image_side = 1024;

// True when SDL_ttf can measure and render `font`: its height (TTF_FontHeight,
// ascent − descent + 1 as SDL_ttf computes it from the font's own metrics) is
// positive and at most largest_glyph_image_side. A crafted font whose ascent
// lies below its descent makes that height zero or negative; SDL_ttf then
// divides by it when slanting italics, and sizes glyph images by it, so that
// rendering writes outside them. Checks only what the font reports, never the
// glyphs; call it before setting the style or measuring anything.
bool font_can_be_rendered(TTF_Font* font);

// True when the character `code` of `font`, of `size` as measure_character
// gives it (the size of the image SDL_ttf renders it into), has no side of
// that image nor of its outline's box above largest_glyph_image_side. A
// character whose box SDL_ttf cannot give is left to the rendering to refuse.
bool glyph_can_be_rendered(TTF_Font* font, int code, CharacterSize size);
