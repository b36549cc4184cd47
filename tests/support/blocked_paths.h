// Things that can stand at an output path so that writing it fails, even for
// root (for whom permission bits never do).
#pragma once

#include "tests/support/files.h"   // regular_file_at, to see what is left there

#include <string>
#include <vector>

struct PathBlocker {
    const char* name;
    void (*block)(const std::string& path);
};

// A directory; a symbolic link to /dev/full; a dangling link into a missing folder.
const std::vector<PathBlocker>& output_path_blockers();
