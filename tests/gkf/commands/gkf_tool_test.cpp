// The built gkf binary, run as a user runs it: its help, usage errors and
// exit statuses, check and info on real and corrupt files, how glyph boxes
// fit their cells, and the images and descriptor that texture and export write.
#include "fontfile/font_file_reader.h"
#include "tests/support/command_case.h"
#include "tests/support/png_read.h"
#include "tests/support/run_folder.h"
#include "tests/support/sample_font_file.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

// The trailer that every command-line error ends with. The rows below show that errors with exit
// status 2 carry it on standard error, while failures to read or write (exit status 1) end at
// their own message.
const std::string try_help = "Try 'gkf --help' for more information.\n";

// Converts the test font with glyphkiln's `arguments` in `run`, and reads
// the font file back.
void convert_and_read(const RunFolder& run, const std::vector<std::string>& arguments,
                      glyphkiln::FontFileContents& font)
{
    // Both assertions are fatal, but a fatal assertion in a void helper only returns from the
    // helper. Callers therefore wrap it in ASSERT_NO_FATAL_FAILURE so the test itself stops when
    // the conversion exits non-zero or the written file cannot be read.
    ASSERT_EQ(run.run(arguments).exit_status, 0);
    std::string error;
    // The reader explains a failure in `error`, which is streamed into the assertion message so a
    // failing run shows why the file was rejected.
    ASSERT_TRUE(glyphkiln::read_font_file(run.gkf(), font, error)) << error;
}

// The expected outcome of one gkf command line: its exit status, how standard output begins, and
// the whole of standard error.
struct GkfAnswer {
    int exit_status;
    // An empty value does not mean "anything": the test then demands that standard output be empty
    // altogether.
    std::string stdout_start;   // what standard output begins with
    std::string stderr_text;    // all of standard error
};

using GkfCase = CommandCase<GkfAnswer>;

// A parameterised fixture; each row of the instantiation below runs once and is named by the row's
// name through ByRowName.
class GkfCommandLines : public testing::TestWithParam<GkfCase> {};

TEST_P(GkfCommandLines, Answer)
{
    // Each row gets a fresh folder holding only the sample as sample.gkf. gkf runs with that
    // folder as its working directory, so the relative names in the rows resolve there, and
    // "missing.gkf" or "no/such/folder" really are absent.
    const TempDir folder;
    ASSERT_TRUE(write_binary_file(folder.file("sample.gkf"), sample_font_file()));
    ProcessOptions options;
    options.working_directory = folder.path();
    const ProcessResult result = run_gkf(GetParam().arguments, options);
    const GkfAnswer& expected = GetParam().expected;
    EXPECT_EQ(result.exit_status, expected.exit_status);
    // Only a prefix is compared, so long outputs such as the help and the version text need not be
    // spelled out here. If the output is shorter than the prefix, substr yields the shorter string
    // and the check fails.
    EXPECT_EQ(result.stdout_text.substr(0, expected.stdout_start.size()), expected.stdout_start);
    // With an empty expected prefix, the comparison above would pass for any output, so an empty
    // prefix is checked as "no output at all".
    if (expected.stdout_start.empty()) {
        EXPECT_EQ(result.stdout_text, "");
    }
    // Standard error, unlike standard output, is compared whole, so every error message and its
    // trailer are pinned byte for byte.
    EXPECT_EQ(result.stderr_text, expected.stderr_text);
}

