// Judging what stands at an output's path, following links step by step.
#include "files/replaceable_paths.h"

#include "files/descriptor.h"
#include "files/path_names.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstring>

namespace {

// Where a chain of links ends.
enum class LinkEnd { dangling, regular_file, other, into_proc };

bool on_proc(int descriptor)
{
    struct statfs filesystem {};
    return fstatfs(descriptor, &filesystem) == 0 && filesystem.f_type == PROC_SUPER_MAGIC;
}

// Follows the link `name` in `folder` to its end. Each target's folder part
// is opened from the folder of the link that names it (the system follows
// any links among those folders), and its last component looked at without
// following it, until it is no link.
LinkEnd follow_link(int folder, std::string name)
{
    constexpr int most_links = 40;
    Descriptor link_folder;   // the folder of the link looked at, once not `folder`
    int from = folder;
    for (int step = 0; step < most_links; ++step) {
        std::array<char, PATH_MAX> text{};
        const ssize_t length = readlinkat(from, name.c_str(), text.data(), text.size() - 1);
        if (length <= 0) {
            return LinkEnd::dangling;
        }
        const std::string target(text.data(), static_cast<std::size_t>(length));
        Descriptor target_folder(openat(from, containing_folder(target).c_str(),
                                        O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (target_folder.get() < 0) {
            return LinkEnd::dangling;
        }
        if (on_proc(target_folder.get())) {
            return LinkEnd::into_proc;
        }
        name = last_path_component(target);
        if (name.empty() || name == "." || name == "..") {
            return LinkEnd::other;   // a folder, as its folder part opened as one
        }
        struct stat status {};
        if (fstatat(target_folder.get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            return LinkEnd::dangling;
        }
        if (!S_ISLNK(status.st_mode)) {
            return S_ISREG(status.st_mode) ? LinkEnd::regular_file : LinkEnd::other;
        }
        link_folder.reset(target_folder.release());
        from = link_folder.get();
    }
    return LinkEnd::dangling;
}

bool is_an_input(int folder, const std::string& name, const std::vector<std::string>& input_paths)
{
    struct stat output {};
    if (fstatat(folder, name.c_str(), &output, 0) != 0) {
        return false;
    }
    return std::any_of(input_paths.begin(), input_paths.end(), [&output](const std::string& path) {
        struct stat input {};
        return stat(path.c_str(), &input) == 0 && output.st_dev == input.st_dev &&
               output.st_ino == input.st_ino;
    });
}

}  // namespace

std::string why_not_replaceable(int folder, const std::string& name,
                                const std::vector<std::string>& input_paths)
{
    const std::string looked_at = name.empty() ? "." : name;
    if (is_an_input(folder, looked_at, input_paths)) {
        return "it is the input file";
    }
    struct stat status {};
    if (fstatat(folder, looked_at.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        // Nothing there is fine; any other trouble (a file where a folder
        // should be, a name too long) comes back when the file is created.
        return "";
    }
    if (S_ISDIR(status.st_mode)) {
        return std::strerror(EISDIR);
    }
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) {
        return "it is a device, not a file";
    }
    if (!S_ISLNK(status.st_mode)) {
        return "";   // a regular file, a FIFO or a socket
    }
    switch (follow_link(folder, looked_at)) {
    case LinkEnd::dangling:
    case LinkEnd::regular_file:
        return "";   // the link is replaced
    case LinkEnd::into_proc:
        return "it is a link into /proc";
    case LinkEnd::other:
        break;
    }
    return "it is a link to a folder, device, pipe or socket, not to a file";
}
