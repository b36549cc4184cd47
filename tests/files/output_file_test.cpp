// Output files in process: each is replaced whole or left as it was, with
// unnamed temporary files and with the named ones some filesystems need,
// which an interruption must remove.
#include "files/output_file.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

const std::string old_content = "the previous, good output\n";

// Each test runs with both kinds of temporary file.
class OutputFiles : public testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        use_named_temporary_files(GetParam());
        std::ofstream(path, std::ios::binary) << old_content;
        ASSERT_EQ(read_text_file(path), old_content);
    }
    void TearDown() override { use_named_temporary_files(false); }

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
    ASSERT_TRUE(file.open(path));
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

TEST_P(OutputFiles, LeaveTheOldFileWhenNotCommitted)
{
    {
        OutputFile opened;
        ASSERT_TRUE(opened.open(path));
        ASSERT_TRUE(opened.write("partial", 7));
    }
    {
        OutputFile sealed;
        ASSERT_TRUE(sealed.open(path));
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
    ASSERT_TRUE(file.open(path));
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
    ASSERT_TRUE(file.open(path));
    ASSERT_TRUE(file.write("abc", 3));
    ASSERT_TRUE(file.seal());
    ASSERT_EQ(unlink(path.c_str()), 0);
    ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
    EXPECT_FALSE(file.commit());
    EXPECT_EQ(file.error(), "Is a directory");
    expect_only_the_output();
}

INSTANTIATE_TEST_SUITE_P(TemporaryFiles, OutputFiles, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& tested) {
                             return tested.param ? std::string("Named") : std::string("Unnamed");
                         });

// A process ended by SIGINT, SIGTERM or SIGHUP in the middle of writing, at
// each stage: the named temporary file is removed, the old file stays, and
// the signal still ends the process.
TEST(InterruptedOutputFiles, LeaveNoNamedTemporaryFile)
{
    enum class Stage { written, sealed };
    for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
        for (const Stage stage : {Stage::written, Stage::sealed}) {
            const TempDir folder;
            const std::string path = folder.file("out.bin");
            ASSERT_TRUE(write_filler_file(path, 10));
            const pid_t child = fork();
            if (child == 0) {
                use_named_temporary_files(true);
                OutputFile file;
                if (!file.open(path) || !file.write("new", 3) ||
                    (stage == Stage::sealed && !file.seal())) {
                    _exit(3);
                }
                raise(signal_number);
                _exit(4);   // only if the signal did not end the process
            }
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            const std::string described =
                std::string(strsignal(signal_number)) + (stage == Stage::sealed ? ", sealed" : "");
            EXPECT_TRUE(WIFSIGNALED(status)) << described;
            EXPECT_EQ(WIFSIGNALED(status) ? WTERMSIG(status) : 0, signal_number) << described;
            EXPECT_EQ(folder_entries(folder.path()), std::vector<std::string>{"out.bin"}) << described;
            EXPECT_EQ(read_text_file(path), std::string(10, 'x')) << described;
        }
    }
}

}  // namespace
