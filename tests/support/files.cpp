// File helpers for tests.
#include "tests/support/files.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

std::string read_text_file(const std::string& path)
{
    std::ifstream stream(path, std::ios::binary);
    // Binary mode keeps the bytes untranslated. A file that cannot be opened gives an empty
    // string, because the iterator over a failed stream starts at end.
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

std::vector<std::uint8_t> read_binary_file(const std::string& path)
{
    // As with the text reader, an unreadable file yields an empty vector.
    std::ifstream stream(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(stream),
                                     std::istreambuf_iterator<char>());
}

bool write_binary_file(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::FILE* stream = std::fopen(path.c_str(), "wb");
    if (stream == nullptr) {
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
    // fclose is checked as well as fwrite, because buffered bytes can still fail to reach the file
    // when it is closed.
    return std::fclose(stream) == 0 && written;
}

bool write_filler_file(const std::string& path, std::size_t size)
{
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    const std::string filler(size, 'x');
    stream.write(filler.data(), static_cast<std::streamsize>(filler.size()));
    // The stream converts to false when the open or the write failed. A size of 0 leaves an empty
    // file.
    return static_cast<bool>(stream);
}

void copy_file_to(const std::string& from, const std::string& to)
{
    // Without an error_code argument, a failed copy throws std::filesystem::filesystem_error.
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
}

bool file_exists(const std::string& path)
{
    struct stat status {};
    // lstat does not follow links, so a dangling symlink still counts as existing.
    return lstat(path.c_str(), &status) == 0;
}

bool regular_file_at(const std::string& path)
{
    struct stat status {};
    // Because lstat describes the link itself, a symlink to a regular file gives false.
    return lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::vector<std::string> folder_entries(const std::string& folder)
{
    std::vector<std::string> names;
    // directory_iterator throws when the folder cannot be opened. It yields entries in no set
    // order, which is why they are sorted afterwards.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string test_font(const std::string& file_name)
{
    // GLYPHKILN_TEST_FONT_DIR is a macro that the build must define.
    return std::string(GLYPHKILN_TEST_FONT_DIR) + "/" + file_name;
}
