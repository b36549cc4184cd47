// libFuzzer target for the font file reader: any bytes at all must be read
// or refused without a crash, a read out of bounds or an outsized
// allocation, and a file that is accepted must be whole: its texture the
// size its header gives, every placement inside that texture.
#include "fontfile/font_file_reader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    glyphkiln::FontFileContents font;
    std::string error;
    if (!glyphkiln::read_font_file(data, size, font, error)) {
        if (error.empty()) {
            std::abort();
        }
        return 0;
    }
    const std::size_t expected = static_cast<std::size_t>(font.texture_size) *
                                 static_cast<std::size_t>(font.texture_height);
    if (font.pixels.size() != expected ||
        font.widths.size() != static_cast<std::size_t>(font.last_code - font.first_code + 1)) {
        std::abort();
    }
    for (int code = font.first_code; code <= font.last_code; ++code) {
        glyphkiln::GlyphPlacement glyph;
        if (!glyphkiln::glyph_placement(font, code, glyph) || glyph.x < 0 || glyph.y < 0 ||
            glyph.x + glyph.width > font.texture_size ||
            glyph.y + glyph.height > font.texture_height) {
            std::abort();
        }
    }
    return 0;
}
