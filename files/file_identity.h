// Whether two paths name one and the same file.
#pragma once

#include <string>

// True when `first` and `second` both lead (through any symbolic links) to
// one existing file: the same device and inode, as with a hard link or two
// spellings of one path. False when either does not exist. Checked at the
// moment of the call.
bool names_same_file(const std::string& first, const std::string& second);
