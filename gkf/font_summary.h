// Describing a decoded font file in words: the parts that info prints and
// that other commands reuse.
#pragma once

#include "fontfile/font_file_reader.h"

#include <string>

// "basic" or "extended".
std::string character_set_name(const glyphkiln::FontFileContents& font);

// The style bits as words, "bold italic underline" in that order, or
// "normal" when none is set.
std::string style_names(const glyphkiln::FontFileContents& font);

// The texture's pixel count divided by the run data's length, how many times
// smaller the runs are than the plain grey levels.
double compression_ratio(const glyphkiln::FontFileContents& font);

// A character as people read it in a list: the character itself for a
// visible one (codes 33 to 126, and 161 to 255 but 173, as UTF-8), "U+0020"
// and the like for a space, a control character or a soft hyphen.
std::string character_label(int code);
