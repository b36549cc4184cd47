// Characters as info lists them: visible ones as themselves (Latin-1 ones as
// UTF-8), the blank and invisible ones as their code points.
#include "gkf/text/character_label.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CharacterLabel, ShowsVisibleCharactersAndNamesTheOthersByCode)
{
    const struct {
        int code;
        std::string label;
    } cases[] = {
        {32, "U+0020"},           // the space
        {33, "!"},
        {65, "A"},
        {126, "~"},
        {127, "U+007F"},          // DEL
        {128, "U+0080"},          // the first C1 control character
        {159, "U+009F"},          // the last
        {160, "U+00A0"},          // the no-break space
        {161, "\xC2\xA1"},        // ¡
        {172, "\xC2\xAC"},        // ¬
        {173, "U+00AD"},          // the soft hyphen
        {174, "\xC2\xAE"},        // ®
        {233, "\xC3\xA9"},        // é
        {255, "\xC3\xBF"},        // ÿ
    };
    for (const auto& tested : cases) {
        EXPECT_EQ(character_label(tested.code), tested.label) << tested.code;
    }
}

}  // namespace
