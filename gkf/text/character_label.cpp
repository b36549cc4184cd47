// Character labels.
#include "gkf/text/character_label.h"

#include "gkf/text/lenient_utf8.h"

#include <cstdio>

namespace {

constexpr int soft_hyphen = 0xAD;

}  // namespace

std::string character_label(int code)
{
    const bool visible_ascii = code >= 33 && code <= 126;
    const bool visible_latin1 = code >= 161 && code <= 255 && code != soft_hyphen;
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
