// Run-length encoder.
#include "fontfile/rle.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::int32_t max_run = 255;
constexpr std::int32_t word_bytes = 8;

// The position, in memory order, of the first non-zero byte of a non-zero word.
std::int32_t first_set_byte(std::uint64_t word)
{
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    return __builtin_clzll(word) / 8;
#else
    return __builtin_ctzll(word) / 8;
#endif
}

// Where the run of in[start] that starts at `start` ends: the first position
// after it whose byte differs, or `limit`. An atlas is mostly long runs of
// black or white, so the bytes are compared a word at a time while a whole
// word fits before the limit.
std::int32_t run_end(const std::uint8_t* in, std::int32_t start, std::int32_t limit)
{
    const std::uint8_t value = in[start];
    const std::uint64_t run_word = 0x0101010101010101ULL * value;
    std::int32_t end = start + 1;
    while (end + word_bytes <= limit) {
        std::uint64_t word = 0;
        std::memcpy(&word, in + end, sizeof word);
        const std::uint64_t differing = word ^ run_word;
        if (differing != 0) {
            return end + first_set_byte(differing);
        }
        end += word_bytes;
    }
    while (end < limit && in[end] == value) {
        ++end;
    }
    return end;
}

}  // namespace

std::int32_t rle_encode(std::uint8_t* out, const std::uint8_t* in, std::int32_t n)
{
    std::int32_t written = 0;
    std::int32_t start = 0;
    while (start < n) {
        const std::int32_t end = run_end(in, start, std::min(n, start + max_run));
        out[written++] = static_cast<std::uint8_t>(end - start);
        out[written++] = in[start];
        start = end;
    }
    return written;
}
