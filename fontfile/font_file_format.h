// The .gkf font file: the offsets of its fields, and the bytes that precede
// the pixel runs. The layout these constants encode is described in gkf(5)
// (man/gkf.5). Pure; no SDL.
#pragma once

#include "fontfile/character_set.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

constexpr std::array<std::uint8_t, 4> font_file_magic = {'G', 'K', 'F', ' '};
constexpr std::uint8_t font_file_constant = 1;
constexpr std::size_t font_file_header_size = 12;
constexpr std::size_t character_set_offset = 4;
constexpr std::size_t constant_offset = 5;
constexpr std::size_t point_size_offset = 6;
constexpr std::size_t style_offset = 7;
constexpr std::size_t height_offset = 8;
constexpr std::size_t ascent_offset = 9;
constexpr std::size_t descent_offset = 10;
constexpr std::size_t line_skip_offset = 11;
constexpr std::size_t width_table_offset = font_file_header_size;

// The twelve bytes at the start of the file, as stored.
struct FontFileHeader {
    std::array<std::uint8_t, 4> magic = font_file_magic;
    std::uint8_t character_set = 0;
    std::uint8_t constant = font_file_constant;
    std::uint8_t point_size = 0;
    std::uint8_t style = 0;
    std::uint8_t height = 0;
    std::uint8_t ascent = 0;
    std::uint8_t descent = 0;
    std::uint8_t line_skip = 0;
};

constexpr std::size_t texture_size_offset(CharacterSet set)
{
    return width_table_offset + static_cast<std::size_t>(character_count(set));
}

constexpr std::size_t data_length_offset(CharacterSet set)
{
    return texture_size_offset(set) + 4;
}

constexpr std::size_t pixel_runs_offset(CharacterSet set)
{
    return data_length_offset(set) + 4;
}

// P: the number of atlas pixels the runs expand to.
constexpr std::size_t pixel_count(CharacterSet set, int texture_size)
{
    return static_cast<std::size_t>(texture_size) *
           static_cast<std::size_t>(atlas_height(set, texture_size));
}

// The largest prefix, for the extended set.
constexpr std::size_t max_font_file_prefix_size = pixel_runs_offset(CharacterSet::extended);

// Everything before the pixel runs: header, width table, T and L.
struct FontFilePrefix {
    std::array<std::uint8_t, max_font_file_prefix_size> bytes{};
    std::size_t size = 0;
};

// Lays out the prefix of a file of the given character set. `widths` holds
// character_count(set) entries, code 32 first.
FontFilePrefix encode_font_file_prefix(const FontFileHeader& header, CharacterSet set,
                                       const std::uint8_t* widths, std::uint32_t texture_size,
                                       std::uint32_t data_length);

// The twelve header bytes at `bytes`, field by field: the inverse of how
// encode_font_file_prefix lays them out. Checks nothing. Inline, like the
// rest of the layout, so that the reader library stands on its own.
inline FontFileHeader decode_font_file_header(const std::uint8_t* bytes)
{
    FontFileHeader header;
    std::copy(bytes, bytes + header.magic.size(), header.magic.begin());
    header.character_set = bytes[character_set_offset];
    header.constant = bytes[constant_offset];
    header.point_size = bytes[point_size_offset];
    header.style = bytes[style_offset];
    header.height = bytes[height_offset];
    header.ascent = bytes[ascent_offset];
    header.descent = bytes[descent_offset];
    header.line_skip = bytes[line_skip_offset];
    return header;
}

// The little-endian 32-bit integer at `bytes`.
inline std::uint32_t load_le32(const std::uint8_t* bytes)
{
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}


// A size metric (height, ascent, line skip, a width) as its byte: the value
// when it lies within 0..255, otherwise the nearest end of that range (255,
// or 0 for a negative value from a crafted font), in which case `clamped` is
// set (and otherwise left alone).
std::uint8_t metric_byte(int value, bool& clamped);

// The descent as its byte, two's complement (−4 is 252): the value when it
// lies within −128..127, otherwise the nearest end of that range, in which
// case `clamped` is set (and otherwise left alone).
std::uint8_t descent_byte(int value, bool& clamped);

// The descent its byte stands for, read as two's complement (252 is −4).
constexpr int descent_value(std::uint8_t byte)
{
    return byte < 128 ? byte : byte - 256;
}
