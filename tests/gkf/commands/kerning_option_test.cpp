// gkf export and render with --kerning, run as a user runs them: the source
// font's pairs in the text descriptor, with amounts worked out by hand, and
// a font that is not the file's, or no font at all, refused before anything
// is written. (Every variant carrying the same pairs is checked by the
// format's own parsers, in tests/gkf/bmfont; where render puts kerned
// glyphs, in render_command_test.)
#include "tests/support/command_case.h"
#include "tests/support/descriptor_kerning.h"
#include "tests/support/run_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::string liberation_sans = std::string(LIBERATION_FONT_DIR) + "/LiberationSans-Regular.ttf";

// Converts the run folder's font.ttf into font.gkf with glyphkiln's `arguments`.
void convert(const RunFolder& run, const std::vector<std::string>& arguments)
{
    const ProcessResult result = run.run(arguments);
    ASSERT_EQ(result.exit_status, 0) << result.stdout_text;
}

// The amounts, from the fonts' GPOS tables (2048 units to the em), as
// tests/gkf/kerning/font_kerning_test.cpp works them out: DejaVu Sans
// A V −131, T o −348, L T −282, T y −319, r period −188 units; Liberation
// Sans A V −152, T o −227, L T −152, T y −113, r period −113. At 15 pixels
// (12 points) and 63 (48 points), rounded to the nearest pixel.
struct ExportedPairsCase {
    const char* name;
    std::string font;
    std::vector<std::string> arguments;  // glyphkiln's, after the font
    std::vector<std::string> pairs;      // "first second amount"
};

std::string row_name(const ExportedPairsCase& tested)
{
    return tested.name;
}

void PrintTo(const ExportedPairsCase& tested, std::ostream* stream)
{
    *stream << tested.name;
}

class ExportedPairs : public testing::TestWithParam<ExportedPairsCase> {};

TEST_P(ExportedPairs, AreTheSourceFontsInWholePixels)
{
    const ExportedPairsCase& tested = GetParam();
    const RunFolder run;
    copy_file_to(tested.font, run.file("font.ttf"));
    ASSERT_NO_FATAL_FAILURE(convert(run, tested.arguments));
    const ProcessResult result =
        run_gkf({"export", "--kerning", "font.ttf", "font.gkf", "font.fnt"}, in_folder(run.path()));
    ASSERT_EQ(result.exit_status, 0) << result.stderr_text;
    EXPECT_EQ(result.stdout_text + result.stderr_text, "");

    const std::string descriptor = read_text_file(run.file("font.fnt"));
    // The pairs come last, after every character.
    EXPECT_GT(descriptor.find("\nkernings count="), descriptor.rfind("\nchar id="));
    int count = 0;
    const std::vector<ListedKerning> listed = descriptor_kerning(descriptor, count);
    EXPECT_EQ(count, static_cast<int>(listed.size()));
    std::vector<std::string> pairs;
    std::vector<std::pair<int, int>> codes;
    for (const ListedKerning& pair : listed) {
        pairs.push_back(std::to_string(pair.first) + " " + std::to_string(pair.second) + " " +
                        std::to_string(pair.amount));
        codes.emplace_back(pair.first, pair.second);
        EXPECT_NE(pair.amount, 0) << pairs.back();
    }
    for (const std::string& pair : tested.pairs) {
        EXPECT_EQ(std::count(pairs.begin(), pairs.end(), pair), 1) << pair;
    }
    // Sorted by first code, then second, each pair once.
    EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
    EXPECT_EQ(std::adjacent_find(codes.begin(), codes.end()), codes.end());
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, ExportedPairs,
    testing::Values(
        ExportedPairsCase{"DejaVuSans_12",
                          test_font("DejaVuSans.ttf"),
                          {"12", "256"},
                          {"65 86 -1", "84 111 -3", "76 84 -2", "84 121 -2", "114 46 -1"}},
        // Bold and italic are drawn from the same outlines: the same amounts.
        ExportedPairsCase{"DejaVuSans_12_bold_italic",
                          test_font("DejaVuSans.ttf"),
                          {"12", "256", "-b", "-i"},
                          {"65 86 -1", "84 111 -3", "76 84 -2", "84 121 -2", "114 46 -1"}},
        ExportedPairsCase{"LiberationSans_48_ext",
                          liberation_sans,
                          {"48", "1024", "-ext-charset"},
                          {"65 86 -5", "84 111 -7", "76 84 -5", "84 121 -3", "114 46 -3"}}),
    ByRowName());

