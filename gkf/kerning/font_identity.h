// Whether a source font is the font a font file was made from, judged by what
// the file stores of its font. Pure.
#pragma once

#include "fontfile/font_file_reader.h"

#include <string>

// The first value that `file` stores of its font and `font` does not share,
// in the order the file stores them: height, ascent, descent, line skip, then
// each character's width, first code first. `font` holds the values the file
// would store of the source font (see measure_as_stored), for the same
// characters. Returns the difference in words, as "ascent 14 in the file, 15
// in the font" or "width of code 65: 9 in the file, 10 in the font", or an
// empty string when every value agrees.
//
// Honest limit: fonts that share every one of these values at the file's
// size and style pass, although they may differ in their outlines and their
// kerning; at small sizes the vertical metrics alone seldom tell fonts apart,
// which is why the widths are compared too.
std::string first_stored_difference(const glyphkiln::FontFileContents& file,
                                    const glyphkiln::FontFileContents& font);
