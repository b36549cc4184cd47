// Kerning pairs in whole pixels: the pairs chosen and their amounts rounded
// from font units to pixels, and one pair's amount looked up. Pure.
#pragma once

#include <functional>
#include <vector>

// An ordered pair of characters and the kerning between them: how many pixels
// further the pen moves after `first` when `second` follows it (fewer when
// negative).
struct KerningPair {
    int first;   // character codes of the font file; from 128 up, Latin-1
    int second;
    int amount;  // pixels, never 0
};

// `units` font units of a font with `units_per_em` units to the em, at
// `pixel_size` pixels to the em, rounded to the nearest whole pixel. A value
// exactly halfway between two whole pixels rounds away from zero (−1.5 gives
// −2, 2.5 gives 3), so that opposite kernings round to opposite amounts.
// Exact: integer arithmetic throughout. `units_per_em` must be positive.
int font_units_to_pixels(int units, int pixel_size, int units_per_em);

// The kerning pairs of the characters `codes` (in increasing order): every
// ordered pair of them, each character with itself too, whose kerning
// `units_between(first, second)`, in font units, comes to a whole number of
// pixels other than 0 (font_units_to_pixels). Sorted by first code, then
// second. An amount beyond what a binary BMFont descriptor holds (a signed
// 16-bit number; only a crafted font comes near) is clamped to −32768 or
// 32767, so that every variant of the export, and gkf render, use the same.
std::vector<KerningPair> kerning_pairs(const std::vector<int>& codes, int pixel_size,
                                       int units_per_em,
                                       const std::function<int(int, int)>& units_between);

// The amount of the pair (`first`, `second`) in `pairs`, which must be sorted
// by first code, then second (as font_kerning_pairs gives them); 0 when the
// pair is not there.
int kerning_amount(const std::vector<KerningPair>& pairs, int first, int second);
