// Outputs written as one batch: every path gets its new file or none
// changes, also when one cannot be put in place after others were, with the
// filesystem's better ways and with the basic ones every filesystem has.
#include "files/output_batch.h"
#include "files/output_file.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using Contents = std::map<std::string, std::string>;

const std::vector<std::string> names{"first.png", "second.json", "third.fnt"};

// Makes the file at `path` immutable (chattr +i) while it lives, so that no
// rename can replace it, as an old file of another user's in a sticky folder.
class Immutable {
public:
    explicit Immutable(std::string path) : path_(std::move(path)), made_(set(true)) {}
    ~Immutable()
    {
        if (made_) {
            set(false);
        }
    }
    Immutable(const Immutable&) = delete;
    Immutable& operator=(const Immutable&) = delete;

    bool made() const { return made_; }

private:
    bool set(bool immutable) const
    {
        const int descriptor = open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0) {
            return false;
        }
        int flags = 0;
        bool done = ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
        }
        close(descriptor);
        return done;
    }

    std::string path_;
    bool made_;
};

// Every entry of `folder` with what it holds ("-> target" for a link).
Contents folder_contents(const TempDir& folder)
{
    Contents contents;
    for (const std::string& name : folder_entries(folder.path())) {
        std::vector<char> target(4096);
        const ssize_t length = readlink(folder.file(name).c_str(), target.data(), target.size());
        contents[name] = length >= 0 ? "-> " + std::string(target.data(), static_cast<std::size_t>(length))
                                     : read_text_file(folder.file(name));
    }
    return contents;
}

std::vector<std::string> new_contents()
{
    return {"new first", "new second", "new third"};
}

bool write_batch(const TempDir& folder, std::string& error)
{
    static const std::vector<std::string> contents = new_contents();
    std::vector<OutputContent> outputs;
    for (std::size_t index = 0; index < names.size(); ++index) {
        outputs.push_back({folder.file(names[index]), contents[index].data(), contents[index].size()});
    }
    return write_output_files(outputs, "", error);
}

class OutputBatch : public testing::TestWithParam<bool> {
protected:
    void SetUp() override { use_basic_file_operations(GetParam()); }
    void TearDown() override { use_basic_file_operations(false); }
};

// What stands at the three paths before: nothing, old files, or links to
// files elsewhere (the links are replaced, their targets left alone).
TEST_P(OutputBatch, PutsEveryNewFileInPlaceAndLeavesNothingElse)
{
    enum class Before { nothing, old_files, links };
    for (const Before before : {Before::nothing, Before::old_files, Before::links}) {
        const TempDir folder;
        const TempDir elsewhere;
        for (const std::string& name : names) {
            if (before == Before::old_files) {
                ASSERT_TRUE(write_filler_file(folder.file(name), 100));
            } else if (before == Before::links) {
                ASSERT_TRUE(write_filler_file(elsewhere.file(name), 100));
                ASSERT_EQ(symlink(elsewhere.file(name).c_str(), folder.file(name).c_str()), 0);
            }
        }
        std::string error;
        EXPECT_TRUE(write_batch(folder, error)) << error;
        EXPECT_EQ(folder_contents(folder), (Contents{{"first.png", "new first"},
                                                     {"second.json", "new second"},
                                                     {"third.fnt", "new third"}}));
        if (before == Before::links) {
            for (const std::string& name : names) {
                EXPECT_EQ(read_text_file(elsewhere.file(name)), std::string(100, 'x')) << name;
            }
        }
    }
}

// One path refuses its new file (immutable: its rename fails) after the ones
// before it were put in place: those get back what they held, or lose their
// new file where nothing stood, and nothing else is left in the folder.
TEST_P(OutputBatch, PutsEveryOldFileBackWhenOneCannotBeReplaced)
{
    const struct {
        std::size_t refused;   // the index of the immutable path
        bool others_existed;   // old files at the other paths, else nothing
    } cases[] = {{2, true}, {2, false}, {1, true}, {1, false}, {0, true}};
    for (const auto& tested : cases) {
        const TempDir folder;
        for (std::size_t index = 0; index < names.size(); ++index) {
            if (index == tested.refused || tested.others_existed) {
                const std::string old = "old " + names[index];
                ASSERT_TRUE(write_binary_file(folder.file(names[index]),
                                              std::vector<std::uint8_t>(old.begin(), old.end())));
            }
        }
        const Contents before = folder_contents(folder);
        const Immutable immutable(folder.file(names[tested.refused]));
        if (!immutable.made()) {
            GTEST_SKIP() << "the filesystem of " << folder.path()
                         << " has no immutable files (chattr +i): " << std::strerror(errno);
        }
        const std::string described = names[tested.refused] + " immutable" +
                                      (tested.others_existed ? ", old files" : ", nothing") + " before";
        std::string error;
        EXPECT_FALSE(write_batch(folder, error)) << described;
        EXPECT_EQ(error, "cannot write " + folder.file(names[tested.refused]) +
                             ": Operation not permitted") << described;
        EXPECT_EQ(folder_contents(folder), before) << described;
    }
}

INSTANTIATE_TEST_SUITE_P(FileOperations, OutputBatch, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& tested) {
                             return tested.param ? std::string("Basic") : std::string("Better");
                         });

}  // namespace
