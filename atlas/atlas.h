// The glyph atlas: one 24-bit surface holding every character of the set,
// each rendered white on black and centred in its cell of a 16-column grid.
#pragma once

#include "fontfile/character_set.h"
#include "atlas/surface_handle.h"

#include <SDL.h>
#include <SDL_ttf.h>

// Creates an empty (all black) atlas: texture_size wide, atlas_height() high,
// 24 bits per pixel with red in the first byte of each pixel, then green, then
// blue. Returns null when SDL cannot create the surface; prints nothing.
SurfaceHandle create_atlas_surface(int texture_size, CharacterSet set);

// Renders codes 32..127 (or 32..255 with ext_charset) with `font` in white,
// antialiased or, with `solid`, without antialiasing, and blits each glyph at
// glyph_rect() into a new atlas. SDL clips whatever falls outside the atlas;
// glyphs larger than a cell overlap their neighbours, later codes on top.
// A character SDL_ttf cannot render is skipped silently, and so is one whose
// image or outline would be larger than largest_glyph_image_side a side
// (font_safety.h), which only a crafted font asks for.
//
// Returns the atlas, owned by the caller. When the surface cannot be created,
// prints "Error creating texture surface" and returns null.
SurfaceHandle render_atlas(TTF_Font* font, int texture_size, bool solid, bool ext_charset);

// The destination of one character's glyph image: its measured box (see
// measure_character) centred in the cell of `code`. x and y may be negative,
// or reach past the atlas; the blit clips.
SDL_Rect glyph_rect(TTF_Font* font, int code, int texture_size);