// The rows show these rules. --help after a command prints the general help, and --version wins
// wherever it stands. Usage errors exit 2 with the try_help trailer; unreadable or unwritable
// files exit 1 without it. In PageNameTooLongForText, 234 bytes plus ".png" make 238, one over
// 237. In TextTooTall, 5000 newlines give 5001 lines, and 5000 × 16 + 15 = 80015 matches the
// sample's line skip 16 and height 15. CheckFitRefusesSmallCells exits 1 yet reports on standard
// output.
INSTANTIATE_TEST_SUITE_P(
    Gkf, GkfCommandLines,
    testing::Values(
        GkfCase{"Help", {"--help"}, {0, "Usage: gkf COMMAND [ARGUMENTS]\n", ""}},
        GkfCase{"CommandHelp", {"render", "--help"}, {0, "Usage: gkf COMMAND [ARGUMENTS]\n", ""}},
        GkfCase{"Version", {"--version"},
                {0, "gkf (glyphkiln) " GLYPHKILN_VERSION "\nCopyright (c) 2026 ", ""}},
        GkfCase{"VersionAmongArguments", {"check", "sample.gkf", "--version"},
                {0, "gkf (glyphkiln) " GLYPHKILN_VERSION "\n", ""}},
        GkfCase{"NoCommand", {}, {2, "", "gkf: no command given\n" + try_help}},
        GkfCase{"UnknownCommand", {"frobnicate", "sample.gkf"},
                {2, "", "gkf: unknown command 'frobnicate'\n" + try_help}},
        GkfCase{"UnknownInfoOption", {"info", "--xml", "sample.gkf"},
                {2, "", "gkf: info: unknown option '--xml'\n" + try_help}},
        GkfCase{"UnknownCheckOption", {"check", "--json", "sample.gkf"},
                {2, "", "gkf: check: unknown option '--json'\n" + try_help}},
        GkfCase{"CheckWithoutFile", {"check"},
                {2, "", "gkf: check needs at least one file: gkf check [--fit] FILE.gkf...\n" + try_help}},
        GkfCase{"FitIsNoInfoOption", {"info", "--fit", "sample.gkf"},
                {2, "", "gkf: info: unknown option '--fit'\n" + try_help}},
        GkfCase{"InfoOnTwoFiles", {"info", "sample.gkf", "sample.gkf"},
                {2, "", "gkf: info takes one file: gkf info [--json] FILE.gkf\n" + try_help}},
        GkfCase{"TextureWithoutImage", {"texture", "sample.gkf"},
                {2, "", "gkf: texture takes two files: gkf texture FILE.gkf OUT.png\n" + try_help}},
        GkfCase{"RenderWithoutText", {"render", "sample.gkf", "out.png"},
                {2, "",
                 "gkf: render takes a file, a text and an image: gkf render [--kerning FONT] "
                 "FILE.gkf TEXT OUT.png\n" + try_help}},
        GkfCase{"RenderKerningWithoutFont", {"render", "sample.gkf", "AV", "out.png", "--kerning"},
                {2, "", "gkf: render: option '--kerning' needs a value\n" + try_help}},
        GkfCase{"KerningIsNoInfoOption", {"info", "--kerning", "font.ttf", "sample.gkf"},
                {2, "", "gkf: info: unknown option '--kerning'\n" + try_help}},
        GkfCase{"ExportWithoutDescriptor", {"export", "sample.gkf"},
                {2, "",
                 "gkf: export takes a file and a descriptor: gkf export [--format FORMAT] "
                 "[--kerning FONT] FILE.gkf OUT\n" + try_help}},
        GkfCase{"ExportFormatWithoutValue", {"export", "sample.gkf", "out.fnt", "--format"},
                {2, "", "gkf: export: option '--format' needs a value\n" + try_help}},
        GkfCase{"ExportUnknownFormat", {"export", "--format", "yaml", "sample.gkf", "out.fnt"},
                {2, "",
                 "gkf: export: unknown format 'yaml'; the formats are text, xml, binary and json\n" +
                     try_help}},
        GkfCase{"ExportJsonAndAnotherFormat", {"export", "--json", "--format=xml", "sample.gkf", "out.fnt"},
                {2, "", "gkf: export: --json asks for the format json, --format for xml\n" + try_help}},
        GkfCase{"DescriptorNamedLikePage", {"export", "sample.gkf", "page.png"},
                {2, "", "gkf: export: the descriptor cannot be named like its page, page.png\n" + try_help}},
        GkfCase{"PageNameWithEquals", {"export", "sample.gkf", "a=b.fnt"},
                {2, "",
                 "gkf: export: the page name a=b.png cannot hold double quotes, '=' or control "
                 "characters\n" + try_help}},
        GkfCase{"PageNameWithQuote", {"export", "sample.gkf", "a\"b.fnt"},
                {2, "",
                 "gkf: export: the page name a\"b.png cannot hold double quotes, '=' or control "
                 "characters\n" + try_help}},
        GkfCase{"PageNameTooLongForText", {"export", "sample.gkf", std::string(234, 'p') + ".fnt"},
                {2, "",
                 "gkf: export: the page name " + std::string(234, 'p') +
                     ".png is longer than the 237 bytes a text descriptor's page line holds\n" +
                     try_help}},
        GkfCase{"XmlPageNameWithControl", {"export", "--format", "xml", "sample.gkf", "a\001b.fnt"},
                {2, "", "gkf: export: the page name a\001b.png holds a character XML cannot hold\n" +
                            try_help}},
        GkfCase{"XmlPageNameNotUtf8", {"export", "--format", "xml", "sample.gkf", "caf\xE9.fnt"},
                {2, "",
                 "gkf: export: the page name caf\xE9.png is not UTF-8, so XML cannot name it "
                 "exactly\n" + try_help}},
        GkfCase{"JsonPageNameNotUtf8", {"export", "--json", "sample.gkf", "caf\xE9.fnt"},
                {2, "",
                 "gkf: export: the page name caf\xE9.png is not UTF-8, so JSON cannot name it "
                 "exactly\n" + try_help}},
        GkfCase{"TextTooTall", {"render", "sample.gkf", std::string(5000, '\n'), "out.png"},
                {2, "",
                 "gkf: render: the text would make an image of 1 x 80015 pixels, too large\n" +
                     try_help}},
        GkfCase{"InfoOnMissingFile", {"info", "missing.gkf"},
                {1, "", "gkf: missing.gkf: cannot open the file: No such file or directory\n"}},
        GkfCase{"RenderMissingFile", {"render", "missing.gkf", "text", "out.png"},
                {1, "", "gkf: missing.gkf: cannot open the file: No such file or directory\n"}},
        GkfCase{"TextureIntoMissingFolder", {"texture", "sample.gkf", "no/such/folder/out.png"},
                {1, "", "gkf: cannot create no/such/folder/out.png: No such file or directory\n"}},
        GkfCase{"CheckValidFile", {"check", "sample.gkf"}, {0, "sample.gkf: ok\n", ""}},
        // Its boxes, up to 12 wide and 15 tall, need cells of 16.
        GkfCase{"CheckFitRefusesSmallCells", {"check", "--fit", "sample.gkf"},
                {1,
                 "sample.gkf: boxes up to 12 x 15 pixels do not fit cells of 8; the smallest "
                 "texture that fits is 256\n",
                 ""}}),
    ByRowName());

// The whole help, byte for byte: the command and option lists are built from
// the command table, and their columns and wrapped lines are what gkf(1)
// and users' eyes expect. A command's --help prints the same.
TEST(Gkf, HelpListsEveryCommandAndOption)
{
    // Kept as one literal so any change to the command table, column widths or wrapping shows up
    // as a diff against this exact text.
    const std::string help =
        "Usage: gkf COMMAND [ARGUMENTS]\n"
        "Check, inspect, view and render the .gkf bitmap fonts that glyphkiln writes.\n"
        "\n"
        "Commands:\n"
        "  check [--fit] FILE.gkf...         validate each file, one line per file; with\n"
        "                                    --fit, also fail a file whose glyph boxes do\n"
        "                                    not all fit their cells\n"
        "  info [--json] FILE.gkf            the header, metrics, how the glyph boxes fit\n"
        "                                    their cells, and the width table; with --json\n"
        "                                    also each character's texture rectangle and\n"
        "                                    advance, as JSON\n"
        "  texture FILE.gkf OUT.png          the decoded texture as a greyscale image\n"
        "  render [--kerning FONT] FILE.gkf TEXT OUT.png\n"
        "                                    TEXT drawn with the font alone; a newline in\n"
        "                                    TEXT starts a new line, characters outside\n"
        "                                    the font's set are skipped; with --kerning,\n"
        "                                    pairs kerned as the source font FONT does\n"
        "  export [--format FORMAT] [--kerning FONT] FILE.gkf OUT\n"
        "                                    a BMFont descriptor at OUT, in the variant\n"
        "                                    FORMAT, and its page image beside it: OUT\n"
        "                                    with the extension .png; with --kerning, the\n"
        "                                    kerning pairs of the source font FONT\n"
        "\n"
        "Options:\n"
        "  --fit            for check: boxes larger than their cells fail the file\n"
        "  --json           for info and export: write JSON; for export, the same as\n"
        "                   --format json\n"
        "  --kerning FONT   for render and export: kern pairs of characters as FONT,\n"
        "                   the font the file was made from, kerns them\n"
        "  --format FORMAT  for export: the descriptor's variant: text (the default),\n"
        "                   xml, binary or json\n"
        "  --help           show this help and exit\n"
        "  --version        show the version and licence and exit\n"
        "\n"
        "Exit status: 0 on success; 1 when a file cannot be read, is not a valid\n"
        ".gkf file (for check --fit, or its boxes do not all fit) or cannot be\n"
        "written; 2 when the command line is wrong.\n"
        "\n"
        "Every message is described in gkf(1), the .gkf layout in gkf(5).\n";
    // The same text must come from the bare option and from a command's --help, here export's,
    // with nothing on standard error.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--help"}, {"export", "--help"}}) {
        const ProcessResult result = run_gkf(arguments);
        EXPECT_EQ(result.exit_status, 0) << arguments[0];
        EXPECT_EQ(result.stdout_text, help) << arguments[0];
        EXPECT_EQ(result.stderr_text, "") << arguments[0];
    }
}

