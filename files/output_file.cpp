// Whole-or-nothing output files on top of stdio.
#include "files/output_file.h"

#include <sys/stat.h>
#include <unistd.h>

OutputFile::~OutputFile()
{
    if (stream_ != nullptr) {
        close_and_discard();
    }
}

bool OutputFile::open(const std::string& path)
{
    stream_ = std::fopen(path.c_str(), "wb");
    if (stream_ == nullptr) {
        return false;
    }
    path_ = path;
    failed_ = false;
    return true;
}

bool OutputFile::write(const void* data, std::size_t size)
{
    if (failed_ || stream_ == nullptr) {
        return false;
    }
    if (std::fwrite(data, 1, size, stream_) != size) {
        failed_ = true;
    }
    return !failed_;
}

bool OutputFile::finish()
{
    if (stream_ == nullptr) {
        return false;
    }
    if (failed_ || std::fflush(stream_) != 0) {
        close_and_discard();
        return false;
    }
    // A close can still fail (a deferred write error); the file is then not whole.
    const bool closed = std::fclose(stream_) == 0;
    stream_ = nullptr;
    if (!closed) {
        discard_incomplete_file(path_);
    }
    return closed;
}

void OutputFile::close_and_discard()
{
    // The file goes whatever the close says.
    static_cast<void>(std::fclose(stream_));
    stream_ = nullptr;
    discard_incomplete_file(path_);
}

void discard_incomplete_file(const std::string& path)
{
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
        unlink(path.c_str());
    }
}
