// A source font's kerning for a font file made from it: hand-worked pairs of
// two families, whole lists against an independent reading of the fonts'
// tables (kerning_oracle.py, with fontTools), and the fonts refused.
#include "gkf/kerning/font_kerning.h"

#include "tests/support/crafted_font.h"
#include "tests/support/files.h"
#include "tests/support/process.h"
#include "tests/support/row_names.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::string dejavu_sans = test_font("DejaVuSans.ttf");
const std::string liberation_sans = std::string(LIBERATION_FONT_DIR) + "/LiberationSans-Regular.ttf";

std::string made_font(const std::string& name)
{
    return std::string(KERNING_TEST_FONTS) + "/" + name;
}

// A font file made by glyphkiln from a copy of a font, beside it, and read back.
class MadeFile {
public:
    MadeFile(const std::string& font_path, const std::vector<std::string>& arguments)
    {
        copy_file_to(font_path, font());
        std::vector<std::string> run{"font.ttf"};
        run.insert(run.end(), arguments.begin(), arguments.end());
        const ProcessResult result = run_glyphkiln(run, in_folder(folder_.path()));
        EXPECT_EQ(result.exit_status, 0) << result.stdout_text;
        std::string error;
        EXPECT_TRUE(glyphkiln::read_font_file(gkf(), contents_, error)) << error;
    }

    std::string font() const { return folder_.file("font.ttf"); }
    std::string gkf() const { return folder_.file("font.gkf"); }
    const glyphkiln::FontFileContents& contents() const { return contents_; }

    // The kerning of `font_path` for this file, expected to be computed.
    std::vector<KerningPair> pairs_of(const std::string& font_path) const
    {
        std::vector<KerningPair> pairs;
        std::string error;
        EXPECT_TRUE(font_kerning_pairs(font_path, gkf(), contents_, pairs, error)) << error;
        return pairs;
    }

    // The refusal of `font_path` for this file.
    std::string refusal_of(const std::string& font_path) const
    {
        std::vector<KerningPair> pairs{{65, 86, -1}};
        std::string error;
        EXPECT_FALSE(font_kerning_pairs(font_path, gkf(), contents_, pairs, error));
        EXPECT_TRUE(pairs.empty());
        return error;
    }

private:
    TempDir folder_;
    glyphkiln::FontFileContents contents_;
};

int amount_of(const std::vector<KerningPair>& pairs, const std::string& text)
{
    return kerning_amount(pairs, static_cast<unsigned char>(text[0]),
                          static_cast<unsigned char>(text[1]));
}

}  // namespace

// The amounts, from the fonts' GPOS tables (both have 2048 units to the em;
// fontTools shows the values), at 15 pixels (12 points) and 63 (48 points):
//
// DejaVu Sans, lookup 14, class pairs: A V −131 (−0.959 and −4.030 pixels),
// T o −348 (−2.549, −10.705), L T −282 (−2.065, −8.675), T y −319 (−2.336,
// −9.813), r period −188 (−1.377, −5.783).
// Liberation Sans, lookup 17, glyph pairs: A V −152 (−1.113, −4.676), T o −227
// (−1.663, −6.983), L T −152 (−1.113, −4.676), T y −113 (−0.828, −3.476),
// r period −113 (−0.828, −3.476).
// crafted-pairs.ttf (make_test_fonts.py), at 15 pixels: f i −300 (−2.197),
// which the font's ligatures would make one glyph; f l −200 (−1.465); soft
// hyphen T −300 (−2.197), which HarfBuzz would hide the soft hyphen from.
struct HandWorkedCase {
    const char* name;
    std::string font;
    int point_size;
    std::vector<std::pair<std::string, int>> amounts;
};

std::string row_name(const HandWorkedCase& tested)
{
    return tested.name;
}

void PrintTo(const HandWorkedCase& tested, std::ostream* stream)
{
    *stream << tested.name;
}

class HandWorkedPairs : public testing::TestWithParam<HandWorkedCase> {};

