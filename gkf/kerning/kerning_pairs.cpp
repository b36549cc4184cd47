// Rounding kerning to pixels, and looking a pair up.
#include "gkf/kerning/kerning_pairs.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

// What a binary descriptor's kerning amount, a signed 16-bit number, holds.
constexpr int smallest_amount = std::numeric_limits<std::int16_t>::min();
constexpr int largest_amount = std::numeric_limits<std::int16_t>::max();

}  // namespace

int font_units_to_pixels(int units, int pixel_size, int units_per_em)
{
    // |units| × pixel_size / units_per_em + 1/2, truncated: the nearest whole
    // pixel, halves rounding up in magnitude.
    const long long scaled = std::llabs(static_cast<long long>(units) * pixel_size);
    // Doubling both sides keeps the half exact: −75 units at 20 pixels in a 1000-unit em is −1.5
    // pixels, so scaled is 1500 and (3000 + 1000) / 2000 gives 2.
    const long long pixels = (2 * scaled + units_per_em) / (2LL * units_per_em);
    // The sign goes back on only after the magnitude is rounded, so +75 and −75 units come to +2
    // and −2.
    return static_cast<int>(units < 0 ? -pixels : pixels);
}

std::vector<KerningPair> kerning_pairs(const std::vector<int>& codes, int pixel_size,
                                       int units_per_em,
                                       const std::function<int(int, int)>& units_between)
{
    std::vector<KerningPair> pairs;
    // Both loops walk `codes` in its given order, so increasing codes give pairs already sorted
    // for kerning_amount; units_between is called once per ordered pair, n × n times.
    for (const int first : codes) {
        for (const int second : codes) {
            // Clamping follows rounding, so only the pixel amount must fit a signed 16-bit number.
            const int amount = std::clamp(
                font_units_to_pixels(units_between(first, second), pixel_size, units_per_em),
                smallest_amount, largest_amount);
            if (amount != 0) {
                pairs.push_back(KerningPair{first, second, amount});
            }
        }
    }
    return pairs;
}

int kerning_amount(const std::vector<KerningPair>& pairs, int first, int second)
{
    // The comparison ignores `amount`, orders exactly as kerning_pairs emits, and finds the first
    // pair not before (first, second).
    const auto found = std::lower_bound(
        pairs.begin(), pairs.end(), KerningPair{first, second, 0},
        [](const KerningPair& left, const KerningPair& right) {
            return left.first != right.first ? left.first < right.first : left.second < right.second;
        });
    // lower_bound may land on a later pair or the end, so both codes are checked before its amount
    // counts.
    return found != pairs.end() && found->first == first && found->second == second ? found->amount
                                                                                     : 0;
}
