// Whole-or-nothing output files: a temporary file in the output's folder,
// renamed over the output once it is complete.
#include "files/output_file.h"

#include "files/interrupt_cleanup.h"
#include "files/path_names.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <vector>

namespace {

// Empty when whatever stands at `path` may be replaced; otherwise why not.
std::string why_not_replaceable(const std::string& path)
{
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) {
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
    // /dev/stdout and its kind lead into /proc: a process's own descriptors.
    std::array<char, PATH_MAX> target{};
    const ssize_t length = readlink(path.c_str(), target.data(), target.size() - 1);
    const bool into_proc = length > 0 && std::strncmp(target.data(), "/proc/", 6) == 0;
    struct stat led_to {};
    if (!into_proc && (stat(path.c_str(), &led_to) != 0 || S_ISREG(led_to.st_mode))) {
        return "";   // dangling, or a link to a file: the link is replaced
    }
    return "it is a link to a folder, device, pipe or socket, not to a file";
}

bool named_files_only = false;

// Unnamed temporary files need /proc to be given a name when they are done.
bool unnamed_files_can_be_linked()
{
    static const bool available = access("/proc/self/fd", X_OK) == 0;
    return available && !named_files_only;
}

// 0666 less the umask: the mode open() gives a new file.
mode_t new_file_mode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

// The name pattern of the hidden temporary file beside `path`, ending in
// the six characters to vary. The output's name is cut so that the whole
// stays within a file name's limit.
std::string temporary_pattern(const std::string& path)
{
    constexpr std::size_t longest_kept_name = 200;
    const std::string name = last_path_component(path).substr(0, longest_kept_name);
    return containing_folder(path) + "/." + name + ".XXXXXX";
}

// Replaces the trailing XXXXXX of `pattern` with random letters and digits.
bool randomise_pattern(std::string& pattern)
{
    static constexpr char alphabet[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::array<unsigned char, 6> random{};
    if (getrandom(random.data(), random.size(), 0) != static_cast<ssize_t>(random.size())) {
        return false;
    }
    const std::size_t start = pattern.size() - random.size();
    for (std::size_t index = 0; index < random.size(); ++index) {
        pattern[start + index] = alphabet[random[index] % (sizeof alphabet - 1)];
    }
    return true;
}

void ignore_file_size_signal()
{
    static const bool ignored = std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
    static_cast<void>(ignored);
}

}  // namespace

void use_named_temporary_files(bool named)
{
    named_files_only = named;
}

OutputFile::~OutputFile()
{
    discard();
}

bool OutputFile::open(const std::string& path)
{
    ignore_file_size_signal();
    discard();
    path_ = path;
    failed_ = false;
    sealed_ = false;
    error_.clear();

    const std::string refusal = why_not_replaceable(path);
    if (!refusal.empty()) {
        return fail(refusal);
    }

    int descriptor = -1;
    if (unnamed_files_can_be_linked()) {
        descriptor = ::open(containing_folder(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    }
    if (descriptor < 0) {
        // Some filesystems refuse unnamed files: a named one, removed on an
        // interruption from the moment it exists.
        std::string pattern = temporary_pattern(path);
        const InterruptsDeferred deferred;
        descriptor = mkostemp(pattern.data(), O_CLOEXEC);
        if (descriptor < 0) {
            return fail(errno);
        }
        temporary_path_ = pattern;
        interrupt_handle_ = remove_on_interrupt(temporary_path_);
        if (interrupt_handle_ < 0 || fchmod(descriptor, new_file_mode()) != 0) {
            const int error_number = interrupt_handle_ < 0 ? ENAMETOOLONG : errno;
            ::close(descriptor);
            discard();
            return fail(error_number);
        }
    }
    stream_ = fdopen(descriptor, "wb");
    if (stream_ == nullptr) {
        const int error_number = errno;
        ::close(descriptor);
        discard();
        return fail(error_number);
    }
    return true;
}

bool OutputFile::write(const void* data, std::size_t size)
{
    if (failed_ || stream_ == nullptr) {
        return false;
    }
    if (std::fwrite(data, 1, size, stream_) != size) {
        return fail(errno);
    }
    return true;
}

long long OutputFile::flushed_size()
{
    struct stat status {};
    if (failed_ || stream_ == nullptr) {
        return -1;
    }
    if (std::fflush(stream_) != 0) {
        fail(errno);
        return -1;
    }
    if (fstat(fileno(stream_), &status) != 0) {
        return -1;
    }
    return static_cast<long long>(status.st_size);
}

bool OutputFile::seal()
{
    if (stream_ == nullptr || sealed_) {
        return sealed_;
    }
    if (failed_) {
        discard();
        return false;
    }
    if (std::fflush(stream_) != 0 || std::ferror(stream_) != 0) {
        // A library writing through stream() may have failed earlier; the
        // flush then usually fails again with the same reason.
        const int error_number = errno != 0 ? errno : EIO;
        discard();
        return fail(error_number);
    }
    if (temporary_path_.empty()) {
        // The unnamed file gets a name beside the output: it must exist as a
        // name for rename() to move it, and it vanishes if we stop before.
        const InterruptsDeferred deferred;
        const std::string descriptor_path = "/proc/self/fd/" + std::to_string(fileno(stream_));
        std::string name = temporary_pattern(path_);
        int attempts = 0;
        int linked = -1;
        do {
            if (!randomise_pattern(name)) {
                break;
            }
            linked = linkat(AT_FDCWD, descriptor_path.c_str(), AT_FDCWD, name.c_str(),
                            AT_SYMLINK_FOLLOW);
        } while (linked != 0 && errno == EEXIST && ++attempts < 100);
        if (linked != 0) {
            const int error_number = errno;
            discard();
            return fail(error_number);
        }
        temporary_path_ = name;
        interrupt_handle_ = remove_on_interrupt(temporary_path_);
        if (interrupt_handle_ < 0) {
            discard();
            return fail(ENAMETOOLONG);
        }
    }
    // A close can still fail (a deferred write error): then the file is not whole.
    const int closed = std::fclose(stream_);
    const int error_number = errno;
    stream_ = nullptr;
    if (closed != 0) {
        discard();
        return fail(error_number);
    }
    sealed_ = true;
    return true;
}

bool OutputFile::commit()
{
    if (!sealed_) {
        if (error_.empty()) {
            error_ = "the file was not written";
        }
        return false;
    }
    const InterruptsDeferred deferred;
    if (std::rename(temporary_path_.c_str(), path_.c_str()) != 0) {
        const int error_number = errno;
        discard();
        return fail(error_number);
    }
    forget_on_interrupt(interrupt_handle_);
    interrupt_handle_ = -1;
    temporary_path_.clear();
    sealed_ = false;
    return true;
}

bool OutputFile::fail(int error_number)
{
    return fail(std::string(std::strerror(error_number)));
}

bool OutputFile::fail(const std::string& reason)
{
    if (!failed_) {
        error_ = reason;
    }
    failed_ = true;
    return false;
}

void OutputFile::discard()
{
    if (stream_ != nullptr) {
        // The file goes whatever the close says.
        static_cast<void>(std::fclose(stream_));
        stream_ = nullptr;
    }
    if (!temporary_path_.empty()) {
        unlink(temporary_path_.c_str());
        temporary_path_.clear();
    }
    forget_on_interrupt(interrupt_handle_);
    interrupt_handle_ = -1;
    sealed_ = false;
}