TEST_P(HandWorkedPairs, AreTheFontsKerningInWholePixels)
{
    const HandWorkedCase& tested = GetParam();
    const MadeFile file(tested.font, {std::to_string(tested.point_size), "256", "-ext-charset"});
    const std::vector<KerningPair> pairs = file.pairs_of(file.font());
    for (const auto& [text, amount] : tested.amounts) {
        EXPECT_EQ(amount_of(pairs, text), amount) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, HandWorkedPairs,
    testing::Values(
        HandWorkedCase{"DejaVuSans_12", dejavu_sans, 12,
                       {{"AV", -1}, {"To", -3}, {"LT", -2}, {"Ty", -2}, {"r.", -1}}},
        HandWorkedCase{"DejaVuSans_48", dejavu_sans, 48,
                       {{"AV", -4}, {"To", -11}, {"LT", -9}, {"Ty", -10}, {"r.", -6}}},
        HandWorkedCase{"LiberationSans_12", liberation_sans, 12,
                       {{"AV", -1}, {"To", -2}, {"LT", -1}, {"Ty", -1}, {"r.", -1}}},
        HandWorkedCase{"LiberationSans_48", liberation_sans, 48,
                       {{"AV", -5}, {"To", -7}, {"LT", -5}, {"Ty", -3}, {"r.", -3}}},
        HandWorkedCase{"CraftedPairs_12", made_font("crafted-pairs.ttf"), 12,
                       {{"fi", -2}, {"fl", -1}, {"\xad" "T", -2}}}),
    ByRowName());

// Whole lists against kerning_oracle.py, which reads GPOS pair kerning
// (formats 1 and 2) or the 'kern' table with fontTools.
struct OracleCase {
    const char* name;
    std::string font;
    std::vector<std::string> arguments;  // after the font
};

std::string row_name(const OracleCase& tested)
{
    return tested.name;
}

void PrintTo(const OracleCase& tested, std::ostream* stream)
{
    *stream << tested.name;
}

class OracleComparison : public testing::TestWithParam<OracleCase> {};

TEST_P(OracleComparison, GivesThePairsTheFontsTablesHold)
{
    const OracleCase& tested = GetParam();
    const MadeFile file(tested.font, tested.arguments);
    const std::vector<KerningPair> pairs = file.pairs_of(file.font());

    const ProcessResult oracle =
        run_process(FONTTOOLS_PYTHON, {KERNING_ORACLE, file.font(), file.gkf()});
    ASSERT_EQ(oracle.exit_status, 0) << oracle.stderr_text;
    // Each line: first, second, then the amounts accepted.
    std::map<std::pair<int, int>, std::set<int>> expected;
    std::istringstream lines(oracle.stdout_text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        int first = 0;
        int second = 0;
        fields >> first >> second;
        std::set<int>& accepted = expected[{first, second}];
        for (int amount = 0; fields >> amount;) {
            accepted.insert(amount);
        }
    }

    EXPECT_TRUE(std::is_sorted(pairs.begin(), pairs.end(),
                               [](const KerningPair& left, const KerningPair& right) {
                                   return std::make_pair(left.first, left.second) <
                                          std::make_pair(right.first, right.second);
                               }));
    int checked = 0;
    for (const KerningPair& pair : pairs) {
        const auto found = expected.find({pair.first, pair.second});
        if (found == expected.end()) {
            ADD_FAILURE() << "an unexpected pair " << pair.first << " " << pair.second << " "
                          << pair.amount;
            continue;
        }
        EXPECT_EQ(found->second.count(pair.amount), 1U)
            << pair.first << " " << pair.second << " " << pair.amount;
        ++checked;
    }
    for (const auto& [codes, accepted] : expected) {
        if (accepted.count(0) == 0 && kerning_amount(pairs, codes.first, codes.second) == 0) {
            ADD_FAILURE() << "a missing pair " << codes.first << " " << codes.second;
        }
    }
    EXPECT_EQ(checked, static_cast<int>(pairs.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, OracleComparison,
    testing::Values(
        OracleCase{"DejaVuSans_12_ext", dejavu_sans, {"12", "256", "-ext-charset"}},
        // The style changes no amount: the oracle knows nothing of it.
        OracleCase{"DejaVuSans_48_b_i", dejavu_sans, {"48", "1024", "-b", "-i"}},
        OracleCase{"DejaVuSerif_150_ext", test_font("DejaVuSerif.ttf"), {"150", "2048", "-ext-charset"}},
        OracleCase{"LiberationSans_12_ext", liberation_sans, {"12", "256", "-ext-charset"}},
        OracleCase{"LiberationSerif_31_ext_u",
                   std::string(LIBERATION_FONT_DIR) + "/LiberationSerif-Regular.ttf",
                   {"31", "512", "-ext-charset", "-u"}},
        // No GPOS: the kerning is the legacy table's.
        OracleCase{"KernTable_20_ext", made_font("kern-table.ttf"), {"20", "512", "-ext-charset"}},
        // A monospaced font has no kerning at all.
        OracleCase{"SansMono_40_ext", test_font("DejaVuSansMono.ttf"), {"40", "1024", "-ext-charset"}}),
    ByRowName());

namespace {

// "width of code C: A in the file, B in the font" for the first code whose
// widths differ between two files, read from the files themselves.
std::string width_difference(const glyphkiln::FontFileContents& file,
                             const glyphkiln::FontFileContents& font)
{
    for (std::size_t index = 0; index < file.widths.size(); ++index) {
        if (file.widths[index] != font.widths[index]) {
            return "width of code " + std::to_string(32 + index) + ": " +
                   std::to_string(file.widths[index]) + " in the file, " +
                   std::to_string(font.widths[index]) + " in the font";
        }
    }
    return "no width differs";
}

}  // namespace

TEST(FontKerning, RefusesAFontThatIsNotTheFilesNamingTheFirstValueThatDiffers)
{
    // At 9 points (11 pixels) DejaVu Sans is 14 pixels high, Liberation Sans 13.
    const MadeFile sans_9(dejavu_sans, {"9", "128"});
    EXPECT_EQ(sans_9.refusal_of(liberation_sans),
              liberation_sans + " is not the font of " + sans_9.gkf() +
                  ": height 14 in the file, 13 in the font");

    // DejaVu Serif shares every vertical metric of DejaVu Sans at every size:
    // their widths tell them apart.
    const std::string serif = test_font("DejaVuSerif.ttf");
    const MadeFile sans_12(dejavu_sans, {"12", "256"});
    EXPECT_EQ(sans_12.refusal_of(serif),
              serif + " is not the font of " + sans_12.gkf() + ": " +
                  width_difference(sans_12.contents(), MadeFile(serif, {"12", "256"}).contents()));

    // The same font in another style was measured with other widths.
    const MadeFile bold_12(dejavu_sans, {"12", "256", "-b"});
    EXPECT_EQ(bold_12.refusal_of(test_font("DejaVuSans-Bold.ttf")),
              test_font("DejaVuSans-Bold.ttf") + " is not the font of " + bold_12.gkf() + ": " +
                  width_difference(bold_12.contents(), MadeFile(test_font("DejaVuSans-Bold.ttf"),
                                                                {"12", "256", "-b"})
                                                           .contents()));
}

TEST(FontKerning, RefusesFontsItCannotReadWithTheReason)
{
    const MadeFile file(dejavu_sans, {"12", "256"});
    const TempDir folder;
    const std::string missing = folder.file("missing.ttf");
    EXPECT_EQ(file.refusal_of(missing), missing + ": Couldn't open " + missing);

    const std::string text = folder.file("text.ttf");
    ASSERT_TRUE(write_binary_file(text, {'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't'}));
    EXPECT_EQ(file.refusal_of(text), text + ": Couldn't load font file");

    // Its ascender below its descender: at 15 pixels (2048 units to the em)
    // an ascent of ceil(−100 × 15 / 2048) = 0 and a descent of
    // ceil(100 × 15 / 2048) = 1 make it 0 − 1 + 1 = 0 pixels high.
    const std::string upside_down = folder.file("upside-down.ttf");
    ASSERT_TRUE(write_binary_file(upside_down, font_with_vertical_metrics(dejavu_sans, -100, 100)));
    EXPECT_EQ(file.refusal_of(upside_down),
              upside_down + ": glyphkiln cannot convert this font: at 15 pixels it is 0 pixels "
                            "high, outside 1 to 1024");
}

// A bitmap font, which FreeType (so SDL_ttf, so glyphkiln) reads and HarfBuzz
// does not: two characters, A and V, 8 pixels square.
const char* const bitmap_font =
    "STARTFONT 2.1\n"
    "FONT -test-tiny-medium-r-normal--8-80-75-75-c-80-iso10646-1\n"
    "SIZE 8 75 75\n"
    "FONTBOUNDINGBOX 8 8 0 -1\n"
    "STARTPROPERTIES 4\n"
    "FONT_ASCENT 7\n"
    "FONT_DESCENT 1\n"
    "CHARSET_REGISTRY \"ISO10646\"\n"
    "CHARSET_ENCODING \"1\"\n"
    "ENDPROPERTIES\n"
    "CHARS 2\n"
    "STARTCHAR A\nENCODING 65\nSWIDTH 500 0\nDWIDTH 8 0\nBBX 8 8 0 -1\n"
    "BITMAP\n18\n24\n42\n7E\n42\n42\n42\n00\nENDCHAR\n"
    "STARTCHAR V\nENCODING 86\nSWIDTH 500 0\nDWIDTH 8 0\nBBX 8 8 0 -1\n"
    "BITMAP\n42\n42\n42\n24\n24\n18\n18\n00\nENDCHAR\n"
    "ENDFONT\n";

TEST(FontKerning, RefusesAFontWithoutTrueTypeOrOpenTypeTables)
{
    const TempDir folder;
    const std::string bdf = folder.file("tiny.bdf");
    const std::string text = bitmap_font;
    ASSERT_TRUE(write_binary_file(bdf, std::vector<std::uint8_t>(text.begin(), text.end())));
    const MadeFile file(bdf, {"6", "128"});
    EXPECT_EQ(file.refusal_of(file.font()),
              file.font() + ": HarfBuzz finds no TrueType or OpenType glyphs in it, so no kerning");
}

// A font mapping few of the file's characters: a file made from another font
// is refused, since the characters it lacks measure otherwise; a file made
// from it gets the pairs of the characters it maps.
TEST(FontKerning, GivesAFontMappingFewCharactersThePairsOfThoseItMaps)
{
    const std::string few = made_font("few.ttf");  // DejaVu Sans' "AVTo." alone
    const MadeFile few_48(few, {"48", "1024"});
    const MadeFile sans_48(dejavu_sans, {"48", "1024"});

    std::vector<KerningPair> expected;
    const std::string mapped = "AVTo.";
    for (const KerningPair& pair : sans_48.pairs_of(sans_48.font())) {
        if (mapped.find(static_cast<char>(pair.first)) != std::string::npos &&
            mapped.find(static_cast<char>(pair.second)) != std::string::npos) {
            expected.push_back(pair);
        }
    }
    const std::vector<KerningPair> pairs = few_48.pairs_of(few_48.font());
    ASSERT_EQ(pairs.size(), expected.size());
    EXPECT_GT(pairs.size(), 5U);
    for (std::size_t index = 0; index < pairs.size(); ++index) {
        EXPECT_EQ(pairs[index].first, expected[index].first);
        EXPECT_EQ(pairs[index].second, expected[index].second);
        EXPECT_EQ(pairs[index].amount, expected[index].amount);
    }

    EXPECT_EQ(sans_48.refusal_of(few), few + " is not the font of " + sans_48.gkf() + ": " +
                                           width_difference(sans_48.contents(), few_48.contents()));
}

// A symbol font maps its characters at U+F020 to U+F0FF. HarfBuzz finds "A" at
// U+F041; SDL_ttf does not, and glyphkiln draws the missing glyph for it. The
// missing glyph has no kerning to give.
TEST(FontKerning, GivesASymbolFontNoPairsForCharactersGlyphkilnDrewAsMissing)
{
    const MadeFile file(made_font("symbol.ttf"), {"48", "1024"});
    EXPECT_TRUE(file.pairs_of(file.font()).empty());
}