// With standard output sent to /dev/full, every write to it fails. gkf must notice this rather
// than exit 0, even for --help, which only writes text.
TEST(Gkf, ResultsThatCannotBeWrittenFailTheRun)
{
    const TempDir folder;
    ASSERT_TRUE(write_binary_file(folder.file("sample.gkf"), sample_font_file()));
    ProcessOptions options;
    options.working_directory = folder.path();
    // stdout_file redirects the child's standard output; standard error is still captured, so the
    // failure message can be checked.
    options.stdout_file = "/dev/full";
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"info", "sample.gkf"}, {"check", "sample.gkf"}, {"--help"}}) {
        const ProcessResult result = run_gkf(arguments, options);
        EXPECT_EQ(result.exit_status, 1) << arguments[0];
        EXPECT_EQ(result.stderr_text, "gkf: cannot write to standard output\n") << arguments[0];
    }
}

// check prints one line per file argument in the order given, keeps going after a failure, and
// exits 1 if any file fails.
TEST(Gkf, CheckGivesOneLinePerFileAndFailsWhenAnyIsInvalid)
{
    // The converter writes a valid extended-set file as run.gkf(); the truncated sample is written
    // next to it.
    const RunFolder run;
    ASSERT_EQ(run.run({"12", "256", "-ext-charset"}).exit_status, 0);
    std::vector<std::uint8_t> cut = sample_font_file();
    // For the sample, the header is 12 bytes, then 96 widths, then 8 bytes of sizes, so its run
    // data starts at 12 + 96 + 8 = 116. With 66 bytes of runs, the data ends at byte 182; cutting
    // the file to 150 bytes makes that run data short, as the expected message says.
    cut.resize(150);
    ASSERT_TRUE(write_binary_file(run.file("cut.gkf"), cut));

    // The same file given twice is checked twice: duplicates are not merged.
    const ProcessResult all_valid = run_gkf({"check", run.gkf(), run.gkf()});
    EXPECT_EQ(all_valid.stdout_text, run.gkf() + ": ok\n" + run.gkf() + ": ok\n");
    EXPECT_EQ(all_valid.exit_status, 0);

    // Unlike info and render, check reports an unopenable file on standard output as its line for
    // that file, leaving standard error empty.
    const ProcessResult mixed = run_gkf({"check", run.gkf(), run.file("cut.gkf"), run.file("none.gkf")});
    EXPECT_EQ(mixed.stdout_text,
              run.gkf() + ": ok\n" + run.file("cut.gkf") +
                  ": run data at offset 116 is cut short: it ends at byte 182, the file has 150\n" +
                  run.file("none.gkf") + ": cannot open the file: No such file or directory\n");
    EXPECT_EQ(mixed.stderr_text, "");
    EXPECT_EQ(mixed.exit_status, 1);
}

// The plain-text info layout, byte for byte. The sample's width for code 32 + i is i mod 13, so
// the table's rows cycle 0 to 12. The texture is 128 × 64 = 8192 pixels held in 66 bytes of runs,
// and 8192 / 66 = 124.1. The table has 96 / 16 = 6 rows.
TEST(Gkf, InfoDescribesTheHeaderAndTheWidthTable)
{
    const TempDir folder;
    ASSERT_TRUE(write_binary_file(folder.file("sample.gkf"), sample_font_file()));
    ProcessOptions options;
    options.working_directory = folder.path();
    const ProcessResult result = run_gkf({"info", "sample.gkf"}, options);
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(result.stdout_text,
              "file           sample.gkf\n"
              "character set  basic, codes 32 to 127 (96 characters)\n"
              "point size     12\n"
              "style          normal\n"
              "height         15\n"
              "ascent         12\n"
              "descent        -3\n"
              "line skip      16\n"
              "texture        128 x 64 (cells of 8 pixels)\n"
              "pixel runs     66 bytes for 8192 pixels (124.1:1)\n"
              "fit            boxes up to 12 x 15 pixels in cells of 8: not all fit, the smallest "
              "texture that fits is 256; boxes sharing ink: ) * + ,\n"
              "widths, 16 characters a row:\n"
              "   32:   0   1   2   3   4   5   6   7   8   9  10  11  12   0   1   2\n"
              "   48:   3   4   5   6   7   8   9  10  11  12   0   1   2   3   4   5\n"
              "   64:   6   7   8   9  10  11  12   0   1   2   3   4   5   6   7   8\n"
              "   80:   9  10  11  12   0   1   2   3   4   5   6   7   8   9  10  11\n"
              "   96:  12   0   1   2   3   4   5   6   7   8   9  10  11  12   0   1\n"
              "  112:   2   3   4   5   6   7   8   9  10  11  12   0   1   2   3   4\n");
}

