// The built gkf binary, run as a user runs it: its help, usage errors and
// exit statuses, check and info on real and corrupt files, and the images
// and descriptor that texture and export write.
#include "fontfile/font_file_reader.h"
#include "tests/support/png_read.h"
#include "tests/support/run_folder.h"
#include "tests/support/sample_font_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The trailer every usage error in the table below ends its standard error with, those that exit
// with status 2; a file that cannot be opened or created exits with 1 and gets no trailer.
const std::string try_help = "Try 'gkf --help' for more information.\n";

// Converts the test font with glyphkiln's `arguments` in `run`, and reads
// the font file back.
void convert_and_read(const RunFolder& run, const std::vector<std::string>& arguments,
                      glyphkiln::FontFileContents& font)
{
    // An ASSERT here returns only from this void function, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test when the conversion or the read fails.
    ASSERT_EQ(run.run(arguments).exit_status, 0);
    std::string error;
    ASSERT_TRUE(glyphkiln::read_font_file(run.gkf(), font, error)) << error;
}

// One command line and gkf's answer to it. Standard output is compared by its start alone, so help
// and version text may grow past what is given, while standard error must match in full.
struct GkfCase {
    std::vector<std::string> arguments;
    int exit_status;
    std::string stdout_start;   // what standard output begins with
    std::string stderr_text;    // all of standard error
};

// Names a case in gtest's failure messages. An empty list reads as "no arguments", and brackets
// show where each argument starts and ends, which matters for empty or all-newline arguments.
void PrintTo(const GkfCase& tested, std::ostream* stream)
{
    if (tested.arguments.empty()) {
        *stream << "no arguments";
    }
    for (const std::string& argument : tested.arguments) {
        *stream << '[' << argument << ']';
    }
}

class GkfCommandLines : public testing::TestWithParam<GkfCase> {};

TEST_P(GkfCommandLines, AnswerWithTheirStatusAndMessages)
{
    // Each case runs in a fresh folder holding sample.gkf, so relative names such as sample.gkf,
    // missing.gkf and no/such/folder resolve inside it.
    const TempDir folder;
    ASSERT_TRUE(write_binary_file(folder.file("sample.gkf"), sample_font_file()));
    ProcessOptions options;
    options.working_directory = folder.path();
    const ProcessResult result = run_gkf(GetParam().arguments, options);
    EXPECT_EQ(result.exit_status, GetParam().exit_status);
    // If standard output is shorter than the expected start, substr returns all of it, and it then
    // fails to equal the longer expected text.
    EXPECT_EQ(result.stdout_text.substr(0, GetParam().stdout_start.size()), GetParam().stdout_start);
    // An empty expected start is a prefix of anything, so in that case standard output must be
    // empty as a whole.
    if (GetParam().stdout_start.empty()) {
        EXPECT_EQ(result.stdout_text, "");
    }
    EXPECT_EQ(result.stderr_text, GetParam().stderr_text);
}

