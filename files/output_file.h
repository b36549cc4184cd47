// Output files that are either written whole or not left behind.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

// A file this run writes from start to end, byte for byte. Until finish()
// succeeds, the file counts as incomplete: destroying an unfinished
// OutputFile, or a failing finish(), discards it (see discard_incomplete_file).
class OutputFile {
public:
    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile();

    // Opens `path` for writing, creating it or truncating it to zero length.
    // Returns false when it cannot be opened (missing directory, a directory
    // at the path, ...); then nothing was created or changed.
    bool open(const std::string& path);

    // Appends `size` bytes. Returns false when they did not all go out; once a
    // write has failed, every later one fails too.
    bool write(const void* data, std::size_t size);

    // Flushes and closes. Returns true when every byte written reached the
    // file; otherwise discards the file and returns false.
    bool finish();

private:
    void close_and_discard();

    std::FILE* stream_ = nullptr;
    std::string path_;
    bool failed_ = false;
};

// Removes what a failed write left at `path`, when it is a regular file. A
// symbolic link, device or directory there is left alone: it is not this
// run's to delete, and what was written through it cannot be taken back.
void discard_incomplete_file(const std::string& path);
