// The character codes of a command-line text, and names written back as UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The code points of `text` read as UTF-8. A byte that does not begin a
// well-formed sequence (a stray continuation byte, a truncated or overlong
// sequence, an encoded UTF-16 surrogate or a code past U+10FFFF) stands for
// itself, as its Latin-1 character, so that text in either encoding reaches
// the extended set's codes 128 to 255. Every code returned is a Unicode scalar
// value, so the codes can always be written back as well-formed UTF-8.
std::vector<int> text_codes(const std::string& text);

// The bytes of a name (a file name, a face) as UTF-8 text, read as
// text_codes reads them: well-formed UTF-8 stays as it is, and any other byte
// stands for its Latin-1 character. So every byte becomes a character and
// nothing is dropped: "caf\xE9" (Latin-1) and "caf\xC3\xA9" (UTF-8) both give
// "café". The result is always well-formed UTF-8.
std::string utf8_text(const std::string& bytes);

// Whether `bytes` are well-formed UTF-8 as they are, so that utf8_text
// returns them unchanged.
bool is_utf8(const std::string& bytes);

// The length of the longest beginning of `bytes` of at most `limit` bytes
// that cuts no well-formed UTF-8 sequence in two, so that a name shortened
// to it keeps whole characters (any other byte counts as one character).
std::size_t whole_characters_within(const std::string& bytes, std::size_t limit);