// Of the sample's boxes, 15 tall in cells of 8, those of codes 41 to 44 (the
// widest of the top row, 9 to 12 wide) reach into their neighbours' where the
// band of level 200 lies; the rows above and below meet on black only.
TEST(Gkf, InfoJsonHasTheHeaderTheFitAndEveryCharactersPlacement)
{
    // in_folder builds the process options with the given working directory, as the fixture above
    // does by hand.
    const TempDir folder;
    ASSERT_TRUE(write_binary_file(folder.file("sample.gkf"), sample_font_file()));
    const ProcessResult result = run_gkf({"info", "--json", "sample.gkf"}, in_folder(folder.path()));
    ASSERT_EQ(result.exit_status, 0) << result.stderr_text;
    // The characters are taken out and erased so the remaining header and fit can be compared as
    // one object, while the 96 characters are checked separately.
    nlohmann::json info = nlohmann::json::parse(result.stdout_text);
    const nlohmann::json characters = info["characters"];
    info.erase("characters");
    // nlohmann::json compares objects without regard to key order, so this checks values only; the
    // order is checked further down. The compression ratio 124.121 is 8192 / 66 rounded to three
    // decimals, where the text form shows 124.1.
    EXPECT_EQ(info, nlohmann::json::parse(R"({
        "file": "sample.gkf", "character_set": "basic", "first_code": 32, "last_code": 127,
        "point_size": 12, "style": 0, "style_names": "normal",
        "height": 15, "ascent": 12, "descent": -3, "line_skip": 16,
        "texture_width": 128, "texture_height": 64, "data_length": 66, "compression_ratio": 124.121,
        "fit": {"cell_size": 8, "box_width": 12, "box_height": 15, "fits": false,
                "smallest_texture": 256, "overlapping": [41, 42, 43, 44]}})"));
    ASSERT_EQ(characters.size(), 96u);
    // Code 44, 12 wide, in the 13th cell of the top row: its box starts at
    // column 96 + 4 − 6 and row 4 − 7 = −3, so its top 3 rows are cut off.
    EXPECT_EQ(characters[12], nlohmann::json::parse(R"({"code": 44, "advance": 12, "x": 94, "y": 0,
        "width": 12, "height": 12, "offset_x": 0, "offset_y": 3})"));
    // The fields in the order they have always had, the fit before the characters.
    const nlohmann::ordered_json in_order = nlohmann::ordered_json::parse(result.stdout_text);
    std::vector<std::string> fields;
    for (const auto& field : in_order.items()) {
        fields.push_back(field.key());
    }
    EXPECT_EQ(fields, (std::vector<std::string>{
                          "file", "character_set", "first_code", "last_code", "point_size", "style",
                          "style_names", "height", "ascent", "descent", "line_skip", "texture_width",
                          "texture_height", "data_length", "compression_ratio", "fit", "characters"}));
}

// An extended-set file written out byte for byte: T = 128, so cells of 8 and
// a texture of 128 x 128; 20 points, bold italic (3), height 10, ascent 8,
// descent −2, line skip 11; the width of code 32 + i is i mod 13, as in the
// sample; all black, in 64 runs of 255 and 4 of 16 (16384 pixels), so
// L = 136 and the runs are 16384 / 136 = 120.47 times smaller.
std::vector<std::uint8_t> extended_font_file()
{
    // The header as the comment above spells it: the four-byte tag, two bytes not described there,
    // then 20, 3, 10, 8, then 254, which is −2 read as a signed byte, then 11.
    std::vector<std::uint8_t> file{'G', 'K', 'F', ' ', 1, 1, 20, 3, 10, 8, 254, 11};
    // One width byte for each of the 224 codes 32 to 255, repeating 0 to 12 as the sample does.
    for (int index = 0; index < 224; ++index) {
        file.push_back(static_cast<std::uint8_t>(index % 13));
    }
    // Two 32-bit little-endian values: T = 128 and L = 136.
    const std::vector<std::uint8_t> sizes{128, 0, 0, 0, 136, 0, 0, 0};
    file.insert(file.end(), sizes.begin(), sizes.end());
    // Each run is a count byte followed by a level byte of 0 (black). 64 × 255 + 4 × 16 = 16384 =
    // 128 × 128 pixels in 68 two-byte runs, which is 136 bytes, matching L.
    for (int run = 0; run < 68; ++run) {
        file.push_back(run < 64 ? 255 : 16);
        file.push_back(0);
    }
    return file;
}

// Its boxes, up to 12 x 10, need cells of 16; all black, none shares ink.
TEST(Gkf, InfoDescribesAnExtendedSetFile)
{
    const TempDir folder;
    ASSERT_TRUE(write_binary_file(folder.file("extended.gkf"), extended_font_file()));
    const ProcessResult result = run_gkf({"info", "extended.gkf"}, in_folder(folder.path()));
    ASSERT_EQ(result.exit_status, 0) << result.stderr_text;
    // Everything before the first width row, which covers the twelve header lines and the "widths"
    // heading.
    const std::string head = result.stdout_text.substr(0, result.stdout_text.find("   32:"));
    EXPECT_EQ(head,
              "file           extended.gkf\n"
              "character set  extended, codes 32 to 255 (224 characters)\n"
              "point size     20\n"
              "style          bold italic\n"
              "height         10\n"
              "ascent         8\n"
              "descent        -2\n"
              "line skip      11\n"
              "texture        128 x 128 (cells of 8 pixels)\n"
              "pixel runs     136 bytes for 16384 pixels (120.5:1)\n"
              "fit            boxes up to 12 x 10 pixels in cells of 8: not all fit, the smallest "
              "texture that fits is 256; no box shares ink\n"
              "widths, 16 characters a row:\n");
    // Codes 240 to 255 are i = 208 = 16 × 13 to 223.
    const std::string last_row = "  240:   0   1   2   3   4   5   6   7   8   9  10  11  12   0   1   2\n";
    // Guards the substr below, which would throw if the output were shorter than the expected row.
    ASSERT_GE(result.stdout_text.size(), last_row.size());
    EXPECT_EQ(result.stdout_text.substr(result.stdout_text.size() - last_row.size()), last_row);
    // Twelve header lines plus 224 / 16 = 14 width rows, so the table has exactly as many rows as
    // the set needs and ends at code 240.
    EXPECT_EQ(std::count(result.stdout_text.begin(), result.stdout_text.end(), '\n'), 12 + 14);
}

