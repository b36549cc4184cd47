// The character codes of a command-line text.
#pragma once

#include <string>
#include <vector>

// The code points of `text` read as UTF-8. A byte that does not begin a
// well-formed sequence (a stray continuation byte, a truncated or overlong
// sequence) stands for itself, as its Latin-1 character, so that text in
// either encoding reaches the extended set's codes 128 to 255.
std::vector<int> text_codes(const std::string& text);
