// A character code as people read it in a list of characters.
#pragma once

#include <string>

// The character itself for a visible one: codes 33 to 126, and 161 to 255
// but 173 (their Latin-1 characters, as UTF-8). Otherwise "U+" and the code
// in four hexadecimal digits: for the space (U+0020), DEL and the control
// characters 128 to 159, the no-break space (U+00A0) and the soft hyphen
// (U+00AD), which would be blank, or invisible, in a list.
std::string character_label(int code);
