// A source font opened with SDL_ttf exactly as glyphkiln opened it to make a
// font file, and measured as that file stores it.
#pragma once

#include "atlas/libraries.h"
#include "fontfile/font_file_reader.h"

#include <string>

// Opens the font at `font_path` as glyphkiln opened it to make `file`: at the
// pixel size of the file's point size (opened_pixel_size), refused when it
// fails glyphkiln's safety check (font_can_be_rendered), with the file's
// style set. SDL_ttf must be started (TtfLibrary); SDL need not be.
//
// Returns false, with `error` holding the reason and `font` empty, when
// SDL_ttf cannot open it (SDL_ttf's own words, such as "Couldn't load font
// file") or glyphkiln would refuse it.
bool open_source_font(const std::string& font_path, const glyphkiln::FontFileContents& file,
                      FontHandle& font, std::string& error);

// The values a font file made from `font` (opened by open_source_font for
// `file`) would store of it: height, ascent, descent, line skip and the width
// of each of `file`'s characters, clamped as the writer clamps them
// (stored_measures). Only those fields of the result are set.
glyphkiln::FontFileContents measure_as_stored(TTF_Font* font,
                                              const glyphkiln::FontFileContents& file);