// --version answers even after a command and its file. The 5000 newlines make 5001 lines, and
// 80015 = 5000 × 16 + 15 from the sample's line skip of 16 and height of 15.
INSTANTIATE_TEST_SUITE_P(
    Gkf, GkfCommandLines,
    testing::Values(
        GkfCase{{"--help"}, 0, "Usage: gkf COMMAND [ARGUMENTS]\n", ""},
        GkfCase{{"render", "--help"}, 0, "Usage: gkf COMMAND [ARGUMENTS]\n", ""},
        GkfCase{{"--version"}, 0, "gkf (glyphkiln) " GLYPHKILN_VERSION "\nCopyright (c) 2026 ", ""},
        GkfCase{{"check", "sample.gkf", "--version"}, 0, "gkf (glyphkiln) " GLYPHKILN_VERSION "\n", ""},
        GkfCase{{}, 2, "", "gkf: no command given\n" + try_help},
        GkfCase{{"frobnicate", "sample.gkf"}, 2, "", "gkf: unknown command 'frobnicate'\n" + try_help},
        GkfCase{{"info", "--xml", "sample.gkf"}, 2, "", "gkf: info: unknown option '--xml'\n" + try_help},
        GkfCase{{"check", "--json", "sample.gkf"}, 2, "", "gkf: check: unknown option '--json'\n" + try_help},
        GkfCase{{"check"}, 2, "", "gkf: check needs at least one file: gkf check FILE.gkf...\n" + try_help},
        GkfCase{{"info", "sample.gkf", "sample.gkf"}, 2, "",
                "gkf: info takes one file: gkf info [--json] FILE.gkf\n" + try_help},
        GkfCase{{"texture", "sample.gkf"}, 2, "",
                "gkf: texture takes two files: gkf texture FILE.gkf OUT.png\n" + try_help},
        GkfCase{{"render", "sample.gkf", "out.png"}, 2, "",
                "gkf: render takes a file, a text and an image: gkf render FILE.gkf TEXT OUT.png\n" +
                    try_help},
        GkfCase{{"export", "sample.gkf"}, 2, "",
                "gkf: export takes a file and a descriptor: gkf export [--json] FILE.gkf OUT.fnt\n" +
                    try_help},
        GkfCase{{"export", "sample.gkf", "page.png"}, 2, "",
                "gkf: export: the descriptor cannot be named like its page, page.png\n" + try_help},
        GkfCase{{"render", "sample.gkf", std::string(5000, '\n'), "out.png"}, 2, "",
                "gkf: render: the text would make an image of 1 x 80015 pixels, too large\n" +
                    try_help},
        GkfCase{{"info", "missing.gkf"}, 1, "",
                "gkf: missing.gkf: cannot open the file: No such file or directory\n"},
        GkfCase{{"render", "missing.gkf", "text", "out.png"}, 1, "",
                "gkf: missing.gkf: cannot open the file: No such file or directory\n"},
        GkfCase{{"texture", "sample.gkf", "no/such/folder/out.png"}, 1, "",
                "gkf: cannot create no/such/folder/out.png: No such file or directory\n"},
        GkfCase{{"check", "sample.gkf"}, 0, "sample.gkf: ok\n", ""}));

TEST(Gkf, ResultsThatCannotBeWrittenFailTheRun)
{
    const TempDir folder;
    ASSERT_TRUE(write_binary_file(folder.file("sample.gkf"), sample_font_file()));
    ProcessOptions options;
    options.working_directory = folder.path();
    // Writing to /dev/full fails with "no space left", so gkf must check its writes to standard
    // output and exit with 1 even for --help, which would otherwise exit with 0.
    options.stdout_file = "/dev/full";
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"info", "sample.gkf"}, {"check", "sample.gkf"}, {"--help"}}) {
        const ProcessResult result = run_gkf(arguments, options);
        EXPECT_EQ(result.exit_status, 1) << arguments[0];
        EXPECT_EQ(result.stderr_text, "gkf: cannot write to standard output\n") << arguments[0];
    }
}

TEST(Gkf, CheckGivesOneLinePerFileAndFailsWhenAnyIsInvalid)
{
    const RunFolder run;
    // A real file converted with the extended set, checked beside the cut sample.
    ASSERT_EQ(run.run({"12", "256", "-ext-charset"}).exit_status, 0);
    std::vector<std::uint8_t> cut = sample_font_file();
    // 150 bytes keeps the sample's header but cuts its pixel runs: they start at offset 116 and
    // take 66 bytes, so they end at byte 182.
    cut.resize(150);
    ASSERT_TRUE(write_binary_file(run.file("cut.gkf"), cut));

    const ProcessResult all_valid = run_gkf({"check", run.gkf(), run.gkf()});
    EXPECT_EQ(all_valid.stdout_text, run.gkf() + ": ok\n" + run.gkf() + ": ok\n");
    EXPECT_EQ(all_valid.exit_status, 0);

    // A valid file, a cut one and a missing one. Each gets its own line on standard output, a
    // missing file does not stop the files after it, and any invalid file makes the status 1.
    const ProcessResult mixed = run_gkf({"check", run.gkf(), run.file("cut.gkf"), run.file("none.gkf")});
    EXPECT_EQ(mixed.stdout_text,
              run.gkf() + ": ok\n" + run.file("cut.gkf") +
                  ": run data at offset 116 is cut short: it ends at byte 182, the file has 150\n" +
                  run.file("none.gkf") + ": cannot open the file: No such file or directory\n");
    EXPECT_EQ(mixed.stderr_text, "");
    EXPECT_EQ(mixed.exit_status, 1);
}

