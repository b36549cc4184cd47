// Names and figures for a decoded font file.
#include "gkf/font_summary.h"

#include "gkf/text/lenient_utf8.h"

#include "fontfile/font_file_format.h"

#include <cstdio>

std::string character_set_name(const glyphkiln::FontFileContents& font)
{
    return font.character_set == static_cast<int>(CharacterSet::extended) ? "extended" : "basic";
}

std::string style_names(const glyphkiln::FontFileContents& font)
{
    std::string names;
    const auto add = [&names](const char* name) {
        names += names.empty() ? name : std::string(" ") + name;
    };
    if ((font.style & glyphkiln::style_bold) != 0) {
        add("bold");
    }
    if ((font.style & glyphkiln::style_italic) != 0) {
        add("italic");
    }
    if ((font.style & glyphkiln::style_underline) != 0) {
        add("underline");
    }
    return names.empty() ? "normal" : names;
}

double compression_ratio(const glyphkiln::FontFileContents& font)
{
    // A valid file holds at least one pair, so the length is never 0.
    return static_cast<double>(font.pixels.size()) / static_cast<double>(font.data_length);
}

std::string character_label(int code)
{
    const bool visible_ascii = code >= 33 && code <= 126;
    const bool visible_latin1 = code >= 161 && code <= 255 && code != 173;
    if (visible_ascii) {
        return std::string(1, static_cast<char>(code));
    }
    if (visible_latin1) {
        // A lone byte from 0x80 up is read as its Latin-1 character.
        return utf8_text(std::string(1, static_cast<char>(code)));
    }
    char label[16];
    static_cast<void>(std::snprintf(label, sizeof label, "U+%04X", static_cast<unsigned>(code)));
    return label;
}
