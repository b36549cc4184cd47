// The four variants of the descriptor written from one small record, against
// bytes worked out by hand: every field in its place, names escaped or
// shortened as each variant needs, and kerning pairs where they go.
#include "gkf/export/bmfont_formats.h"
#include "gkf/export/bmfont_text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

// Two characters and one kerning pair; the values are a font file's, the
// texture 128 x 64.
BmfontDescriptor small_descriptor(const std::string& face)
{
    // Builds the record that every test here writes: face as given, size 15, bold, one page
    // "p.png", and a texture of 128 x 64 that the characters' places refer to.
    BmfontDescriptor descriptor;
    descriptor.info.face = face;
    descriptor.info.size = 15;
    descriptor.info.bold = true;
    descriptor.common.line_height = 18;
    descriptor.common.base = 14;
    descriptor.common.scale_width = 128;
    descriptor.common.scale_height = 64;
    descriptor.pages = {"p.png"};
    // Each character reads id, x, y, width, height, xoffset, yoffset, xadvance, page, chnl, as the
    // text line shows; x 300 needs two bytes in the binary variant, and the negative offsets test
    // signed fields.
    descriptor.characters = {{65, 8, 0, 7, 9, -1, 2, 6, 0, 15}, {233, 300, 64, 5, 9, 0, -3, 5, 0, 15}};
    // One pair, first 65 ('A'), second 86 ('V'), amount -2, so each variant has a kerning block to
    // place.
    descriptor.kernings = {{65, 86, -2}};
    return descriptor;
}

// Turns byte values into a string, each int cast to one char, so the binary layout can be written
// as numbers such as 0xFF.
std::string bytes(const std::vector<int>& values)
{
    std::string text;
    for (const int value : values) {
        text += static_cast<char>(value);
    }
    return text;
}

// The text variant ends with the kerning count line and its pairs, after the char lines.
TEST(BmfontFormats, TextHoldsOneLinePerRecordWithKerningLast)
{
    EXPECT_EQ(bmfont_document(BmfontFormat::text, small_descriptor("Ab")),
              "info face=\"Ab\" size=15 bold=1 italic=0 charset=\"\" unicode=1 stretchH=100 aa=1 "
              "padding=0,0,0,0 spacing=0,0\n"
              "common lineHeight=18 base=14 scaleW=128 scaleH=64 pages=1 packed=0 alphaChnl=0 "
              "redChnl=4 greenChnl=4 blueChnl=4\n"
              "page id=0 file=\"p.png\"\n"
              "chars count=2\n"
              "char id=65 x=8 y=0 width=7 height=9 xoffset=-1 yoffset=2 xadvance=6 page=0 chnl=15\n"
              "char id=233 x=300 y=64 width=5 height=9 xoffset=0 yoffset=-3 xadvance=5 page=0 chnl=15\n"
              "kernings count=1\n"
              "kerning first=65 second=86 amount=-2\n");
}

TEST(BmfontFormats, XmlHoldsTheTextVariantsAttributesEscaped)
{
    // The face mixes characters XML must escape with ones it need not: & < " become entities, >
    // and ' stay, the tab becomes &#09; and the \x01 byte is dropped. The literal is split after
    // \x01 so the escape does not swallow the f.
    EXPECT_EQ(bmfont_document(BmfontFormat::xml, small_descriptor("a&b<\"c>'d\te\x01" "f")),
              "<?xml version=\"1.0\"?>\n"
              "<font>\n"
              "  <info face=\"a&amp;b&lt;&quot;c>'d&#09;ef\" size=\"15\" bold=\"1\" italic=\"0\" "
              "charset=\"\" unicode=\"1\" stretchH=\"100\" aa=\"1\" padding=\"0,0,0,0\" "
              "spacing=\"0,0\" />\n"
              "  <common lineHeight=\"18\" base=\"14\" scaleW=\"128\" scaleH=\"64\" pages=\"1\" "
              "packed=\"0\" alphaChnl=\"0\" redChnl=\"4\" greenChnl=\"4\" blueChnl=\"4\" />\n"
              "  <pages>\n"
              "    <page id=\"0\" file=\"p.png\" />\n"
              "  </pages>\n"
              "  <chars count=\"2\">\n"
              "    <char id=\"65\" x=\"8\" y=\"0\" width=\"7\" height=\"9\" xoffset=\"-1\" "
              "yoffset=\"2\" xadvance=\"6\" page=\"0\" chnl=\"15\" />\n"
              "    <char id=\"233\" x=\"300\" y=\"64\" width=\"5\" height=\"9\" xoffset=\"0\" "
              "yoffset=\"-3\" xadvance=\"5\" page=\"0\" chnl=\"15\" />\n"
              "  </chars>\n"
              "  <kernings count=\"1\">\n"
              "    <kerning first=\"65\" second=\"86\" amount=\"-2\" />\n"
              "  </kernings>\n"
              "</font>\n");
}

