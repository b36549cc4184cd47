// What a font file stores of the open font itself: its four vertical metrics
// and the width of every character, each clamped into its byte. The writer
// stores these, and gkf measures a source font the same way to tell whether
// it is the font a file was made from.
#pragma once

#include "fontfile/character_set.h"

#include <SDL_ttf.h>

#include <array>
#include <cstdint>

struct StoredMeasures {
    std::uint8_t height = 0;
    std::uint8_t ascent = 0;
    std::uint8_t descent = 0;    // two's complement: −4 is 252
    std::uint8_t line_skip = 0;
    // One per character of the set, code 32 first; the basic set uses the
    // first 96.
    std::array<std::uint8_t, character_count(CharacterSet::extended)> widths{};
};

// The measures of `font`, with its style already set, for the characters of
// `set`: TTF_FontHeight, TTF_FontAscent, TTF_FontDescent and TTF_FontLineSkip,
// and each character's width as measure_character gives it, clamped by
// metric_byte and descent_byte (font_file_format.h). Sets `clamped` when any
// of them did not fit its byte, and otherwise leaves it alone.
StoredMeasures stored_measures(TTF_Font* font, CharacterSet set, bool& clamped);