// What a refused run says on standard error, besides leaving every output
// as it was.
struct RefusalCase {
    const char* name;
    std::vector<std::string> arguments;  // gkf's, in a folder holding font.ttf
                                         // (DejaVu Sans), its font.gkf at 9
                                         // points, liberation.ttf, not-a-font.ttf
    std::string stderr_text;
};

std::string row_name(const RefusalCase& tested)
{
    return tested.name;
}

void PrintTo(const RefusalCase& tested, std::ostream* stream)
{
    *stream << describe_arguments(tested.arguments);
}

class KerningRefusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(KerningRefusals, LeaveEveryOutputAsItWas)
{
    const RefusalCase& tested = GetParam();
    const RunFolder run;
    ASSERT_NO_FATAL_FAILURE(convert(run, {"9", "128"}));
    copy_file_to(liberation_sans, run.file("liberation.ttf"));
    ASSERT_TRUE(write_binary_file(run.file("not-a-font.ttf"), {'n', 'o', 't', ' ', 'f', 'o', 'n', 't'}));
    // Earlier outputs, which a refusal must leave alone.
    for (const char* name : {"old.fnt", "old.png"}) {
        ASSERT_TRUE(write_binary_file(run.file(name), {'o', 'l', 'd'}));
    }
    const std::vector<std::string> before = folder_entries(run.path());
    const std::vector<std::uint8_t> source_font = read_binary_file(run.file("font.ttf"));

    const ProcessResult result = run_gkf(tested.arguments, in_folder(run.path()));
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ(result.stdout_text, "");
    EXPECT_EQ(result.stderr_text, tested.stderr_text);
    EXPECT_EQ(folder_entries(run.path()), before);
    for (const char* name : {"old.fnt", "old.png"}) {
        EXPECT_EQ(read_text_file(run.file(name)), "old") << name;
    }
    EXPECT_TRUE(read_binary_file(run.file("font.ttf")) == source_font);
}

// At 9 points (11 pixels) DejaVu Sans is 14 pixels high, Liberation Sans 13.
const std::string not_the_font =
    "gkf: liberation.ttf is not the font of font.gkf: height 14 in the file, 13 in the font\n";

INSTANTIATE_TEST_SUITE_P(
    Runs, KerningRefusals,
    testing::Values(
        RefusalCase{"ExportOtherFont", {"export", "--kerning", "liberation.ttf", "font.gkf", "old.fnt"},
                    not_the_font},
        RefusalCase{"ExportXmlOtherFont",
                    {"export", "font.gkf", "old.fnt", "--kerning=liberation.ttf", "--format", "xml"},
                    not_the_font},
        RefusalCase{"RenderOtherFont",
                    {"render", "--kerning", "liberation.ttf", "font.gkf", "AV", "old.png"},
                    not_the_font},
        RefusalCase{"ExportMissingFont", {"export", "--kerning", "gone.ttf", "font.gkf", "old.fnt"},
                    "gkf: gone.ttf: Couldn't open gone.ttf\n"},
        RefusalCase{"RenderNotAFont",
                    {"render", "--kerning", "not-a-font.ttf", "font.gkf", "AV", "old.png"},
                    "gkf: not-a-font.ttf: Couldn't load font file\n"},
        // The source font is read as much as the font file: no output replaces it.
        RefusalCase{"RenderOverTheSourceFont",
                    {"render", "--kerning", "font.ttf", "font.gkf", "AV", "font.ttf"},
                    "gkf: cannot create font.ttf: it is the input file\n"},
        RefusalCase{"ExportOverTheSourceFont",
                    {"export", "--kerning=font.ttf", "font.gkf", "font.ttf"},
                    "gkf: cannot create font.ttf: it is the input file\n"},
        // The font file is read first; its complaint comes before the font's.
        RefusalCase{"ExportUnreadableFile",
                    {"export", "--kerning", "font.ttf", "font.ttf", "old.fnt"},
                    "gkf: font.ttf: magic at offset 0 is not \"GKF \"\n"}),
    ByRowName());

}  // namespace