TEST(BmfontFormats, BinaryVersion3HoldsEveryBlockInPlace)
{
    // Each block starts with its type byte and a 4-byte little-endian size; sizes 17, 15, 6, 40
    // and 10 are the bytes that follow each header.
    const std::string expected = bytes({
        'B', 'M', 'F', 3,
        // info: 14 bytes and "Ab\0"; size 15; the bits unicode (bit 1 from
        // the top, 0x40) and bold (bit 3, 0x10); charset 0; stretchH 100; aa
        // 1; no padding, spacing or outline.
        1, 17, 0, 0, 0, 15, 0, 0x50, 0, 100, 0, 1, 0, 0, 0, 0, 0, 0, 0, 'A', 'b', 0,
        // common: lineHeight 18, base 14, 128 x 64, one page, not packed,
        // the glyphs in alpha and one in red, green and blue.
        2, 15, 0, 0, 0, 18, 0, 14, 0, 128, 0, 64, 0, 1, 0, 0, 0, 4, 4, 4,
        // pages
        3, 6, 0, 0, 0, 'p', '.', 'p', 'n', 'g', 0,
        // chars: 2 × 20 bytes; x 300 = 0x012C, xoffset -1 = 0xFFFF, yoffset -3 = 0xFFFD
        4, 40, 0, 0, 0,
        65, 0, 0, 0, 8, 0, 0, 0, 7, 0, 9, 0, 0xFF, 0xFF, 2, 0, 6, 0, 0, 15,
        233, 0, 0, 0, 0x2C, 1, 64, 0, 5, 0, 9, 0, 0, 0, 0xFD, 0xFF, 5, 0, 0, 15,
        // kerning pairs: 'A', 'V', -2 = 0xFFFE
        5, 10, 0, 0, 0, 65, 0, 0, 0, 86, 0, 0, 0, 0xFE, 0xFF,
    });
    EXPECT_EQ(bmfont_document(BmfontFormat::binary, small_descriptor("Ab")), expected);

    // Without kerning pairs there is no block 5; a face keeps every byte.
    BmfontDescriptor unkerned = small_descriptor("a\"=\xE9");
    unkerned.kernings.clear();
    const std::string binary = bmfont_document(BmfontFormat::binary, unkerned);
    // Offset 4 skips "BMF" and the version byte; 4 + 5 + 14 skips the info header and its 14 fixed
    // bytes to reach the face.
    EXPECT_EQ(binary.substr(4, 5), bytes({1, 19, 0, 0, 0}));
    EXPECT_EQ(binary.substr(4 + 5 + 14, 5), "a\"=\xE9" + std::string(1, '\0'));
    // Dropping block 5 removes its 5-byte header and 10-byte pair, 15 bytes, and the longer face
    // adds 2.
    EXPECT_EQ(binary.size(), expected.size() - 15 + 2);
}

TEST(BmfontFormats, JsonHoldsTheSameValuesAndTheKerningList)
{
    // Parsing both sides compares values, not key order or spacing; the face's Latin-1 byte 0xE9
    // is expected to come out as é.
    const nlohmann::json json =
        nlohmann::json::parse(bmfont_document(BmfontFormat::json, small_descriptor("caf\xE9")));
    EXPECT_EQ(json, nlohmann::json::parse(R"({
        "pages": ["p.png"],
        "chars": [
          {"id": 65, "x": 8, "y": 0, "width": 7, "height": 9, "xoffset": -1, "yoffset": 2,
           "xadvance": 6, "page": 0, "chnl": 15},
          {"id": 233, "x": 300, "y": 64, "width": 5, "height": 9, "xoffset": 0, "yoffset": -3,
           "xadvance": 5, "page": 0, "chnl": 15}],
        "info": {"face": "café", "size": 15, "bold": 1, "italic": 0, "charset": "", "unicode": 1,
                 "stretchH": 100, "aa": 1, "padding": [0, 0, 0, 0], "spacing": [0, 0]},
        "common": {"lineHeight": 18, "base": 14, "scaleW": 128, "scaleH": 64, "pages": 1,
                   "packed": 0, "alphaChnl": 0, "redChnl": 4, "greenChnl": 4, "blueChnl": 4},
        "kernings": [{"first": 65, "second": 86, "amount": -2}]})"));
}

