// The built glyphkiln binary, run as a user runs it: its lines on standard
// output, its exit status, and which files it leaves where.
#include "tests/support/files.h"
#include "tests/support/process.h"
#include "tests/support/sanitizers.h"
#include "tests/support/temp_dir.h"
#include "tests/support/usage_text.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

namespace {

struct RunCase {
    std::vector<std::string> arguments;
    std::string output;
    int exit_status;
};

void PrintTo(const RunCase& tested, std::ostream* stream)
{
    if (tested.arguments.empty()) {
        *stream << "no arguments";
    }
    for (const std::string& argument : tested.arguments) {
        *stream << '[' << argument << ']';
    }
}

class CommandLines : public testing::TestWithParam<RunCase> {};

TEST_P(CommandLines, PrintExactlyTheirLinesAndExitWithTheirStatus)
{
    const TempDir folder;
    copy_file_to(test_font(), folder.file("font.ttf"));
    const ProcessResult result = run_glyphkiln(GetParam().arguments, in_folder(folder.path()));
    EXPECT_EQ(result.stdout_text, GetParam().output);
    EXPECT_EQ(result.stderr_text, "");
    EXPECT_EQ(result.exit_status, GetParam().exit_status);
    if (GetParam().exit_status != 0) {
        EXPECT_FALSE(file_exists(folder.file("font.gkf")));
        EXPECT_FALSE(file_exists(folder.file("font.bmp")));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Glyphkiln, CommandLines,
    testing::Values(
        RunCase{{}, expected_usage_text, 1},
        RunCase{{"font.ttf", "4294967308", "256"}, "point size must be within 1 and 150\n", 1},
        RunCase{{"font.ttf", "12", "4096", "-bmp"}, "wrong parameter: texture size\n", 1},
        RunCase{{"font.ttf", "12", "300", "-bmp"}, "texture size is not a power of two\n", 1},
        RunCase{{"font.ttf", "12", "256", "-bmp", "-x", "-grid"}, "wrong option: -x\n", 1},
        RunCase{{"missing.ttf", "12", "256", "-bmp"}, "Error loading font\n", 1},
        RunCase{{".", "12", "256", "-bmp"}, "Error loading font\n", 1},
        RunCase{{"font.ttf", "12pt", "256px", "-bmp", "-grid"}, "", 0},
        RunCase{{"font.ttf", "1", "128", "-solid", "-i", "-u", "-b"}, "", 0},
        RunCase{{"font.ttf", "150", "2048", "-ext-charset", "-bmp"}, "", 0}));

TEST(Glyphkiln, NotAFontIsRefusedWithoutOutput)
{
    const TempDir folder;
    ASSERT_TRUE(write_filler_file(folder.file("notafont.ttf"), 4096));

    const ProcessResult result = run_glyphkiln({"notafont.ttf", "12", "256", "-bmp"}, in_folder(folder.path()));
    EXPECT_EQ(result.stdout_text, "Error loading font\n");
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_FALSE(file_exists(folder.file("notafont.gkf")));
    EXPECT_FALSE(file_exists(folder.file("notafont.bmp")));
}

// No display is needed or touched: the run stays silent on both streams
// whether or not the environment names a terminal.
TEST(Glyphkiln, SuccessfulRunIsSilentWithAndWithoutTerm)
{
    for (const bool unset_term : {false, true}) {
        const TempDir folder;
        copy_file_to(test_font(), folder.file("font.ttf"));
        ProcessOptions options;
        options.working_directory = folder.path();
        options.unset_term = unset_term;
        const ProcessResult result = run_glyphkiln({"font.ttf", "12", "256", "-bmp", "-grid"}, options);
        EXPECT_EQ(result.exit_status, 0) << "TERM unset: " << unset_term;
        EXPECT_EQ(result.stdout_text, "") << "TERM unset: " << unset_term;
        EXPECT_EQ(result.stderr_text, "") << "TERM unset: " << unset_term;
        EXPECT_TRUE(file_exists(folder.file("font.gkf")));
        EXPECT_TRUE(file_exists(folder.file("font.bmp")));
    }
}

TEST(Glyphkiln, OutputsLandBesideTheFontUnderItsName)
{
    struct NamingCase {
        std::string font_path;   // relative to the working folder
        std::string base_name;
    };
    const NamingCase cases[] = {
        {"fonts.old/arial", "fonts.old/arial"},
        {"./arial", "./arial"},
        {"a.b.ttf", "a.b"},
        {"myfont", "myfont"},
        {"dir/.hidden", "dir/.hidden"},
    };
    for (const NamingCase& naming : cases) {
        const TempDir folder;
        mkdir(folder.file("fonts.old").c_str(), 0755);
        mkdir(folder.file("dir").c_str(), 0755);
        copy_file_to(test_font(), folder.file(naming.font_path));
        const ProcessResult result = run_glyphkiln({naming.font_path, "12", "128", "-bmp"}, in_folder(folder.path()));
        ASSERT_EQ(result.exit_status, 0) << naming.font_path;
        EXPECT_TRUE(file_exists(folder.file(naming.base_name + ".gkf"))) << naming.font_path;
        EXPECT_TRUE(file_exists(folder.file(naming.base_name + ".bmp"))) << naming.font_path;
        EXPECT_FALSE(file_exists(folder.file(".gkf"))) << naming.font_path;
        EXPECT_FALSE(file_exists(folder.file("fonts.gkf"))) << naming.font_path;
    }
}

// Memory that runs out while the atlas or the font file's buffers are being
// allocated: the run reports which output it could not make and ends with
// status 1, leaving no file behind. The address space is limited in steps
// until the run succeeds, which passes through both failures.
TEST(Glyphkiln, OutOfMemoryIsReportedAndLeavesNoFile)
{
    if (built_with_address_sanitizer) {
        GTEST_SKIP() << "AddressSanitizer needs an unlimited address space";
    }
    bool saw_atlas_failure = false;
    bool saw_font_file_failure = false;
    constexpr long mebibyte = 1024L * 1024L;
    for (long limit = 8 * mebibyte; limit <= 512 * mebibyte; limit += mebibyte) {
        const TempDir folder;
        copy_file_to(test_font(), folder.file("font.ttf"));
        ProcessOptions options;
        options.working_directory = folder.path();
        options.address_space_limit = limit;
        const ProcessResult result =
            run_glyphkiln({"font.ttf", "150", "2048", "-ext-charset", "-bmp"}, options);
        if (result.exit_status == 0) {
            break;
        }
        if (result.stdout_text == "Error creating texture surface\n") {
            saw_atlas_failure = true;
            EXPECT_EQ(result.exit_status, 1);
            EXPECT_FALSE(file_exists(folder.file("font.gkf")));
            EXPECT_FALSE(file_exists(folder.file("font.bmp")));
        } else if (result.stdout_text.rfind("Error saving .gkf file\n", 0) == 0) {
            saw_font_file_failure = true;
            EXPECT_EQ(result.exit_status, 1);
            EXPECT_FALSE(file_exists(folder.file("font.gkf")));
        }
    }
    EXPECT_TRUE(saw_atlas_failure);
    EXPECT_TRUE(saw_font_file_failure);
}

}  // namespace
