// Whole-or-nothing output files: a temporary file in the output's folder,
// renamed over the output once it is complete.
#include "files/output_file.h"

#include "files/interrupt_cleanup.h"
#include "files/path_names.h"
#include "files/replaceable_paths.h"
#include "files/temporary_names.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

bool basic_operations_only = false;

// Unnamed temporary files need /proc to be given a name when they are done.
bool unnamed_files_can_be_linked()
{
    static const bool available = access("/proc/self/fd", X_OK) == 0;
    return available && !basic_operations_only;
}

void ignore_file_size_signal()
{
    static const bool ignored = std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
    static_cast<void>(ignored);
}

// A new, empty file of ours at `name` in `folder`, or -1 with errno set when
// the name is taken or the file cannot be made.
int create_exclusively(int folder, const std::string& name)
{
    return ::openat(folder, name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
}

// True when the filesystem refused RENAME_EXCHANGE itself, rather than the
// names it was given.
bool exchange_unsupported(int error_number)
{
    return error_number == EINVAL || error_number == ENOSYS || error_number == EOPNOTSUPP;
}

}  // namespace

void use_basic_file_operations(bool basic)
{
    basic_operations_only = basic;
}

OutputFile::~OutputFile()
{
    drop_previous();
    discard();
}

bool OutputFile::open(const std::string& path, const std::vector<std::string>& input_paths)
{
    ignore_file_size_signal();
    drop_previous();
    discard();
    failed_ = false;
    sealed_ = false;
    error_.clear();

    // A longer path is no path to the system; the folder's descriptor would
    // reach a file there all the same.
    if (path.size() >= PATH_MAX) {
        return fail(ENAMETOOLONG);
    }
    folder_.reset(::open(containing_folder(path).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (folder_.get() < 0) {
        return fail(errno);
    }
    name_ = last_path_component(path);
    const std::string refusal = why_not_replaceable(folder_.get(), name_, input_paths);
    if (!refusal.empty()) {
        return fail(refusal);
    }

    int descriptor = -1;
    if (unnamed_files_can_be_linked()) {
        descriptor = ::openat(folder_.get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    }
    if (descriptor < 0) {
        // Some filesystems refuse unnamed files: a named one, removed on an
        // interruption from the moment it exists.
        const int folder = folder_.get();
        descriptor = create_hidden_temporary(
            folder, name_, [folder](const std::string& name) { return create_exclusively(folder, name); },
            temporary_name_, interrupt_handle_);
        if (descriptor < 0) {
            return fail(errno);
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
    struct stat status {};
    if (std::fflush(stream_) != 0 || std::ferror(stream_) != 0 ||
        fstat(fileno(stream_), &status) != 0) {
        // A library writing through stream() may have failed earlier; the
        // flush then usually fails again with the same reason.
        const int error_number = errno != 0 ? errno : EIO;
        discard();
        return fail(error_number);
    }
    device_ = status.st_dev;
    inode_ = status.st_ino;
    if (temporary_name_.empty()) {
        // The unnamed file gets a name beside the output: it must exist as a
        // name for the rename to move it, and it vanishes if we stop before.
        const std::string descriptor_path = "/proc/self/fd/" + std::to_string(fileno(stream_));
        const int folder = folder_.get();
        const int linked = create_hidden_temporary(
            folder, name_,
            [&descriptor_path, folder](const std::string& name) {
                return linkat(AT_FDCWD, descriptor_path.c_str(), folder, name.c_str(),
                              AT_SYMLINK_FOLLOW);
            },
            temporary_name_, interrupt_handle_);
        if (linked < 0) {
            const int error_number = errno;
            discard();
            return fail(error_number);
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
    if (renameat(folder_.get(), temporary_name_.c_str(), folder_.get(), name_.c_str()) != 0) {
        const int error_number = errno;
        discard();
        return fail(error_number);
    }
    forget_on_interrupt(interrupt_handle_);
    interrupt_handle_ = -1;
    temporary_name_.clear();
    sealed_ = false;
    return true;
}

bool OutputFile::commit_keeping_previous()
{
    drop_previous();
    if (!sealed_) {
        return commit();
    }
    const InterruptsDeferred deferred;
    struct stat status {};
    if (fstatat(folder_.get(), name_.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
        S_ISDIR(status.st_mode)) {
        // Nothing to keep; or a folder, over which the rename fails as it should.
        if (!commit()) {
            return false;
        }
        previous_ = Previous::nothing_there;
        return true;
    }
    if (!basic_operations_only) {
        if (renameat2(folder_.get(), temporary_name_.c_str(), folder_.get(), name_.c_str(),
                      RENAME_EXCHANGE) == 0) {
            // The temporary name holds the previous file now, still to be
            // removed should an interruption come.
            previous_name_ = temporary_name_;
            previous_handle_ = interrupt_handle_;
            previous_ = Previous::kept;
            temporary_name_.clear();
            interrupt_handle_ = -1;
            sealed_ = false;
            return true;
        }
        if (!exchange_unsupported(errno)) {
            const int error_number = errno;
            discard();
            return fail(error_number);
        }
    }
    if (!move_previous_aside()) {
        return false;
    }
    if (!commit()) {
        restore_previous();
        return false;
    }
    return true;
}

bool OutputFile::move_previous_aside()
{
    // A hidden name of our own first, so that the move replaces nothing of
    // anyone else's.
    const int folder = folder_.get();
    const int placeholder = create_hidden_temporary(
        folder, name_, [folder](const std::string& name) { return create_exclusively(folder, name); },
        previous_name_, previous_handle_);
    if (placeholder < 0) {
        const int error_number = errno;
        discard();
        return fail(error_number);
    }
    ::close(placeholder);
    if (renameat(folder, name_.c_str(), folder, previous_name_.c_str()) != 0) {
        const int error_number = errno;
        unlinkat(folder, previous_name_.c_str(), 0);
        forget_on_interrupt(previous_handle_);
        previous_handle_ = -1;
        previous_name_.clear();
        discard();
        return fail(error_number);
    }
    previous_ = Previous::kept;
    return true;
}

bool OutputFile::restore_previous()
{
    const InterruptsDeferred deferred;
    bool restored = true;
    if (previous_ == Previous::kept) {
        restored = renameat(folder_.get(), previous_name_.c_str(), folder_.get(), name_.c_str()) == 0;
        // Put back, or left under its hidden name rather than lost.
        forget_on_interrupt(previous_handle_);
    } else if (previous_ == Previous::nothing_there) {
        struct stat status {};
        if (fstatat(folder_.get(), name_.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            status.st_dev == device_ && status.st_ino == inode_) {
            restored = unlinkat(folder_.get(), name_.c_str(), 0) == 0;
        }
    }
    previous_ = Previous::none;
    previous_name_.clear();
    previous_handle_ = -1;
    return restored;
}

void OutputFile::drop_previous()
{
    if (previous_ == Previous::kept) {
        unlinkat(folder_.get(), previous_name_.c_str(), 0);
        forget_on_interrupt(previous_handle_);
    }
    previous_ = Previous::none;
    previous_name_.clear();
    previous_handle_ = -1;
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
    if (!temporary_name_.empty()) {
        unlinkat(folder_.get(), temporary_name_.c_str(), 0);
        temporary_name_.clear();
    }
    forget_on_interrupt(interrupt_handle_);
    interrupt_handle_ = -1;
    sealed_ = false;
}
