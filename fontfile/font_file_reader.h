// Reading a .gkf font file back: validation, decoding, and where each
// character's glyph lies in the decoded texture. Pure C++17, no SDL, and no
// other header of this project, so that programs embedding the reader need
// only this file and the library. Every name is in namespace glyphkiln.
//
// The file's layout, and how to draw text from it, are described in gkf(5).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace glyphkiln {

// The style byte's bits, as glyphkiln sets them from -b, -i and -u.
constexpr int style_bold = 1;
constexpr int style_italic = 2;
constexpr int style_underline = 4;

// Everything a .gkf file holds, decoded.
struct FontFileContents {
    int character_set = 0;   // 0: codes 32..127; 1: codes 32..255, from 128 up Latin-1
    int first_code = 32;
    int last_code = 127;
    int point_size = 0;
    int style = 0;           // bits: style_bold, style_italic, style_underline
    int height = 0;          // pixels, as the glyph boxes are tall
    int ascent = 0;          // from the top of a box to the baseline
    int descent = 0;         // from the baseline down, negative below it
    int line_skip = 0;       // from one line's top to the next one's
    std::vector<std::uint8_t> widths;  // one per character, code first_code first
    int texture_size = 0;    // T: the texture's width
    int texture_height = 0;  // T / 2 for codes 32..127, T for 32..255
    std::uint32_t data_length = 0;     // L: bytes of run data in the file
    std::vector<std::uint8_t> pixels;  // texture_size × texture_height grey levels,
                                       // row by row from the top
};

// Validates and decodes the `size` bytes at `bytes` as a whole .gkf file.
//
// Returns true and fills `font` when they are one. Otherwise returns false
// and sets `error` to one line naming the first field found wrong and its
// byte offset: a header or a field cut short, the wrong magic, a
// character-set byte other than 0 or 1, a constant byte other than 1, a
// texture size that is not a power of two from 128 to 2048, an odd data
// length or one above twice the pixel count, run data shorter than the data
// length or bytes after it, a run of count 0, runs that expand to more or
// fewer grey levels than the texture has. What `font` then holds is not to
// be relied on.
//
// Reads no byte outside the `size` given and allocates nothing before the
// header, texture size and data length have been checked and the file's
// length found to match them: at most one texture of 2048 × 2048 bytes.
bool read_font_file(const std::uint8_t* bytes, std::size_t size, FontFileContents& font,
                    std::string& error);

// read_font_file on the file at `path`. Besides the errors above, returns
// false with `error` saying why when the file cannot be opened or read (the
// error does not repeat the path). Reads
// at most one byte past the largest size a .gkf file can have, so a huge
// file is refused (as having bytes after its run data) without being loaded.
bool read_font_file(const std::string& path, FontFileContents& font, std::string& error);

// Where one character's glyph is in the texture, and how to draw it.
//
// The glyph's box is its stored width wide and the font's height tall,
// centred in the character's cell (16 cells per row, each T / 16 pixels
// square, code 32 in the top-left one), exactly where glyphkiln placed it.
// A renderer draws the box with its top-left corner at the pen (the top of
// the line) and moves the pen right by `advance`; the box's baseline is
// `ascent` below its top.
struct GlyphPlacement {
    int x = 0;         // the part of the box inside the texture: its left column,
    int y = 0;         // top row,
    int width = 0;     // width and height; 0 × 0 when none of it is inside
    int height = 0;
    int offset_x = 0;  // where that part starts within the box: more than 0
    int offset_y = 0;  // only when the box reaches past the texture's left or top edge
    int advance = 0;   // the stored width
};

// The placement of `code` in `font`. Returns false, leaving `placement`
// alone, when `code` is not in the font's character set.
//
// Honest limits, both the format's: a width the writer clamped to 255 gives
// a box narrower than the glyph drawn; and a box wider or taller than its
// cell also holds parts of its neighbours' glyphs, drawn over one another in
// code order.
bool glyph_placement(const FontFileContents& font, int code, GlyphPlacement& placement);

}  // namespace glyphkiln