// Box origins by the format's rule, x = column × 8 + 4 − width / 2 and
// y = row × 8 + 4 − 10 / 2, clipped to the texture.
TEST(Gkf, InfoJsonPlacesEveryCharacterOfTheExtendedSet)
{
    const TempDir folder;
    ASSERT_TRUE(write_binary_file(folder.file("extended.gkf"), extended_font_file()));
    const ProcessResult result = run_gkf({"info", "--json", "extended.gkf"}, in_folder(folder.path()));
    ASSERT_EQ(result.exit_status, 0) << result.stderr_text;
    const nlohmann::json info = nlohmann::json::parse(result.stdout_text);
    EXPECT_EQ(info["character_set"], "extended");
    EXPECT_EQ(info["last_code"], 255);
    EXPECT_EQ(info["style"], 3);
    EXPECT_EQ(info["style_names"], "bold italic");
    EXPECT_EQ(info["data_length"], 136);
    // 16384 / 136 = 120.4706, given to three decimals in JSON where the text form shows 120.5.
    EXPECT_EQ(info["compression_ratio"], 120.471);
    const nlohmann::json& characters = info["characters"];
    ASSERT_EQ(characters.size(), 224u);
    for (std::size_t index = 0; index < characters.size(); ++index) {
        // The characters come in code order with none skipped, so index i is code 32 + i, which
        // the spot checks below rely on.
        ASSERT_EQ(characters[index]["code"], 32 + index);
    }
    // Builds the expected entry for one character. offset_x is 0 in every case checked here; only
    // cut-off top rows show up as offset_y.
    const auto placed = [](int code, int advance, int x, int y, int width, int height, int offset_y) {
        return nlohmann::json{{"code", code},   {"advance", advance}, {"x", x},
                              {"y", y},         {"width", width},     {"height", height},
                              {"offset_x", 0},  {"offset_y", offset_y}};
    };
    // 33 (i = 1, width 1), column 1 of row 0: x = 8 + 4 − 0 = 12, y = −1, so
    // its top row is cut off.
    EXPECT_EQ(characters[1], placed(33, 1, 12, 0, 1, 9, 1));
    // 173, the soft hyphen (i = 141 = 8 × 16 + 13, width 141 − 130 = 11):
    // x = 104 + 4 − 5 = 103, y = 64 + 4 − 5 = 63.
    EXPECT_EQ(characters[141], placed(173, 11, 103, 63, 11, 10, 0));
    // 239 (i = 207 = 12 × 16 + 15, width 207 − 195 = 12): x = 120 + 4 − 6 =
    // 118, y = 96 − 1 = 95; the texture ends at 128, 10 columns on.
    EXPECT_EQ(characters[207], placed(239, 12, 118, 95, 10, 10, 0));
    // 255 (i = 223 = 13 × 16 + 15, width 223 − 221 = 2): x = 120 + 4 − 1 =
    // 123, y = 104 − 1 = 103.
    EXPECT_EQ(characters[223], placed(255, 2, 123, 103, 2, 10, 0));
}

// The style byte's three bits, each a word, in one order; the text and the
// JSON say the same.
TEST(Gkf, InfoNamesTheStyle)
{
    // Bit 1 is bold, bit 2 italic and bit 4 underline. The names always come in that order, joined
    // by spaces, and "normal" is used when no bit is set.
    const std::pair<std::uint8_t, std::string> cases[] = {
        {0, "normal"},         {1, "bold"},           {2, "italic"},
        {3, "bold italic"},    {4, "underline"},      {5, "bold underline"},
        {6, "italic underline"}, {7, "bold italic underline"},
    };
    // A fresh folder and a fresh copy of the sample for each style, so one case cannot leave a
    // file behind for the next.
    for (const auto& [style, names] : cases) {
        const TempDir folder;
        std::vector<std::uint8_t> file = sample_font_file();
        // Byte 7 of the file is the style byte, the same position that holds 3 in the extended
        // file above.
        file[7] = style;
        ASSERT_TRUE(write_binary_file(folder.file("sample.gkf"), file));
        const ProcessOptions options = in_folder(folder.path());
        // Matching with the leading newline, the padding and the trailing newline keeps "bold"
        // from matching inside "bold italic".
        EXPECT_NE(run_gkf({"info", "sample.gkf"}, options).stdout_text.find("\nstyle          " + names + "\n"),
                  std::string::npos)
            << names;
        const nlohmann::json info =
            nlohmann::json::parse(run_gkf({"info", "--json", "sample.gkf"}, options).stdout_text);
        EXPECT_EQ(info["style"], style);
        EXPECT_EQ(info["style_names"], names);
    }
}

