// The built glyphkiln binary, run as a user runs it: its lines on standard
// output, its exit status, and which files it leaves where.
#include "tests/support/command_case.h"
#include "tests/support/files.h"
#include "tests/support/process.h"
#include "tests/support/run_folder.h"
#include "tests/support/sanitizers.h"
#include "tests/support/usage_text.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct RunAnswer {
    std::string output;
    int exit_status;
};

using RunCase = CommandCase<RunAnswer>;

class CommandLines : public testing::TestWithParam<RunCase> {};

// Run in a folder holding font.ttf, a copy of the test font, and
// notafont.ttf, 4096 bytes that are no font.
TEST_P(CommandLines, PrintLinesAndStatus)
{
    const RunFolder run;
    ASSERT_TRUE(write_filler_file(run.file("notafont.ttf"), 4096));
    const ProcessResult result = run.run_command(GetParam().arguments);
    EXPECT_EQ(result.stdout_text, GetParam().expected.output);
    EXPECT_EQ(result.stderr_text, "");
    EXPECT_EQ(result.exit_status, GetParam().expected.exit_status);
    if (GetParam().expected.exit_status != 0) {
        EXPECT_EQ(folder_entries(run.path()), (std::vector<std::string>{"font.ttf", "notafont.ttf"}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Glyphkiln, CommandLines,
    testing::Values(
        RunCase{"NoArguments", {}, {expected_usage_text, 1}},
        RunCase{"PointSizeAbove32Bits", {"font.ttf", "4294967308", "256"},
                {"point size must be within 1 and 150\n", 1}},
        RunCase{"TextureSize4096", {"font.ttf", "12", "4096", "-bmp"},
                {"wrong parameter: texture size\n", 1}},
        RunCase{"TextureSize300", {"font.ttf", "12", "300", "-bmp"},
                {"texture size is not a power of two\n", 1}},
        RunCase{"UnknownSwitch", {"font.ttf", "12", "256", "-bmp", "-x", "-grid"},
                {"wrong option: -x\n", 1}},
        RunCase{"MissingFont", {"missing.ttf", "12", "256", "-bmp"}, {"Error loading font\n", 1}},
        RunCase{"FolderAsFont", {".", "12", "256", "-bmp"}, {"Error loading font\n", 1}},
        RunCase{"NotAFont", {"notafont.ttf", "12", "256", "-bmp"}, {"Error loading font\n", 1}},
        RunCase{"SizesWithUnits", {"font.ttf", "12pt", "256px", "-bmp", "-grid"}, {"", 0}},
        RunCase{"SmallestWithStyles", {"font.ttf", "1", "128", "-solid", "-i", "-u", "-b"}, {"", 0}},
        RunCase{"Largest", {"font.ttf", "150", "2048", "-ext-charset", "-bmp"}, {"", 0}}),
    ByRowName());

// No display is needed or touched: the run stays silent on both streams
// whether or not the environment names a terminal.
TEST(Glyphkiln, SuccessfulRunIsSilentWithAndWithoutTerm)
{
    for (const bool unset_term : {false, true}) {
        SCOPED_TRACE(unset_term ? "TERM unset" : "TERM as it is");
        const RunFolder run;
        ProcessOptions options;
        options.unset_term = unset_term;
        const ProcessResult result = run.run({"12", "256", "-bmp", "-grid"}, options);
        EXPECT_EQ(result.exit_status, 0);
        EXPECT_EQ(result.stdout_text, "");
        EXPECT_EQ(result.stderr_text, "");
        EXPECT_TRUE(regular_file_at(run.gkf()));
        EXPECT_TRUE(regular_file_at(run.bmp()));
    }
}

TEST(Glyphkiln, OutputsLandBesideTheFontUnderItsName)
{
    const struct {
        const char* font_path;   // relative to the working folder
        const char* base_name;
    } cases[] = {
        {"fonts.old/arial", "fonts.old/arial"},
        // Two separators and a dot in the inner folder: only the last "/"
        // starts the font's own name.
        {"x/fonts.old/arial", "x/fonts.old/arial"},
        {"./arial", "./arial"},
        {"a.b.ttf", "a.b"},
        {"myfont", "myfont"},
        {"dir/.hidden", "dir/.hidden"},
    };
    for (const auto& naming : cases) {
        SCOPED_TRACE(naming.font_path);
        const RunFolder run;
        for (const char* folder : {"fonts.old", "x", "x/fonts.old", "dir"}) {
            ASSERT_EQ(mkdir(run.file(folder).c_str(), 0755), 0) << folder;
        }
        copy_file_to(test_font(), run.file(naming.font_path));
        const ProcessResult result = run.run_command({naming.font_path, "12", "128", "-bmp"});
        ASSERT_EQ(result.exit_status, 0) << result.stdout_text;
        EXPECT_TRUE(regular_file_at(run.file(std::string(naming.base_name) + ".gkf")));
        EXPECT_TRUE(regular_file_at(run.file(std::string(naming.base_name) + ".bmp")));
        for (const char* misplaced : {".gkf", "fonts.gkf", "x/fonts.gkf"}) {
            EXPECT_FALSE(file_exists(run.file(misplaced))) << misplaced;
        }
    }
}

// What a run of the heaviest job can end in when its address space is
// limited. Anything else (a crash, an abort, a status or line of its own, a
// file left behind) is a fault.
enum class MemoryOutcome {
    libraries_not_loaded,    // the dynamic loader's own failure, before glyphkiln runs
    font_not_opened,
    atlas_not_made,
    outputs_not_written,     // the font file, and the image with it or not
    converted,
    unexpected,
};

MemoryOutcome outcome_of(const ProcessResult& result, const RunFolder& run)
{
    const bool font_file = regular_file_at(run.gkf());
    const bool image = regular_file_at(run.bmp());
    const bool nothing_left = !file_exists(run.gkf()) && !file_exists(run.bmp());
    const std::string& output = result.stdout_text;
    // The dynamic loader ends the process with status 127 when it cannot map
    // a library, or cannot allocate the first thread's thread-local storage.
    const bool loader_failed =
        result.stderr_text.find("error while loading shared libraries") != std::string::npos ||
        result.stderr_text.find("cannot allocate TLS data structures for initial thread") !=
            std::string::npos;
    if (result.exit_status == 127 && output.empty() && nothing_left && loader_failed) {
        return MemoryOutcome::libraries_not_loaded;
    }
    if (!result.stderr_text.empty()) {
        return MemoryOutcome::unexpected;
    }
    if (result.exit_status == 0 && output.empty() && font_file && image) {
        return MemoryOutcome::converted;
    }
    if (result.exit_status != 1) {
        return MemoryOutcome::unexpected;
    }
    if (output == "Error loading font\n" && nothing_left) {
        return MemoryOutcome::font_not_opened;
    }
    if (output == "Error creating texture surface\n" && nothing_left) {
        return MemoryOutcome::atlas_not_made;
    }
    if ((output == "Error saving .gkf file\nError saving .bmp file\n" && nothing_left) ||
        (output == "Error saving .gkf file\n" && !file_exists(run.gkf()) && image)) {
        return MemoryOutcome::outputs_not_written;
    }
    return MemoryOutcome::unexpected;
}

// The address space is limited in steps of 1 MiB until the run succeeds,
// which passes through the failures of the atlas and of the font file's
// buffers. Where two steps end differently, the MiB between them is tried
// again in steps of 64 KiB, since the outcome in between can be a third one.
TEST(Glyphkiln, OutOfMemoryIsReportedAndLeavesNoFile)
{
    if (built_with_address_sanitizer) {
        GTEST_SKIP() << "AddressSanitizer needs an unlimited address space";
    }
    constexpr long kibibyte = 1024L;
    constexpr long mebibyte = 1024L * kibibyte;
    std::vector<MemoryOutcome> seen;
    const auto run_with_limit = [&seen](long limit) {
        const RunFolder run;
        ProcessOptions options;
        options.address_space_limit = limit;
        const ProcessResult result = run.run({"150", "2048", "-ext-charset", "-bmp"}, options);
        const MemoryOutcome outcome = outcome_of(result, run);
        if (outcome == MemoryOutcome::unexpected) {
            ADD_FAILURE() << "with " << limit / kibibyte << " KiB: status " << result.exit_status
                          << ", standard output \"" << result.stdout_text << "\", standard error \""
                          << result.stderr_text.substr(0, 200) << "\", font file "
                          << (file_exists(run.gkf()) ? "left" : "absent") << ", image "
                          << (file_exists(run.bmp()) ? "left" : "absent");
        }
        seen.push_back(outcome);
        return outcome;
    };

    MemoryOutcome previous = MemoryOutcome::libraries_not_loaded;
    for (long limit = 8 * mebibyte; limit <= 512 * mebibyte; limit += mebibyte) {
        const MemoryOutcome outcome = run_with_limit(limit);
        if (outcome != previous && limit > 8 * mebibyte) {
            for (long between = limit - mebibyte + 64 * kibibyte; between < limit;
                 between += 64 * kibibyte) {
                run_with_limit(between);
            }
        }
        if (outcome == MemoryOutcome::converted) {
            break;
        }
        previous = outcome;
    }
    const auto saw = [&seen](MemoryOutcome outcome) {
        return std::find(seen.begin(), seen.end(), outcome) != seen.end();
    };
    EXPECT_TRUE(saw(MemoryOutcome::atlas_not_made));
    EXPECT_TRUE(saw(MemoryOutcome::outputs_not_written));
    EXPECT_TRUE(saw(MemoryOutcome::converted));
}

}  // namespace
