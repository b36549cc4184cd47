// The gkf tool's output files: written whole, or not left behind.
#pragma once

#include <cstddef>
#include <string>

// Writes the `size` bytes at `data` as the whole file at `path`, creating it
// or replacing what was there. Returns false with `error` saying why when the
// file cannot be created or written whole; an incomplete file is removed
// (see OutputFile).
bool write_output_file(const std::string& path, const void* data, std::size_t size,
                       std::string& error);
