// The BMFont descriptor as JSON, in the layout of the load-bmfont family of
// JavaScript readers.
#pragma once

#include "gkf/export/bmfont_descriptor.h"

#include <string>

// Empty when the page file `name` can stand in JSON exactly; otherwise why
// not. JSON escapes any character, but its text is UTF-8: a name that is not
// well-formed UTF-8 would be written as another file's name.
std::string bmfont_json_page_name_problem(const std::string& name);

// The descriptor as JSON: "pages" (the file names), "chars", "info",
// "common" and "kernings" (empty when there are no pairs), with the text
// variant's field names; padding and spacing are lists of numbers. The face
// is written as utf8_text gives it (see lenient_utf8.h): a byte that is not
// UTF-8 stands for its Latin-1 character, so the JSON is always valid; the
// pages must satisfy bmfont_json_page_name_problem.
std::string bmfont_json(const BmfontDescriptor& descriptor);
