// Outputs written as one batch: every path gets its new file or none
// changes, also when one cannot be put in place after others were, with the
// filesystem's better ways and with the basic ones every filesystem has.
#include "files/output_batch.h"
#include "files/output_file.h"
#include "tests/support/files.h"
#include "tests/support/immutable_file.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Contents = std::map<std::string, std::string>;

const std::vector<std::string> names{"first.png", "second.json", "third.fnt"};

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
    return write_output_files(outputs, {}, error);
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
        const ImmutableFile immutable(folder.file(names[tested.refused]));
        if (!immutable.made()) {
            GTEST_SKIP() << immutable.why();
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
