// Text as a JSON string literal.
#pragma once

#include <string>

// `text` in double quotes, with quotes, backslashes and control characters
// escaped. Bytes from 0x80 up pass through unchanged, so UTF-8 stays UTF-8.
std::string json_quoted(const std::string& text);
