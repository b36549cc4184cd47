// Describing command-line arguments in test output.
#include "tests/support/command_case.h"

#include <algorithm>
#include <cstdio>

namespace {

// Shortens and escapes arguments for failure messages: escaped makes control bytes visible, and
// describe_argument shows a short argument whole, or a long one as its first byte or first 16
// bytes plus its length.
constexpr std::size_t longest_argument_shown = 32;
constexpr std::size_t start_shown = 16;

std::string escaped(const std::string& text)
{
    std::string shown;
    for (const char byte : text) {
        const auto code = static_cast<unsigned char>(byte);
        if (byte == '\n') {
            shown += "\\n";
        } else if (byte == '\t') {
            shown += "\\t";
        } else if (code < 0x20 || code == 0x7F) {
            char hex[5];
            // Four characters and the terminator fit exactly, e.g. byte 1 becomes \x01.
            std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned>(code));
            shown += hex;
        } else {
            shown += byte;
        }
    }
    return shown;
}

}  // namespace

std::string describe_argument(const std::string& argument)
{
    if (argument.size() <= longest_argument_shown) {
        return escaped(argument);
    }
    const std::string size = std::to_string(argument.size());
    // A long run of one byte shows as its count and that byte, e.g. 5000 × '\n'.
    if (std::all_of(argument.begin(), argument.end(),
                    [&argument](char byte) { return byte == argument.front(); })) {
        return size + " × '" + escaped(argument.substr(0, 1)) + "'";
    }
    return escaped(argument.substr(0, start_shown)) + "… (" + size + " bytes)";
}

std::string describe_arguments(const std::vector<std::string>& arguments)
{
    // An empty list gets words, not an empty string, so the message never looks blank.
    if (arguments.empty()) {
        return "no arguments";
    }
    std::string shown;
    for (const std::string& argument : arguments) {
        shown += '[' + describe_argument(argument) + ']';
    }
    return shown;
}