TEST(Gkf, InfoDescribesTheHeaderAndTheWidthTable)
{
    const TempDir folder;
    ASSERT_TRUE(write_binary_file(folder.file("sample.gkf"), sample_font_file()));
    ProcessOptions options;
    options.working_directory = folder.path();
    const ProcessResult result = run_gkf({"info", "sample.gkf"}, options);
    EXPECT_EQ(result.exit_status, 0);
    // The sample's widths repeat 0 to 12, so code c has width (c − 32) mod 13; for example 48
    // gives 16 mod 13 = 3. The height of 15 is ascent 12 minus descent −3, and 8192 pixels is 128
    // × 64, held in 66 bytes, about 124.1 to 1.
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
              "widths, 16 characters a row:\n"
              "   32:   0   1   2   3   4   5   6   7   8   9  10  11  12   0   1   2\n"
              "   48:   3   4   5   6   7   8   9  10  11  12   0   1   2   3   4   5\n"
              "   64:   6   7   8   9  10  11  12   0   1   2   3   4   5   6   7   8\n"
              "   80:   9  10  11  12   0   1   2   3   4   5   6   7   8   9  10  11\n"
              "   96:  12   0   1   2   3   4   5   6   7   8   9  10  11  12   0   1\n"
              "  112:   2   3   4   5   6   7   8   9  10  11  12   0   1   2   3   4\n");
}

// The JSON carries the same header and one entry per character with its
// placement; its full structure is read by the export tests' JSON parser.
TEST(Gkf, InfoJsonHasTheHeaderAndEveryCharactersPlacement)
{
    const RunFolder run;
    glyphkiln::FontFileContents font;
    // Bold and italic together are style 3 in the JSON, named "bold italic".
    ASSERT_NO_FATAL_FAILURE(convert_and_read(run, {"12", "256", "-b", "-i", "-ext-charset"}, font));
    const ProcessResult result = run_gkf({"info", "--json", run.gkf()});
    ASSERT_EQ(result.exit_status, 0);
    const std::string& json = result.stdout_text;
    EXPECT_NE(json.find("\"character_set\": \"extended\",\n"), std::string::npos);
    EXPECT_NE(json.find("\"style\": 3,\n  \"style_names\": \"bold italic\",\n"), std::string::npos);
    std::size_t entries = 0;
    // The next search starts one byte past the last match, so no entry is counted twice.
    for (std::size_t at = json.find("{\"code\": "); at != std::string::npos;
         at = json.find("{\"code\": ", at + 1)) {
        ++entries;
    }
    // The extended set runs from code 32 to 255, which is 224 characters; the basic set's 96 run
    // from 32 to 127.
    EXPECT_EQ(entries, 224u);
    glyphkiln::GlyphPlacement glyph;
    ASSERT_TRUE(glyphkiln::glyph_placement(font, 'g', glyph));
    // The expected entry for 'g' (code 103) is built from the reader's own glyph_placement, so the
    // JSON must give the same values with its fields in this order.
    const std::string entry = "{\"code\": 103, \"advance\": " + std::to_string(glyph.advance) +
                              ", \"x\": " + std::to_string(glyph.x) + ", \"y\": " +
                              std::to_string(glyph.y) + ", \"width\": " + std::to_string(glyph.width) +
                              ", \"height\": " + std::to_string(glyph.height) +
                              ", \"offset_x\": " + std::to_string(glyph.offset_x) +
                              ", \"offset_y\": " + std::to_string(glyph.offset_y) + "}";
    EXPECT_NE(json.find(entry), std::string::npos) << entry;
}

