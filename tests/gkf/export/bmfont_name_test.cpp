// Names in gkf's outputs: which bytes a name quoted in a BMFont descriptor may
// hold, and names of any bytes written as UTF-8 for JSON.
#include "gkf/export/bmfont_text.h"
#include "gkf/text/lenient_utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(BmfontName, RefusesQuotesEqualsSignsAndControlCharacters)
{
    const struct {
        std::string name;
        bool allowed;
    } cases[] = {
        {"", true},
        {"font.png", true},
        {"my font ~!#$%&'()*+,-./:;<>?@[\\]^_`{|}.png", true},
        {"caf\xC3\xA9.png", true},          // UTF-8
        {"caf\xE9.png", true},              // Latin-1, as a file name's bytes may be
        {"\xFF\x80", true},
        {"a\"b", false},
        {"a=b", false},
        {"a\x7F" "b", false},               // DEL
        {std::string("a\0b", 3), false},
        {"a\x01" "b", false},
        {"a\tb", false},
        {"a\nb", false},
        {"a\x1F" "b", false},
    };
    for (const auto& tested : cases) {
        EXPECT_EQ(is_bmfont_name(tested.name), tested.allowed) << tested.name;
    }
}

TEST(BmfontName, PartKeepsEveryByteButTheRefusedOnes)
{
    EXPECT_EQ(bmfont_name_part("a b=c d"), "a bc d");
    EXPECT_EQ(bmfont_name_part("\"q\"\x7F\x01x\ty\n"), "qxy");
    EXPECT_EQ(bmfont_name_part("caf\xE9 \xC3\xA9"), "caf\xE9 \xC3\xA9");
    EXPECT_EQ(bmfont_name_part("=\"\x7F"), "");
}

TEST(Utf8Text, KeepsUtf8AndReadsEveryOtherByteAsLatin1)
{
    const struct {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"", ""},
        {"font.gkf", "font.gkf"},
        {"caf\xC3\xA9.gkf", "caf\xC3\xA9.gkf"},                    // UTF-8 é stays
        {"caf\xE9.gkf", "caf\xC3\xA9.gkf"},                        // Latin-1 é becomes UTF-8
        {"\xE2\x82\xAC\xF0\x9F\x98\x80", "\xE2\x82\xAC\xF0\x9F\x98\x80"},  // three and four bytes
        {"\xC3", "\xC3\x83"},                                      // cut sequence
        {"\xC1\xA9", "\xC3\x81\xC2\xA9"},                          // overlong
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},              // an encoded surrogate
        {"\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xC2\x80\xC2\x80"},  // past U+10FFFF
        {"\xFF", "\xC3\xBF"},
    };
    for (const auto& tested : cases) {
        EXPECT_EQ(utf8_text(tested.bytes), tested.text) << tested.bytes;
        EXPECT_EQ(is_utf8(tested.bytes), tested.bytes == tested.text) << tested.bytes;
    }
}

}  // namespace
