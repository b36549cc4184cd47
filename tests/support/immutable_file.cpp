// The immutable flag, through the ioctl chattr uses.
#include "tests/support/immutable_file.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace {

// Sets or clears the flag; empty on success, else why not.
std::string set_immutable(const std::string& path, bool immutable)
{
    // Opening read-only is enough for both flag ioctls.
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return std::strerror(errno);
    }
    int flags = 0;
    std::string why;
    // The current flags are read first so that every other attribute bit is written back
    // unchanged.
    if (ioctl(descriptor, FS_IOC_GETFLAGS, &flags) != 0) {
        why = std::strerror(errno);
    } else {
        flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        if (ioctl(descriptor, FS_IOC_SETFLAGS, &flags) != 0) {
            why = std::strerror(errno);
        }
    }
    // The descriptor is closed on every path after a successful open. Any error has already been
    // kept in `why`.
    close(descriptor);
    return why;
}

}  // namespace

ImmutableFile::ImmutableFile(std::string path)
    : path_(std::move(path)), why_(set_immutable(path_, true)), made_(why_.empty())
{
    if (!made_) {
        // The reason gets a prefix naming the file, for the skip message.
        why_ = "cannot make " + path_ + " immutable (chattr +i): " + why_;
    }
}

ImmutableFile::~ImmutableFile()
{
    // The flag is cleared only if this object set it. A failure to clear it is ignored.
    if (made_) {
        set_immutable(path_, false);
    }
}