// The issue's own example: DejaVu Sans at 12 points in a 256 texture has
// boxes 18 tall in cells of 16, and the `_` of the row above shows in the
// `o`'s box; at 512 every box fits.
TEST(Gkf, InfoAndCheckFitReportBoxesLargerThanTheirCells)
{
    // The converter's output depends on the source font, so the height is asserted first; every
    // later number in this test rests on boxes 18 tall.
    const RunFolder run;
    glyphkiln::FontFileContents font;
    ASSERT_NO_FATAL_FAILURE(convert_and_read(run, {"12", "256"}, font));
    ASSERT_EQ(font.height, 18);
    // The widest box is taken from the converted widths rather than written in, since only the
    // height and the overlapping codes are pinned.
    const int widest = *std::max_element(font.widths.begin(), font.widths.end());
    const nlohmann::json info = nlohmann::json::parse(run_gkf({"info", "--json", run.gkf()}).stdout_text);
    EXPECT_EQ(info["fit"], (nlohmann::json{{"cell_size", 16},
                                           {"box_width", widest},
                                           {"box_height", 18},
                                           {"fits", false},
                                           {"smallest_texture", 512},
                                           // J Z _ g j o w z
                                           {"overlapping", {74, 90, 95, 103, 106, 111, 119, 122}}}));
    const std::string fit_line = "fit            boxes up to " + std::to_string(widest) +
                                 " x 18 pixels in cells of 16: not all fit, the smallest texture "
                                 "that fits is 512; boxes sharing ink: J Z _ g j o w z\n";
    EXPECT_NE(run_gkf({"info", run.gkf()}).stdout_text.find(fit_line), std::string::npos) << fit_line;

    const ProcessResult too_small = run_gkf({"check", "--fit", run.gkf()});
    EXPECT_EQ(too_small.exit_status, 1);
    EXPECT_EQ(too_small.stdout_text, run.gkf() + ": boxes up to " + std::to_string(widest) +
                                         " x 18 pixels do not fit cells of 16; the smallest "
                                         "texture that fits is 512\n");
    EXPECT_EQ(too_small.stderr_text, "");
    // check without --fit looks only at whether the file is valid, so the same file that fails
    // with --fit passes here.
    EXPECT_EQ(run_gkf({"check", run.gkf()}).exit_status, 0) << "without --fit, only validity counts";

    // Converting again in the same folder overwrites run.gkf() with the 512 texture, so the checks
    // below see the new file.
    ASSERT_EQ(run.run({"12", "512"}).exit_status, 0);
    const ProcessResult fitting = run_gkf({"check", "--fit", run.gkf()});
    EXPECT_EQ(fitting.exit_status, 0);
    EXPECT_EQ(fitting.stdout_text, run.gkf() + ": ok\n");
    const nlohmann::json fitting_info =
        nlohmann::json::parse(run_gkf({"info", "--json", run.gkf()}).stdout_text);
    EXPECT_EQ(fitting_info["fit"]["fits"], true);
    // When every box fits, overlapping is an empty array, still present rather than omitted.
    EXPECT_EQ(fitting_info["fit"]["overlapping"], nlohmann::json::array());
}

// texture writes the decoded plane as a single-channel greyscale PNG with the texture's own size,
// and prints nothing.
TEST(Gkf, TextureIsTheDecodedPlaneInGrey)
{
    const RunFolder run;
    glyphkiln::FontFileContents font;
    ASSERT_NO_FATAL_FAILURE(convert_and_read(run, {"16", "512", "-ext-charset"}, font));
    const ProcessResult result = run_gkf({"texture", run.gkf(), run.file("texture.png")});
    ASSERT_EQ(result.exit_status, 0) << result.stderr_text;
    EXPECT_EQ(result.stdout_text + result.stderr_text, "");
    DecodedPng image;
    // Reading with one channel lets the pixels be compared byte for byte with the plane the
    // font-file reader decodes.
    ASSERT_TRUE(read_png(run.file("texture.png"), 1, image));
    EXPECT_FALSE(image.file_has_alpha);
    EXPECT_EQ(image.width, 512);
    EXPECT_EQ(image.height, 512);
    EXPECT_TRUE(image.pixels == font.pixels);
}

TEST(Gkf, ExportWritesTheDescriptorAndAWhitePageWithTheTextureAsAlpha)
{
    const RunFolder run;
    glyphkiln::FontFileContents font;
    ASSERT_NO_FATAL_FAILURE(convert_and_read(run, {"12", "256", "-b"}, font));
    // export does not create missing folders (see TextureIntoMissingFolder for texture), so "out"
    // is made first.
    ASSERT_EQ(mkdir(run.file("out").c_str(), 0755), 0);
    const ProcessResult result = run_gkf({"export", run.gkf(), run.file("out/font.fnt")});
    ASSERT_EQ(result.exit_status, 0) << result.stderr_text;
    EXPECT_EQ(result.stdout_text + result.stderr_text, "");
    DecodedPng page;
    // Read as four channels: each page pixel must be white, with the texture's grey level as its
    // alpha.
    ASSERT_TRUE(read_png(run.file("out/font.png"), 4, page));
    EXPECT_TRUE(page.file_has_alpha);
    ASSERT_EQ(page.width, 256);
    ASSERT_EQ(page.height, 128);
    for (std::size_t index = 0; index < font.pixels.size(); ++index) {
        const std::uint8_t* pixel = page.pixels.data() + 4 * index;
        ASSERT_EQ(std::vector<int>({pixel[0], pixel[1], pixel[2], pixel[3]}),
                  std::vector<int>({255, 255, 255, font.pixels[index]}))
            << "pixel " << index;
    }

    // The page is named relative to the descriptor; the characters' values
    // are checked by parsers of the format (tests/gkf/bmfont) and by an
    // engine (love_export_test).
    const std::string descriptor = read_text_file(run.file("out/font.fnt"));
    // The face "font" is the converted file's name without its extension. bold=1 follows from the
    // -b conversion, and size=15 matches what the Normal style case gives for 12 points. The page
    // is named relative to the descriptor, without the "out/" folder.
    EXPECT_EQ(descriptor.substr(0, descriptor.find("\nchar ")),
              "info face=\"font\" size=15 bold=1 italic=0 charset=\"\" unicode=1 stretchH=100 aa=1 "
              "padding=0,0,0,0 spacing=0,0\n"
              "common lineHeight=" + std::to_string(font.line_skip) + " base=" +
                  std::to_string(font.ascent) + " scaleW=256 scaleH=128 pages=1 packed=0 "
                  "alphaChnl=0 redChnl=4 greenChnl=4 blueChnl=4\n"
                  "page id=0 file=\"font.png\"\n"
                  "chars count=96");
    // Without --kerning, no kerning section is written.
    EXPECT_EQ(descriptor.find("kerning"), std::string::npos);
    // Four lines (info, common, page and the chars count) plus one line per character of the basic
    // set's 96.
    EXPECT_EQ(std::count(descriptor.begin(), descriptor.end(), '\n'), 4 + 96);

    // Exported into a different folder, the JSON variant names its own page, and that page must be
    // the same bytes as the first export's page.
    const ProcessResult json = run_gkf({"export", "--json", run.gkf(), run.file("font.json")});
    ASSERT_EQ(json.exit_status, 0) << json.stderr_text;
    EXPECT_EQ(nlohmann::json::parse(read_text_file(run.file("font.json")))["pages"],
              nlohmann::json::array({"font.png"}));
    EXPECT_EQ(read_binary_file(run.file("font.png")), read_binary_file(run.file("out/font.png")));
}

