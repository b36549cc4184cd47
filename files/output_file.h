// Output files that replace what stands at their path whole, or not at all.
#pragma once

#include "files/descriptor.h"

#include <sys/types.h>

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

// A file written from start to end into a temporary file in the output's own
// folder, and renamed over the output path only once every byte is written,
// flushed and closed. Until then the path keeps exactly what it held before:
// after a failure, an interruption, a kill, or another process writing the
// same path at the same time (each such process leaves a whole file; the
// last rename wins).
//
// The temporary file is unnamed where the filesystem allows it (O_TMPFILE),
// so that even SIGKILL leaves nothing behind; elsewhere it is a hidden file
// beside the output (".NAME.XXXXXX", see temporary_names.h), which has its
// name from the moment it is created: it is removed on failure and when
// SIGINT, SIGTERM or SIGHUP end the process, but SIGKILL (or a crash) at any
// point while it is written leaves it behind. An unnamed file is named the
// same way for the instant between closing it and renaming it, in which only
// SIGKILL or a crash can leave it behind. The new file's permissions are 0666
// less the umask, whatever the replaced file had.
//
// Every step works relative to the output's folder, so any output path the
// system accepts (up to PATH_MAX − 1 bytes) can be written: only the name's
// own length limit matters, and the temporary name always fits it.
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

    // Checks what stands at `path` (see why_not_replaceable: a directory, a
    // device, a link to anything but a regular file or into /proc, and the
    // files at `input_paths`, those the program reads, are refused, whatever
    // name reaches them; an empty list protects nothing) and creates the
    // temporary file. Returns false, with error() saying why and nothing
    // created or changed, when the path is refused, is too long, or its
    // folder is missing or cannot be written.
    bool open(const std::string& path, const std::vector<std::string>& input_paths);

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

    // commit(), keeping what stood at the path, if anything, under a hidden
    // name beside it until restore_previous() or drop_previous() (or the
    // end of this object, which drops it): for outputs that must replace
    // their paths together. Where the filesystem can exchange two names
    // (RENAME_EXCHANGE) the path always holds the old file or the new one;
    // elsewhere the old file is moved aside first, and the path is empty
    // for the instant between the two renames. Returns false as commit()
    // does, with the path as it was.
    bool commit_keeping_previous();

    // After commit_keeping_previous(): puts back what stood at the path, or,
    // when nothing did, removes the new file (if it is still the one at the
    // path). Returns false when that fails, leaving the previous file under
    // its hidden name.
    bool restore_previous();

    // After commit_keeping_previous(): removes what stood at the path before.
    void drop_previous();

    // Why the last failing call failed, in the system's words ("No space
    // left on device"); empty before any failure.
    const std::string& error() const { return error_; }

private:
    bool fail(int error_number);
    bool fail(const std::string& reason);
    void discard();
    bool move_previous_aside();

    std::FILE* stream_ = nullptr;
    Descriptor folder_;            // the output's folder, for the *at calls
    std::string name_;             // the output's name in it
    std::string temporary_name_;   // empty while the temporary file is unnamed
    int interrupt_handle_ = -1;
    bool failed_ = false;
    bool sealed_ = false;
    std::string error_;

    // The new file, to know it at the path again.
    dev_t device_ = 0;
    ino_t inode_ = 0;

    // What commit_keeping_previous() kept.
    enum class Previous { none, kept, nothing_there };
    Previous previous_ = Previous::none;
    std::string previous_name_;
    int previous_handle_ = -1;
};

// Makes every OutputFile use only what every filesystem offers, as on those
// that have no unnamed files (O_TMPFILE) and cannot exchange two names
// (RENAME_EXCHANGE) (true), or goes back to the better ways where the
// filesystem has them (false, the default). For the tests of the fallbacks.
void use_basic_file_operations(bool basic);
