// How a command-line text becomes character codes for gkf render, and how a
// name of any bytes becomes UTF-8 text for JSON: UTF-8 stays where it is
// valid, each other byte stands for its Latin-1 character.
#include "gkf/text/lenient_utf8.h"
#include "tests/support/command_case.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TextCodes, ReadUtf8AndTakeOtherBytesAsLatin1)
{
    const struct {
        std::string text;
        std::vector<int> codes;
    } cases[] = {
        {"", {}},
        {"Az 9~", {65, 122, 32, 57, 126}},
        {"a\nb", {97, 10, 98}},
        {"caf\xC3\xA9 \xC3\xBF", {99, 97, 102, 233, 32, 255}},          // UTF-8 é and ÿ
        {"\xE2\x82\xAC\xF0\x9F\x98\x80", {0x20AC, 0x1F600}},             // three and four bytes
        {"caf\xE9", {99, 97, 102, 233}},                                 // Latin-1 é
        {"\xC3", {0xC3}},                                                // cut sequence
        {"\xC3(", {0xC3, 40}},                                           // no continuation
        {"\xC1\xA9", {0xC1, 0xA9}},                                      // overlong
        {"\xA9\xFF", {0xA9, 0xFF}},                                      // stray bytes
    };
    for (const auto& tested : cases) {
        EXPECT_EQ(text_codes(tested.text), tested.codes) << describe_argument(tested.text);
    }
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
