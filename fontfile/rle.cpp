// Run-length encoder.
#include "fontfile/rle.h"

#include <algorithm>

namespace {

constexpr std::int32_t max_run = 255;

}  // namespace

std::int32_t rle_encode(std::uint8_t* out, const std::uint8_t* in, std::int32_t n)
{
    std::int32_t written = 0;
    std::int32_t start = 0;
    while (start < n) {
        const std::uint8_t value = in[start];
        const std::int32_t limit = std::min(n, start + max_run);
        std::int32_t end = start + 1;
        while (end < limit && in[end] == value) {
            ++end;
        }
        out[written++] = static_cast<std::uint8_t>(end - start);
        out[written++] = value;
        start = end;
    }
    return written;
}
