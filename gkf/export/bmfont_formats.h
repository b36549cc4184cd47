// The four variants of the BMFont descriptor, chosen by name.
#pragma once

#include "gkf/export/bmfont_descriptor.h"

#include <string>

enum class BmfontFormat { text, xml, binary, json };

// The format named `name` ("text", "xml", "binary" or "json", exactly).
// Returns false, leaving `format` alone, for any other name.
bool bmfont_format_named(const std::string& name, BmfontFormat& format);

// The names, for messages: "text, xml, binary and json".
extern const char* const bmfont_format_names;

// Empty when the page file `name` can stand in a descriptor of `format`
// exactly; otherwise why not, as "the page name NAME ...". Engines open the
// file the descriptor names, so a page name is never changed to fit.
std::string bmfont_page_name_problem(BmfontFormat format, const std::string& name);

// `descriptor` written in `format`: text (bmfont_text.h), XML
// (bmfont_xml.h), binary (bmfont_binary.h) or JSON (bmfont_json.h).
std::string bmfont_document(BmfontFormat format, const BmfontDescriptor& descriptor);
