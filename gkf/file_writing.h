// The gkf tool's output files: each replaces its path whole, or not at all.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// One output: the bytes that become the whole file at `path`.
struct OutputContent {
    std::string path;
    const void* data;
    std::size_t size;
};

// Writes every one of `outputs` whole, each replacing what stands at its
// path (see OutputFile for what may stand there), and never the file at
// `input_path` (the file the command reads), whatever name reaches it.
//
// The outputs go together: all are written and closed before any replaces
// its path, so a failure while writing (a full disk, a size limit) leaves
// every path as it was. Only a rename failing after an earlier one succeeded
// (another process replacing a path by a folder meanwhile) can leave a new
// file beside an old one.
//
// Returns true when every path holds its new file. Otherwise returns false
// with `error` as "cannot create PATH: reason" (the file cannot be made
// there, or PATH is the input) or "cannot write PATH: reason" (writing,
// closing or renaming failed), the reason in the system's words.
bool write_output_files(const std::vector<OutputContent>& outputs, const std::string& input_path,
                        std::string& error);

// write_output_files with one output.
bool write_output_file(const std::string& path, const void* data, std::size_t size,
                       const std::string& input_path, std::string& error);