// One export case: the point-size and style bytes written into the sample, then the expected text
// info line and the same values as JSON numbers.
struct StyleCase {
    const char* name;
    std::uint8_t point_size;
    std::uint8_t style;
    std::string info_line;  // whole, after "info face="sample" "
    int size;
    int bold;
    int italic;
};

// Lets googletest print the case by its name in failure messages instead of dumping its bytes.
void PrintTo(const StyleCase& tested, std::ostream* stream)
{
    *stream << tested.name;
}

class ExportOfAStyle : public testing::TestWithParam<StyleCase> {};

// The size is the pixel size the point size opened the font at; bold and
// italic come from their own bits of the style byte, and underline from none.
TEST_P(ExportOfAStyle, WritesItsInfoLineAndTheCommonLine)
{
    const StyleCase& tested = GetParam();
    const TempDir folder;
    std::vector<std::uint8_t> file = sample_font_file();
    // Byte 6 holds the point size. It changes only size= in the info line, while the common line
    // stays the sample's (line skip 16, ascent 12, texture 128 × 64).
    file[6] = tested.point_size;
    file[7] = tested.style;
    ASSERT_TRUE(write_binary_file(folder.file("sample.gkf"), file));
    const ProcessOptions options = in_folder(folder.path());
    ASSERT_EQ(run_gkf({"export", "sample.gkf", "out.fnt"}, options).exit_status, 0);
    const std::string descriptor = read_text_file(folder.file("out.fnt"));
    // Compared up to the page line, so the info and common lines are both checked whole.
    EXPECT_EQ(descriptor.substr(0, descriptor.find("\npage ")),
              "info face=\"sample\" " + tested.info_line +
                  " charset=\"\" unicode=1 stretchH=100 aa=1 padding=0,0,0,0 spacing=0,0\n"
                  "common lineHeight=16 base=12 scaleW=128 scaleH=64 pages=1 packed=0 alphaChnl=0 "
                  "redChnl=4 greenChnl=4 blueChnl=4");

    ASSERT_EQ(run_gkf({"export", "--json", "sample.gkf", "out.json"}, options).exit_status, 0);
    const nlohmann::json json = nlohmann::json::parse(read_text_file(folder.file("out.json")));
    EXPECT_EQ(json["info"], (nlohmann::json{{"face", "sample"},
                                            {"size", tested.size},
                                            {"bold", tested.bold},
                                            {"italic", tested.italic},
                                            {"charset", ""},
                                            {"unicode", 1},
                                            {"stretchH", 100},
                                            {"aa", 1},
                                            {"padding", {0, 0, 0, 0}},
                                            {"spacing", {0, 0}}}));
    EXPECT_EQ(json["common"], nlohmann::json::parse(R"({"lineHeight": 16, "base": 12,
        "scaleW": 128, "scaleH": 64, "pages": 1, "packed": 0,
        "alphaChnl": 0, "redChnl": 4, "greenChnl": 4, "blueChnl": 4})"));
}

// The rows pin the point size to pixel size pairs 12 → 15, 1 → 1, 72 → 95, 150 → 199 and 13 → 17.
// The Underline row shows that bit 4 sets neither bold nor italic.
INSTANTIATE_TEST_SUITE_P(
    Gkf, ExportOfAStyle,
    testing::Values(StyleCase{"Normal", 12, 0, "size=15 bold=0 italic=0", 15, 0, 0},
                    StyleCase{"Bold", 1, 1, "size=1 bold=1 italic=0", 1, 1, 0},
                    StyleCase{"Italic", 72, 2, "size=95 bold=0 italic=1", 95, 0, 1},
                    StyleCase{"Underline", 150, 4, "size=199 bold=0 italic=0", 199, 0, 0},
                    StyleCase{"AllThree", 13, 7, "size=17 bold=1 italic=1", 17, 1, 1}),
    [](const testing::TestParamInfo<StyleCase>& row) { return std::string(row.param.name); });

// The face is the font file's name without its extension: in the text
// variant less the bytes a quoted name cannot hold; in JSON whole, a byte
// that is not UTF-8 standing for its Latin-1 character, so the JSON stays
// valid and nothing is lost.
TEST(Gkf, ExportAndInfoWriteAnyFileNameAsAWellFormedName)
{
    // Each case is a file name and how it comes out as the text descriptor's face, the JSON face,
    // and info --json's file field.
    const struct {
        std::string file;
        std::string text_face;   // as the descriptor's bytes
        std::string json_face;   // UTF-8
        std::string json_file;   // UTF-8, as info --json gives it
    } cases[] = {
        {"a b=c d.gkf", "a bc d", "a b=c d", "a b=c d.gkf"},
        {"q\"x\x7F\ty.gkf", "qxy", "q\"x\x7F\ty", "q\"x\x7F\ty.gkf"},
        {"caf\xE9.gkf", "caf\xE9", "caf\xC3\xA9", "caf\xC3\xA9.gkf"},
        {"caf\xC3\xA9.gkf", "caf\xC3\xA9", "caf\xC3\xA9", "caf\xC3\xA9.gkf"},
    };
    // Each name gets its own folder, since names such as the two cafe spellings would otherwise
    // share one.
    for (const auto& tested : cases) {
        const TempDir folder;
        ASSERT_TRUE(write_binary_file(folder.file(tested.file), sample_font_file()));
        const ProcessOptions options = in_folder(folder.path());

        ASSERT_EQ(run_gkf({"export", tested.file, "out.fnt"}, options).exit_status, 0) << tested.file;
        const std::string descriptor = read_text_file(folder.file("out.fnt"));
        // In the text variant, '=', the double quote, DEL and the tab are dropped. The lone byte
        // 0xE9 stays as it is, and valid UTF-8 passes through.
        EXPECT_EQ(descriptor.substr(0, descriptor.find(" size=")), "info face=\"" + tested.text_face + "\"");

        ASSERT_EQ(run_gkf({"export", "--json", tested.file, "out.json"}, options).exit_status, 0);
        const std::string json = read_text_file(folder.file("out.json"));
        // accept is checked before parse so that invalid output fails with the file name, instead
        // of parse throwing.
        ASSERT_TRUE(nlohmann::json::accept(json)) << tested.file;
        // In JSON nothing is dropped: the lone byte 0xE9 becomes the two bytes C3 A9, and already
        // valid UTF-8 is left unchanged.
        EXPECT_EQ(nlohmann::json::parse(json)["info"]["face"], tested.json_face);

        const ProcessResult info = run_gkf({"info", "--json", tested.file}, options);
        ASSERT_TRUE(nlohmann::json::accept(info.stdout_text)) << tested.file;
        EXPECT_EQ(nlohmann::json::parse(info.stdout_text)["file"], tested.json_file);
    }
}

