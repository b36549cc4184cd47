// The BMFont descriptor in its text variant: one line per record, "key=value"
// fields separated by spaces, names in double quotes.
#pragma once

#include "gkf/export/bmfont_descriptor.h"

#include <cstddef>
#include <string>

// Engines read the text variant a line at a time into a buffer of 256 bytes,
// and one of them crashes on a longer line: every line, its newline
// included, stays within this many bytes.
constexpr std::size_t bmfont_text_longest_line = 255;

// Whether `name` can stand in the text variant as a quoted name (the page's
// file name or the face): no double quote, no '=', no control character
// (0x00 to 0x1F, and DEL, 0x7F). The text layout quotes names without
// escapes, and its readers split each line at the '=' signs and at spaces
// outside quotes: a quote would end the name early, a control character
// (a newline above all) would break the line, and an '=' makes readers take
// the text before it for another field's name. Bytes from 0x80 up may stand
// (UTF-8, or the bytes of a file name as they are).
bool is_bmfont_name(const std::string& name);

// `name` without the bytes is_bmfont_name refuses.
std::string bmfont_name_part(const std::string& name);

// Empty when the page file `name` can stand in the text variant exactly;
// otherwise why not ("the page name NAME cannot hold ..."): a byte
// is_bmfont_name refuses, or a name too long for its line.
std::string bmfont_text_page_name_problem(const std::string& name);

// The descriptor in the text variant: lines "info", "common", one "page" line
// per page, "chars count=N" and one "char" line a character, then, when
// there are kerning pairs, "kernings count=N" and one "kerning" line a pair.
// Names go out as their bytes. The face loses the bytes is_bmfont_name
// refuses and is cut, at a whole character, to keep its line within
// bmfont_text_longest_line; the pages must satisfy
// bmfont_text_page_name_problem.
std::string bmfont_text(const BmfontDescriptor& descriptor);
