// File helpers for tests, and the fonts they convert.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

std::string read_text_file(const std::string& path);
std::vector<std::uint8_t> read_binary_file(const std::string& path);

// Writes `bytes` to `path`, replacing what was there; false when the file
// cannot be written whole.
bool write_binary_file(const std::string& path, const std::vector<std::uint8_t>& bytes);

// Writes `size` bytes of filler to `path`, replacing what was there.
bool write_filler_file(const std::string& path, std::size_t size);

void copy_file_to(const std::string& from, const std::string& to);

// True when anything stands at `path`, even a dangling link.
bool file_exists(const std::string& path);

// True when a regular file (not a link, directory or device) stands at `path`.
bool regular_file_at(const std::string& path);

// The names in `folder`, sorted, without "." and "..".
std::vector<std::string> folder_entries(const std::string& folder);

// A font of the DejaVu family shipped with Debian, by file name.
std::string test_font(const std::string& file_name = "DejaVuSans.ttf");
