// Choosing a BMFont variant's rules and writer.
#include "gkf/export/bmfont_formats.h"

#include "gkf/export/bmfont_binary.h"
#include "gkf/export/bmfont_json.h"
#include "gkf/export/bmfont_text.h"
#include "gkf/export/bmfont_xml.h"

namespace {

// One row per variant: its exact command-line name, its enum value, its page-name check and its
// writer.
struct FormatEntry {
    const char* name;
    BmfontFormat format;
    std::string (*page_name_problem)(const std::string& name);
    std::string (*document)(const BmfontDescriptor& descriptor);
};

// The binary variant holds any name: a file name has no 0 byte.
std::string no_problem(const std::string& /*name*/)
{
    // An empty text means the name is accepted.
    return "";
}

// bmfont_format_names is a separate literal, so it has to be edited alongside these rows.
constexpr FormatEntry formats[] = {
    {"text", BmfontFormat::text, bmfont_text_page_name_problem, bmfont_text},
    {"xml", BmfontFormat::xml, bmfont_xml_page_name_problem, bmfont_xml},
    {"binary", BmfontFormat::binary, no_problem, bmfont_binary},
    {"json", BmfontFormat::json, bmfont_json_page_name_problem, bmfont_json},
};

// A linear search. Every enum value has a row, so the fall back to the text row happens only for a
// value outside the enum.
const FormatEntry& entry(BmfontFormat format)
{
    for (const FormatEntry& candidate : formats) {
        if (candidate.format == format) {
            return candidate;
        }
    }
    return formats[0];
}

}  // namespace

const char* const bmfont_format_names = "text, xml, binary and json";

// The match is case-sensitive: "JSON" is refused and `format` is left unchanged.
bool bmfont_format_named(const std::string& name, BmfontFormat& format)
{
    for (const FormatEntry& candidate : formats) {
        if (name == candidate.name) {
            format = candidate.format;
            return true;
        }
    }
    return false;
}

std::string bmfont_page_name_problem(BmfontFormat format, const std::string& name)
{
    // Both dispatchers go through `entry`, so a format's check and its writer always come from the
    // same row.
    return entry(format).page_name_problem(name);
}

std::string bmfont_document(BmfontFormat format, const BmfontDescriptor& descriptor)
{
    return entry(format).document(descriptor);
}
