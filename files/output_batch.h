// Outputs whose bytes are ready, written as one batch: every path gets its
// new file, or none changes.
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
// path (see OutputFile for what may stand there), and never one of the
// files at `input_paths` (the files the command reads), whatever name
// reaches it.
//
// All or none: every file is written and closed before any replaces its
// path, and when one cannot be put in place (its rename fails: an immutable
// file, a sticky folder where the old file is another user's, a mount point)
// those already put in place get back what they held, or are removed again
// where nothing stood (see OutputFile::commit_keeping_previous). The renames
// run with SIGINT, SIGTERM and SIGHUP held back, so an interruption takes
// effect once every path holds its old or its new file, and no temporary
// file is left. A SIGKILL between the renames can leave a new file beside an
// old one, and the old one under a hidden name ".NAME.XXXXXX"; so can a
// failure to put an old file back, which is not reported beyond the first
// error.
//
// Returns true when every path holds its new file. Otherwise returns false
// with `error` as "cannot create PATH: reason" (the file cannot be made
// there, or PATH is refused, the input among others) or "cannot write PATH:
// reason" (writing, closing or renaming failed), the reason in the system's
// words.
bool write_output_files(const std::vector<OutputContent>& outputs,
                        const std::vector<std::string>& input_paths, std::string& error);

// write_output_files with one output.
bool write_output_file(const std::string& path, const void* data, std::size_t size,
                       const std::vector<std::string>& input_paths, std::string& error);
