// Path names.
#include "files/path_names.h"

namespace {

// Where the last component of `path` begins.
std::string::size_type last_component_start(const std::string& path)
{
    // rfind finds the last "/", and the component begins one past it; "a/b" gives 2.
    const std::string::size_type separator = path.rfind('/');
    return separator == std::string::npos ? 0 : separator + 1;
}

}  // namespace

std::string last_path_component(const std::string& path)
{
    return path.substr(last_component_start(path));
}

std::string containing_folder(const std::string& path)
{
    const std::string::size_type start = last_component_start(path);
    // A start of 0 means the path has no "/", so the file lies in the current folder.
    if (start == 0) {
        return ".";
    }
    // A start of 1 means the only "/" leads the path, so the folder is the root;
    // "x/fonts.old/arial.ttf" has start 12 and keeps the 11 characters before that "/".
    return start == 1 ? "/" : path.substr(0, start - 1);
}

std::string path_without_extension(const std::string& path)
{
    const std::string::size_type dot = path.rfind('.');
    // Comparing with the component's start rejects a dot in a folder ("fonts.old/arial": dot 5,
    // start 10) and a leading dot ("dir/.hidden": dot 4, start 4).
    if (dot == std::string::npos || dot <= last_component_start(path)) {
        return path;
    }
    return path.substr(0, dot);
}
