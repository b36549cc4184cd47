// Run-length coding of the atlas's grey levels. Pure; no SDL.
#pragma once

#include <cstdint>

// Encodes the n bytes of `in` into `out` as (count, value) pairs and returns
// the number of bytes written, always even. The first byte opens the first
// run; a run ends at a change of value, at a count of 255 (even when the next
// byte is equal, so two neighbouring pairs may carry the same value), or at
// the end of the input. No count is 0.
//
// `out` must have room for 2 × n bytes, the size of the worst case
// (alternating bytes). n is at least 1; for n below 1 nothing is written and
// 0 is returned.
std::int32_t rle_encode(std::uint8_t* out, const std::uint8_t* in, std::int32_t n);
