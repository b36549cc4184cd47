// Temporary folders for tests.
#include "tests/support/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

TempDir::TempDir()
{
    // mkdtemp replaces the six X's and creates the folder with mode 0700.
    std::string pattern = (std::filesystem::temp_directory_path() / "glyphkiln-test-XXXXXX").string();
    // mkdtemp edits its argument in place, so it needs a writable, NUL-terminated buffer.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    // On failure path_ stays empty, and file() then gives "/" followed by the name.
    if (mkdtemp(buffer.data()) != nullptr) {
        path_ = buffer.data();
    }
}

TempDir::~TempDir()
{
    // The error_code overload keeps the destructor from throwing. Errors while removing are
    // ignored.
    std::error_code ignored;
    if (!path_.empty()) {
        std::filesystem::remove_all(path_, ignored);
    }
}

std::string TempDir::file(const std::string& name) const
{
    return path_ + "/" + name;
}
