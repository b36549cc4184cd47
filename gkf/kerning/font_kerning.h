// The kerning pairs of a source font for a font file made from it: what the
// export writes beside the glyphs, and what gkf's text rendering moves the pen
// by.
#pragma once

#include "fontfile/font_file_reader.h"
#include "gkf/kerning/kerning_pairs.h"

#include <string>
#include <vector>

// The kerning of the TrueType or OpenType font at `font_path` between the
// characters of `file`, the font file read from `file_path`, at the file's
// pixel size, (4 × point size − 1) / 3.
//
// First the font must prove to be the file's: opened as glyphkiln opened it
// (see open_source_font), it must give every value the file stores of its
// font (see first_stored_difference). Then every ordered pair of the file's
// characters that the font maps, as glyphkiln's font library draws them
// (SDL_ttf and HarfBuzz map the character to the same glyph), is shaped as
// two-character text (see kerning_units); codes from 128 up are their Latin-1
// characters. Its kerning in pixels, rounded as font_units_to_pixels rounds
// (halves away from zero), is the pair's amount, and pairs of amount 0 are
// left out. The file's style changes no amount: bold and italic are drawn by
// the font library from the same outlines, not chosen from other faces.
//
// Returns true with `pairs` sorted by first code, then second. Returns false
// with `error` as one line, and `pairs` empty, when
// - the font cannot be opened: "<font_path>: <why>", in SDL_ttf's words;
// - it is not the file's: "<font_path> is not the font of <file_path>:
//   ascent 14 in the file, 15 in the font", naming the first value that differs;
// - HarfBuzz cannot read its tables: "<font_path>: <why>".
// Starts SDL_ttf for its own use, never SDL's video; prints nothing.
bool font_kerning_pairs(const std::string& font_path, const std::string& file_path,
                        const glyphkiln::FontFileContents& file, std::vector<KerningPair>& pairs,
                        std::string& error);
