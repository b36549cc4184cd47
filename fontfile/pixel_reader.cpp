// Pixel reading.
#include "fontfile/pixel_reader.h"

#include "atlas/pixel_address.h"

#include <cstddef>
#include <cstring>
#include <utility>

namespace {

// Pixels read together by low_bytes_of_row: two 8-byte stores of the plane.
constexpr int block_pixels = 16;

std::uint64_t load_word(const Uint8* bytes)
{
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// The bits that differ from `pattern` in the Word... 8-byte words at `bytes`.
// Written as a fold so that the loads are unrolled at every optimisation level.
template <std::size_t... Word>
std::uint64_t differing_bits(const Uint8* bytes, std::uint64_t pattern,
                             std::index_sequence<Word...> /*words*/)
{
    return ((load_word(bytes + 8 * Word) ^ pattern) | ...);
}

// The first byte of each of the Pixel... pixels at `pixels`, Stride bytes apart.
template <int Stride, std::size_t... Pixel>
void copy_first_bytes(std::uint8_t* destination, const Uint8* pixels,
                      std::index_sequence<Pixel...> /*pixels*/)
{
    ((destination[Pixel] = pixels[Stride * Pixel]), ...);
}

// Copies the first byte of each of the `width` pixels of one row, pixels
// `Stride` bytes apart. Most of an atlas is black or solid white, so a block
// whose bytes are all equal is stored as that byte at once; any other block,
// and the pixels after the last whole block, byte by byte.
template <int Stride>
void low_bytes_of_row(std::uint8_t* destination, const Uint8* source, int width)
{
    constexpr std::size_t block_words = block_pixels * Stride / 8;
    int x = 0;
    for (; x + block_pixels <= width; x += block_pixels) {
        const Uint8* const pixels = source + static_cast<std::ptrdiff_t>(Stride) * x;
        const std::uint64_t first = 0x0101010101010101ULL * pixels[0];
        if (differing_bits(pixels, first, std::make_index_sequence<block_words>()) == 0) {
            std::memcpy(destination + x, &first, sizeof first);
            std::memcpy(destination + x + 8, &first, sizeof first);
        } else {
            copy_first_bytes<Stride>(destination + x, pixels,
                                     std::make_index_sequence<block_pixels>());
        }
    }
    for (; x < width; ++x) {
        destination[x] = source[static_cast<std::ptrdiff_t>(Stride) * x];
    }
}

}  // namespace

Uint32 get_pixel(const SDL_Surface* surface, int x, int y)
{
    const Uint8* const pixel = pixel_address(surface, x, y);
    const int byte_count = surface->format->BytesPerPixel;
    if (byte_count < 1 || byte_count > 4) {
        return 0;
    }
    Uint32 value = 0;
    for (int index = byte_count - 1; index >= 0; --index) {
        value = (value << 8) | pixel[index];
    }
    return value;
}

void read_pixel_plane(const SDL_Surface* surface, int rows, std::uint8_t* plane)
{
    const int width = surface->w;
    const int byte_count = surface->format->BytesPerPixel;
    const std::size_t row_length = static_cast<std::size_t>(width);
    // Pixels are least significant byte first, so the low 8 bits of get_pixel
    // are each pixel's first byte: a strided copy, row by row.
    for (int y = 0; y < rows; ++y) {
        std::uint8_t* const destination = plane + static_cast<std::size_t>(y) * row_length;
        const Uint8* const source = pixel_address(surface, 0, y);
        switch (byte_count) {
        case 1:
            std::memcpy(destination, source, row_length);
            break;
        case 2:
            low_bytes_of_row<2>(destination, source, width);
            break;
        case 3:
            low_bytes_of_row<3>(destination, source, width);
            break;
        case 4:
            low_bytes_of_row<4>(destination, source, width);
            break;
        default:
            std::memset(destination, 0, row_length);
            break;
        }
    }
}
