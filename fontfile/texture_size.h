// The texture sizes a font file can have, and so the ones glyphkiln accepts:
// a power of two from 128 to 2048. Pure; no SDL.
#pragma once

#include <cstdint>

constexpr int smallest_texture_size = 128;
constexpr int largest_texture_size = 2048;

constexpr bool is_power_of_two(std::int64_t value)
{
    return value > 0 && (value & (value - 1)) == 0;
}

constexpr bool is_valid_texture_size(std::int64_t value)
{
    return value >= smallest_texture_size && value <= largest_texture_size && is_power_of_two(value);
}
