// Output files that replace what stands at their path whole, or not at all.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

// A file written from start to end into a temporary file in the output's own
// folder, and renamed over the output path only once every byte is written,
// flushed and closed. Until then the path keeps exactly what it held before:
// after a failure, an interruption, a kill, or another process writing the
// same path at the same time (each such process leaves a whole file; the
// last rename wins).
//
// The temporary file is unnamed where the filesystem allows it (O_TMPFILE),
// so that even SIGKILL leaves nothing behind; elsewhere it is a hidden file
// beside the output (".NAME.XXXXXX"), removed on failure and when SIGINT,
// SIGTERM or SIGHUP end the process (see interrupt_cleanup.h). Either way it
// is named for the instant between closing it and renaming it, in which only
// SIGKILL (or a crash) can leave it behind. The new file's permissions are
// 0666 less the umask, whatever the replaced file had.
//
// Opening ignores SIGXFSZ for the rest of the process, so that a file-size
// limit (ulimit -f) makes a write fail instead of killing the process.
//
// Destroying an OutputFile that was not committed removes its temporary file
// and leaves the output path alone. One thread; no fsync, so a system crash
// may still lose the newest file.
class OutputFile {
public:
    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile();

    // Checks what stands at `path` and creates the temporary file. What may
    // be replaced: nothing, a regular file, a symbolic link that dangles or
    // leads to a regular file (the link is replaced, its target untouched),
    // a FIFO or a socket (never opened). Returns false, with error() saying
    // why and nothing created or changed, when the folder is missing or
    // cannot be written, or a directory or a device stands at the path, or a
    // link there leads to anything but a regular file or into /proc (so that
    // names such as /dev/null or /dev/stdout are never replaced).
    bool open(const std::string& path);

    // Appends `size` bytes. Returns false when they did not all go out; once
    // a write has failed, every later one fails too, and commit() does.
    bool write(const void* data, std::size_t size);

    // The open temporary file as a stdio stream, for libraries that write
    // through one; null when not open. Its errors count like write()'s.
    std::FILE* stream() const { return stream_; }

    // Flushes, and returns the temporary file's size in bytes, or -1 when the
    // flush fails or nothing is open.
    long long flushed_size();

    // Flushes and closes the temporary file, ready to replace the output.
    // Returns false (error() says why, the temporary file is removed) when
    // any write, the flush or the close failed.
    bool seal();

    // Renames the sealed temporary file over the output path. Returns false
    // (error() says why, the temporary file is removed, the path keeps what
    // it held) when it was not sealed or the rename fails.
    bool commit();

    // seal(), then commit().
    bool finish() { return seal() && commit(); }

    // Why the last failing call failed, in the system's words ("No space
    // left on device"); empty before any failure.
    const std::string& error() const { return error_; }

private:
    bool fail(int error_number);
    bool fail(const std::string& reason);
    void discard();

    std::FILE* stream_ = nullptr;
    std::string path_;
    std::string temporary_path_;   // empty while the temporary file is unnamed
    int interrupt_handle_ = -1;
    bool failed_ = false;
    bool sealed_ = false;
    std::string error_;
};

// Makes every temporary file a named one, as on filesystems that refuse
// unnamed files (true), or goes back to unnamed ones where possible (false,
// the default). For the tests of the named files' removal.
void use_named_temporary_files(bool named);
