// Output files are finished whole or not left behind.
#include "files/output_file.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace {

TEST(OutputFile, ReplacesALongerFileWhole)
{
    const TempDir folder;
    const std::string path = folder.file("out.bin");
    {
        OutputFile old;
        ASSERT_TRUE(old.open(path));
        ASSERT_TRUE(old.write(std::string(1000, 'x').data(), 1000));
        ASSERT_TRUE(old.finish());
    }
    OutputFile file;
    ASSERT_TRUE(file.open(path));
    EXPECT_TRUE(file.write("abc", 3));
    EXPECT_TRUE(file.write("de", 2));
    EXPECT_TRUE(file.finish());
    EXPECT_EQ(read_text_file(path), "abcde");
}

TEST(OutputFile, PathsThatCannotBeOpenedAreLeftAsTheyWere)
{
    const TempDir folder;
    ASSERT_EQ(mkdir(folder.file("directory").c_str(), 0755), 0);
    ASSERT_EQ(symlink(folder.file("missing/out.bin").c_str(), folder.file("dangling").c_str()), 0);
    for (const char* name : {"directory", "dangling", "missing/out.bin"}) {
        OutputFile file;
        EXPECT_FALSE(file.open(folder.file(name))) << name;
        EXPECT_FALSE(file.write("x", 1)) << name;
        EXPECT_FALSE(file.finish()) << name;
    }
    struct stat status {};
    EXPECT_EQ(lstat(folder.file("directory").c_str(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));
    EXPECT_EQ(lstat(folder.file("dangling").c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
}

TEST(OutputFile, AFullDeviceFailsAndTheLinkToItStays)
{
    const TempDir folder;
    const std::string path = folder.file("full.bin");
    ASSERT_EQ(symlink("/dev/full", path.c_str()), 0);
    OutputFile file;
    ASSERT_TRUE(file.open(path));
    file.write("small", 5);   // may still sit in the stream's buffer
    EXPECT_FALSE(file.finish());
    EXPECT_TRUE(file_exists(path));
}

TEST(OutputFile, AnUnfinishedFileIsRemoved)
{
    const TempDir folder;
    const std::string path = folder.file("out.bin");
    {
        OutputFile file;
        ASSERT_TRUE(file.open(path));
        ASSERT_TRUE(file.write("partial", 7));
    }
    EXPECT_FALSE(file_exists(path));
}

}  // namespace