// The info line without its face is 104 bytes with its newline ("size=15"),
// so a face of up to 151 bytes fits the 255 a line may hold.
TEST(BmfontFormats, TextCutsALongFaceAtAWholeCharacterToKeepItsLine)
{
    // Each case pairs a face with the prefix the info line is expected to keep: 104 + 151 = 255
    // bytes at most.
    const std::string e_acute = "\xC3\xA9";
    const struct {
        const char* name;
        std::string face;
        std::string kept;
    } cases[] = {
        {"Fits", std::string(151, 'x'), std::string(151, 'x')},
        {"OneByteOver", std::string(152, 'x'), std::string(151, 'x')},
        {"TwoByteCharacterAcrossTheEnd", std::string(150, 'x') + e_acute, std::string(150, 'x')},
        {"TwoByteCharacterAtTheEnd", std::string(149, 'x') + e_acute + "y", std::string(149, 'x') + e_acute},
        {"Latin1BytesAreCharacters", std::string(170, '\xE9'), std::string(151, '\xE9')},
    };
    // For "TwoByteCharacterAcrossTheEnd", 150 x's plus é make 152 bytes, so the é is dropped whole
    // rather than split, keeping 150; in "TwoByteCharacterAtTheEnd", 149 + 2 = 151 fits and only
    // the y goes. A lone 0xE9 byte counts as one character, so 151 of them stay.
    for (const auto& tested : cases) {
        const std::string text = bmfont_document(BmfontFormat::text, small_descriptor(tested.face));
        // The info line is taken with its newline, since the 255-byte limit counts it.
        const std::string info = text.substr(0, text.find('\n') + 1);
        EXPECT_EQ(info.substr(0, info.find("\" size=")), "info face=\"" + tested.kept) << tested.name;
        EXPECT_LE(info.size(), 255U) << tested.name;
    }
}

// What each variant can name exactly: the page keeps its name or is refused.
TEST(BmfontFormats, EachVariantRefusesOnlyThePageNamesItCannotHold)
{
    // 237 bytes of name plus the 18 around it make 255, the line limit the text variant enforces.
    const std::string longest_text_page(237, 'p');   // "page id=0 file=\"\"\n" is 18 bytes
    const struct {
        const char* name;
        std::string page;
        bool text;
        bool xml;
        bool json;
    } cases[] = {
        {"Plain", "font.png", true, true, true},
        {"Utf8", "caf\xC3\xA9.png", true, true, true},
        {"Latin1", "caf\xE9.png", true, false, false},
        {"Quote", "a\"b.png", false, true, true},
        {"Equals", "a=b.png", false, true, true},
        {"Ampersand", "a&<b.png", true, true, true},
        {"Tab", "a\tb.png", false, true, true},
        {"OtherControl", "a\x01" "b.png", false, false, true},
        {"Delete", "a\x7F" "b.png", false, true, true},
        {"NonCharacter", "a\xEF\xBF\xBF" "b.png", true, false, true},
        {"LongestForText", longest_text_page, true, true, true},
        {"TooLongForText", longest_text_page + "p", false, true, true},
    };
    // Each case says whether text, XML and JSON accept the name; the table shows, for example, a
    // lone Latin-1 byte accepted only by text, \x01 only by JSON, and U+FFFF refused only by XML.
    for (const auto& tested : cases) {
        EXPECT_EQ(bmfont_page_name_problem(BmfontFormat::text, tested.page).empty(), tested.text)
            << tested.name;
        EXPECT_EQ(bmfont_page_name_problem(BmfontFormat::xml, tested.page).empty(), tested.xml)
            << tested.name;
        EXPECT_EQ(bmfont_page_name_problem(BmfontFormat::json, tested.page).empty(), tested.json)
            << tested.name;
        // The binary variant accepts every name in the table.
        EXPECT_EQ(bmfont_page_name_problem(BmfontFormat::binary, tested.page), "") << tested.name;
    }
    // The refusal names the page and the 237-byte limit.
    EXPECT_EQ(bmfont_page_name_problem(BmfontFormat::text, longest_text_page + "p"),
              "the page name " + longest_text_page + "p" +
                  " is longer than the 237 bytes a text descriptor's page line holds");
}

TEST(BmfontFormats, FormatsAreNamedExactly)
{
    // Starts at text; the known list ends with text too, so after the loop the unknown names are
    // checked to leave the format at text.
    BmfontFormat format = BmfontFormat::text;
    const struct {
        const char* name;
        BmfontFormat format;
    } known[] = {{"xml", BmfontFormat::xml}, {"binary", BmfontFormat::binary},
                 {"json", BmfontFormat::json}, {"text", BmfontFormat::text}};
    for (const auto& tested : known) {
        ASSERT_TRUE(bmfont_format_named(tested.name, format)) << tested.name;
        EXPECT_EQ(format, tested.format) << tested.name;
    }
    // Names match exactly: empty, upper case, abbreviations and a trailing space are all refused.
    for (const char* unknown : {"", "XML", "txt", "bin", "json "}) {
        EXPECT_FALSE(bmfont_format_named(unknown, format)) << unknown;
        EXPECT_EQ(format, BmfontFormat::text) << unknown;
    }
}

}  // namespace
