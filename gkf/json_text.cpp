// JSON string quoting.
#include "gkf/json_text.h"

#include <cstdio>

std::string json_quoted(const std::string& text)
{
    std::string quoted = "\"";
    for (const char character : text) {
        const unsigned char byte = static_cast<unsigned char>(character);
        if (character == '"' || character == '\\') {
            quoted += '\\';
            quoted += character;
        } else if (byte < 0x20) {
            char escape[8];
            static_cast<void>(std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(byte)));
            quoted += escape;
        } else {
            quoted += character;
        }
    }
    return quoted + "\"";
}