// The page keeps its name exactly, spaces and UTF-8 included, since engines
// open the file it names.
TEST(Gkf, ExportNamesAPageOfSpacesAndUtf8AsItIs)
{
    const TempDir folder;
    ASSERT_TRUE(write_binary_file(folder.file("sample.gkf"), sample_font_file()));
    const ProcessOptions options = in_folder(folder.path());
    // The page's name is the descriptor's name with .png, and it is written into the page line
    // inside quotes with the space and the UTF-8 bytes unchanged.
    ASSERT_EQ(run_gkf({"export", "sample.gkf", "my caf\xC3\xA9.fnt"}, options).exit_status, 0);
    EXPECT_NE(read_text_file(folder.file("my caf\xC3\xA9.fnt")).find("\npage id=0 file=\"my caf\xC3\xA9.png\"\n"),
              std::string::npos);
    EXPECT_TRUE(file_exists(folder.file("my caf\xC3\xA9.png")));
    ASSERT_EQ(run_gkf({"export", "--json", "sample.gkf", "my caf\xC3\xA9.json"}, options).exit_status, 0);
    EXPECT_EQ(nlohmann::json::parse(read_text_file(folder.file("my caf\xC3\xA9.json")))["pages"],
              nlohmann::json::array({"my caf\xC3\xA9.png"}));
    // Without --json, a page name that is not UTF-8 goes out as its bytes.
    ASSERT_EQ(run_gkf({"export", "sample.gkf", "caf\xE9.fnt"}, options).exit_status, 0);
    EXPECT_NE(read_text_file(folder.file("caf\xE9.fnt")).find("\npage id=0 file=\"caf\xE9.png\"\n"),
              std::string::npos);
}

// Each variant from one file: the same page, and the descriptor each
// variant begins with (their content is checked byte for byte in
// bmfont_formats_test and by the format's parsers in tests/gkf/bmfont).
TEST(Gkf, ExportWritesEachVariantBesideTheSamePage)
{
    const TempDir folder;
    ASSERT_TRUE(write_binary_file(folder.file("sample.gkf"), sample_font_file()));
    const ProcessOptions options = in_folder(folder.path());
    // The default export gives the reference page that every variant's page must equal.
    ASSERT_EQ(run_gkf({"export", "sample.gkf", "default.fnt"}, options).exit_status, 0);
    const std::vector<std::uint8_t> page = read_binary_file(folder.file("default.png"));
    // Each case gives the options, the descriptor's name and the bytes the descriptor must begin
    // with. The --format=xml row checks the joined form of the option.
    const struct {
        std::vector<std::string> options;
        std::string descriptor;
        std::string beginning;
    } cases[] = {
        {{"--format", "text"}, "text.fnt", "info face=\"sample\" size=15 "},
        {{"--format=xml"}, "xml.fnt", "<?xml version=\"1.0\"?>\n<font>\n  <info face=\"sample\" size=\"15\" "},
        {{"--format", "binary"}, "binary.fnt", std::string("BMF\x03\x01\x15\0\0\0\x0F\0\x40", 12)},
        {{"--format", "json"}, "json.json", "{\n  \"pages\": [\n    \"json.png\"\n  ],\n"},
        {{"--json", "--format", "json"}, "both.json", "{\n  \"pages\": [\n    \"both.png\"\n  ],\n"},
    };
    for (const auto& tested : cases) {
        std::vector<std::string> arguments{"export"};
        arguments.insert(arguments.end(), tested.options.begin(), tested.options.end());
        arguments.insert(arguments.end(), {"sample.gkf", tested.descriptor});
        const ProcessResult result = run_gkf(arguments, options);
        ASSERT_EQ(result.exit_status, 0) << tested.descriptor << ": " << result.stderr_text;
        const std::string descriptor = read_text_file(folder.file(tested.descriptor));
        EXPECT_EQ(descriptor.substr(0, tested.beginning.size()), tested.beginning) << tested.descriptor;
        // The page name is the descriptor's name up to its first dot, plus .png; each name in the
        // table has one dot.
        const std::string page_name = tested.descriptor.substr(0, tested.descriptor.find('.')) + ".png";
        EXPECT_TRUE(read_binary_file(folder.file(page_name)) == page) << page_name;
    }
    // --json is --format json, to the byte.
    ASSERT_EQ(run_gkf({"export", "--json", "sample.gkf", "same.json"}, options).exit_status, 0);
    const std::string json = read_text_file(folder.file("same.json"));
    ASSERT_EQ(run_gkf({"export", "--format", "json", "sample.gkf", "same.json"}, options).exit_status, 0);
    EXPECT_EQ(read_text_file(folder.file("same.json")), json);
}

TEST(Gkf, ExportThatCannotWriteItsDescriptorLeavesNoPage)
{
    const RunFolder run;
    ASSERT_EQ(run.run({"12", "128"}).exit_status, 0);
    // A folder named font.fnt makes creating the descriptor fail with "Is a directory". The run
    // must then exit 1 and leave no font.png beside it.
    ASSERT_EQ(mkdir(run.file("font.fnt").c_str(), 0755), 0);
    const ProcessResult result = run_gkf({"export", run.gkf(), run.file("font.fnt")});
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ(result.stderr_text, "gkf: cannot create " + run.file("font.fnt") + ": Is a directory\n");
    EXPECT_FALSE(file_exists(run.file("font.png")));
}

}  // namespace
