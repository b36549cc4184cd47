// Output files in process: each is replaced whole or left as it was, with
// unnamed temporary files and with the named ones some filesystems need,
// which an interruption must remove.
#include "files/output_file.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

const std::string old_content = "the previous, good output\n";

// True when the filesystem of `folder` makes unnamed files.
bool has_unnamed_files(const std::string& folder)
{
    const int descriptor = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        return false;
    }
    close(descriptor);
    return true;
}

// True for the name of a hidden temporary file beside out.bin: ".out.bin."
// and six letters or digits.
bool is_temporary_name(const std::string& name)
{
    const std::string prefix = ".out.bin.";
    return name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0 &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// Each test runs with the filesystem's better ways and with only the basic
// ones every filesystem has.
class OutputFiles : public testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        use_basic_file_operations(GetParam());
        std::ofstream(path, std::ios::binary) << old_content;
        ASSERT_EQ(read_text_file(path), old_content);
    }
    void TearDown() override { use_basic_file_operations(false); }

    // Nothing but the output in its folder.
    void expect_only_the_output() const
    {
        EXPECT_EQ(folder_entries(folder.path()), std::vector<std::string>{"out.bin"});
    }

    TempDir folder;
    std::string path = folder.file("out.bin");
};

TEST_P(OutputFiles, ReplaceTheOldFileWholeOnFinish)
{
    OutputFile file;
    ASSERT_TRUE(file.open(path, {}));
    EXPECT_EQ(read_text_file(path), old_content) << "replaced before it was finished";
    EXPECT_TRUE(file.write("abc", 3));
    EXPECT_TRUE(file.write("de", 2));
    EXPECT_EQ(file.flushed_size(), 5);
    EXPECT_TRUE(file.finish()) << file.error();
    EXPECT_EQ(read_text_file(path), "abcde");
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(status.st_mode & 0777, 0666 & ~mask);
    expect_only_the_output();
}

// The temporary file while it is written: a hidden file beside the output
// with the basic ways, an unnamed one (nothing in the folder) otherwise.
TEST_P(OutputFiles, WriteIntoAHiddenFileOnlyWithoutUnnamedFiles)
{
    OutputFile file;
    ASSERT_TRUE(file.open(path, {}));
    ASSERT_TRUE(file.write("abc", 3));
    ASSERT_EQ(file.flushed_size(), 3);
    std::vector<std::string> entries = folder_entries(folder.path());
    if (!GetParam()) {
        if (!has_unnamed_files(folder.path())) {
            GTEST_SKIP() << folder.path() << " is on a filesystem without unnamed files (O_TMPFILE)";
        }
        EXPECT_EQ(entries, std::vector<std::string>{"out.bin"});
        return;
    }
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_TRUE(is_temporary_name(entries[0])) << entries[0];
    EXPECT_EQ(read_text_file(folder.file(entries[0])), "abc");
    struct stat status {};
    ASSERT_EQ(stat(folder.file(entries[0]).c_str(), &status), 0);
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(status.st_mode & 0777, 0666 & ~mask);
}

TEST_P(OutputFiles, LeaveTheOldFileWhenNotCommitted)
{
    {
        OutputFile opened;
        ASSERT_TRUE(opened.open(path, {}));
        ASSERT_TRUE(opened.write("partial", 7));
    }
    {
        OutputFile sealed;
        ASSERT_TRUE(sealed.open(path, {}));
        ASSERT_TRUE(sealed.write("whole but abandoned", 19));
        ASSERT_TRUE(sealed.seal());
    }
    EXPECT_EQ(read_text_file(path), old_content);
    expect_only_the_output();
}

// The file may grow to 1000 bytes; SIGXFSZ is ignored, so the write fails
// and the process lives on.
TEST_P(OutputFiles, KeepTheOldFileWhenAWriteFails)
{
    struct rlimit previous {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    OutputFile file;
    ASSERT_TRUE(file.open(path, {}));
    const struct rlimit limited {1000, previous.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const std::string big(100000, 'x');
    file.write(big.data(), big.size());
    const bool finished = file.finish();
    setrlimit(RLIMIT_FSIZE, &previous);
    EXPECT_FALSE(finished);
    EXPECT_EQ(file.error(), "File too large");
    EXPECT_FALSE(file.write("x", 1)) << "writes after a failure must fail";
    EXPECT_EQ(read_text_file(path), old_content);
    expect_only_the_output();
}

// A folder put at the path after it was opened: the rename fails, and the
// temporary file goes.
TEST_P(OutputFiles, RemoveTheTemporaryFileWhenTheRenameFails)
{
    OutputFile file;
    ASSERT_TRUE(file.open(path, {}));
    ASSERT_TRUE(file.write("abc", 3));
    ASSERT_TRUE(file.seal());
    ASSERT_EQ(unlink(path.c_str()), 0);
    ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
    EXPECT_FALSE(file.commit());
    EXPECT_EQ(file.error(), "Is a directory");
    expect_only_the_output();
}

INSTANTIATE_TEST_SUITE_P(FileOperations, OutputFiles, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& tested) {
                             return tested.param ? std::string("Basic") : std::string("Better");
                         });

// A process ended by SIGINT, SIGTERM or SIGHUP in the middle of writing, at
// each stage and with each kind of temporary file (a named one exists from
// the start, an unnamed one gets its name when sealed): the temporary file is
// removed, the old file stays, and the signal still ends the process.
TEST(InterruptedOutputFiles, LeaveNoTemporaryFile)
{
    enum class Stage { written, sealed };
    for (const bool basic : {true, false}) {
        for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
            for (const Stage stage : {Stage::written, Stage::sealed}) {
                const TempDir folder;
                const std::string path = folder.file("out.bin");
                ASSERT_TRUE(write_filler_file(path, 10));
                const pid_t child = fork();
                if (child == 0) {
                    use_basic_file_operations(basic);
                    OutputFile file;
                    if (!file.open(path, {}) || !file.write("new", 3) ||
                        (stage == Stage::sealed && !file.seal())) {
                        _exit(3);
                    }
                    raise(signal_number);
                    _exit(4);   // only if the signal did not end the process
                }
                int status = 0;
                ASSERT_EQ(waitpid(child, &status, 0), child);
                const std::string described = std::string(strsignal(signal_number)) +
                                              (stage == Stage::sealed ? ", sealed" : "") +
                                              (basic ? ", named" : ", unnamed");
                EXPECT_TRUE(WIFSIGNALED(status)) << described;
                EXPECT_EQ(WIFSIGNALED(status) ? WTERMSIG(status) : 0, signal_number) << described;
                EXPECT_EQ(folder_entries(folder.path()), std::vector<std::string>{"out.bin"})
                    << described;
                EXPECT_EQ(read_text_file(path), std::string(10, 'x')) << described;
            }
        }
    }
}

// Under nohup SIGHUP is ignored: it stays ignored while a file is written,
// and the run ends as it would have, with the new file in place.
TEST(InterruptedOutputFiles, AnIgnoredHangupStaysIgnored)
{
    const TempDir folder;
    const std::string path = folder.file("out.bin");
    ASSERT_TRUE(write_filler_file(path, 10));
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGHUP, SIG_IGN);
        use_basic_file_operations(true);
        OutputFile file;
        if (!file.open(path, {}) || !file.write("new", 3)) {
            _exit(3);
        }
        raise(SIGHUP);
        _exit(file.finish() ? 0 : 4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << (WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "exit status");
    EXPECT_EQ(read_text_file(path), "new");
    EXPECT_EQ(folder_entries(folder.path()), std::vector<std::string>{"out.bin"});
}

}  // namespace
