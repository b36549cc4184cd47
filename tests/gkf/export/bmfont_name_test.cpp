// Which bytes a name quoted in a BMFont descriptor may hold, and what is
// left of a name once the others are dropped.
#include "gkf/export/bmfont_text.h"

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

}  // namespace