TEST(Gkf, TextureIsTheDecodedPlaneInGrey)
{
    const RunFolder run;
    glyphkiln::FontFileContents font;
    ASSERT_NO_FATAL_FAILURE(convert_and_read(run, {"16", "512", "-ext-charset"}, font));
    const ProcessResult result = run_gkf({"texture", run.gkf(), run.file("texture.png")});
    ASSERT_EQ(result.exit_status, 0) << result.stderr_text;
    EXPECT_EQ(result.stdout_text + result.stderr_text, "");
    DecodedPng image;
    // The texture is read back as one grey channel. It must carry no alpha, be as large as the 512
    // asked for, and match the decoded plane byte for byte.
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
    // The folder is made first, as gkf creates no folders (see the no/such/folder case). The page
    // lands beside the descriptor as out/font.png.
    ASSERT_EQ(mkdir(run.file("out").c_str(), 0755), 0);
    const ProcessResult result = run_gkf({"export", run.gkf(), run.file("out/font.fnt")});
    ASSERT_EQ(result.exit_status, 0) << result.stderr_text;
    EXPECT_EQ(result.stdout_text + result.stderr_text, "");
    DecodedPng page;
    ASSERT_TRUE(read_png(run.file("out/font.png"), 4, page));
    EXPECT_TRUE(page.file_has_alpha);
    ASSERT_EQ(page.width, 256);
    ASSERT_EQ(page.height, 128);
    // Each byte of the plane becomes the alpha of a white RGBA pixel, four bytes per pixel, while
    // the colour stays 255.
    for (std::size_t index = 0; index < font.pixels.size(); ++index) {
        const std::uint8_t* pixel = page.pixels.data() + 4 * index;
        ASSERT_EQ(std::vector<int>({pixel[0], pixel[1], pixel[2], pixel[3]}),
                  std::vector<int>({255, 255, 255, font.pixels[index]}))
            << "pixel " << index;
    }

    // The page is named relative to the descriptor; the file's values are
    // checked by a parser of the format (tests/gkf/bmfont).
    const std::string descriptor = read_text_file(run.file("out/font.fnt"));
    // bold=1 comes from the -b conversion, and size=12 from the point size.
    EXPECT_EQ(descriptor.substr(0, descriptor.find('\n')),
              "info face=\"font\" size=12 bold=1 italic=0 charset=\"\" unicode=0 stretchH=100 aa=1 "
              "padding=0,0,0,0 spacing=0,0");
    EXPECT_NE(descriptor.find("\npage id=0 file=\"font.png\"\nchars count=96\n"), std::string::npos);
    // The file was converted without kerning, so the descriptor has no kerning section.
    EXPECT_EQ(descriptor.find("kerning"), std::string::npos);
    // Four lines outside the character entries, then one per character of the 96 in the basic set,
    // each ending in a newline.
    EXPECT_EQ(std::count(descriptor.begin(), descriptor.end(), '\n'), 4 + 96);

    // The JSON export writes its page beside font.json in the run folder. The page must be
    // identical to the one the text export wrote, as it does not depend on the descriptor's
    // format.
    const ProcessResult json = run_gkf({"export", "--json", run.gkf(), run.file("font.json")});
    ASSERT_EQ(json.exit_status, 0) << json.stderr_text;
    // The first 26 characters are the opening brace, a newline and the pages line with its comma.
    EXPECT_EQ(read_text_file(run.file("font.json")).substr(0, 26), "{\n  \"pages\": [\"font.png\"],");
    EXPECT_EQ(read_binary_file(run.file("font.png")), read_binary_file(run.file("out/font.png")));
}

TEST(Gkf, ExportThatCannotWriteItsDescriptorLeavesNoPage)
{
    const RunFolder run;
    ASSERT_EQ(run.run({"12", "128"}).exit_status, 0);
    // A folder named like the descriptor makes creating it fail with "Is a directory".
    ASSERT_EQ(mkdir(run.file("font.fnt").c_str(), 0755), 0);
    const ProcessResult result = run_gkf({"export", run.gkf(), run.file("font.fnt")});
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ(result.stderr_text, "gkf: cannot create " + run.file("font.fnt") + ": Is a directory\n");
    // Once the descriptor fails, no page may remain in the folder.
    EXPECT_FALSE(file_exists(run.file("font.png")));
}

}  // namespace
