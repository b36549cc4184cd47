// How a command-line text becomes character codes for gkf render: UTF-8
// where it is valid, each other byte as its Latin-1 code.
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

}  // namespace
