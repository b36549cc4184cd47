// Files made immutable for a test (chattr +i), so that no rename or write
// can replace them, as an old file of another user's in a sticky folder.
#pragma once

#include <string>

// Sets the immutable flag of the file at `path` for its lifetime, and clears
// it again when it ends so that the test's folder can be removed.
class ImmutableFile {
public:
    explicit ImmutableFile(std::string path);
    ~ImmutableFile();
    ImmutableFile(const ImmutableFile&) = delete;
    ImmutableFile& operator=(const ImmutableFile&) = delete;

    // False when the flag could not be set (a filesystem without it, or no
    // CAP_LINUX_IMMUTABLE); why() then says why, for the skipped test.
    bool made() const { return made_; }
    const std::string& why() const { return why_; }

private:
    std::string path_;
    std::string why_;
    bool made_;
};
