// The two character sets a font file can cover: their codes, and the height
// of the atlas that holds them. Part of the file format's contract (gkf(5)),
// which the renderer writes by and every reader reads by. Pure; no SDL.
#pragma once

#include <cstdint>

// The value of each enumerator is what the font file stores for the set.
enum class CharacterSet : std::uint8_t {
    basic = 0,     // codes 32 to 127, 96 characters
    extended = 1,  // codes 32 to 255, 224 characters
};

constexpr int first_character_code = 32;

constexpr CharacterSet character_set_for(bool ext_charset)
{
    return ext_charset ? CharacterSet::extended : CharacterSet::basic;
}

constexpr int last_character_code(CharacterSet set)
{
    return set == CharacterSet::extended ? 255 : 127;
}

constexpr int character_count(CharacterSet set)
{
    return last_character_code(set) - first_character_code + 1;
}

// The basic set fills six of the eight cell rows of a T × T/2 atlas; the
// extended set fourteen of the sixteen of a T × T atlas.
constexpr int atlas_height(CharacterSet set, int texture_size)
{
    return set == CharacterSet::extended ? texture_size : texture_size / 2;
}
