// Things that can stand at an output path so that writing it fails, even for
// root (for whom permission bits never do).
#pragma once

#include <string>
#include <vector>

struct PathBlocker {
    const char* name;
    void (*block)(const std::string& path);
};

// A directory; a symbolic link to /dev/full; a dangling link into a missing folder.
const std::vector<PathBlocker>& output_path_blockers();

// True when a regular file (not a link, directory or device) stands at `path`.
bool regular_file_at(const std::string& path);
