// Text layout and drawing from a decoded font file.
#include "gkf/text/text_layout.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr int newline_code = '\n';

}  // namespace

TextLayout lay_out_text(const glyphkiln::FontFileContents& font, const std::vector<int>& codes)
{
    TextLayout layout;
    int pen_x = 0;
    int line_top = 0;
    for (const int code : codes) {
        glyphkiln::GlyphPlacement placement;
        if (code == newline_code) {
            pen_x = 0;
            line_top += font.line_skip;
        } else if (glyphkiln::glyph_placement(font, code, placement)) {
            layout.glyphs.push_back(PlacedGlyph{code, pen_x, line_top, placement});
            pen_x += placement.advance;
            layout.width = std::max(layout.width, pen_x);
        }
    }
    layout.height = line_top + font.height;
    return layout;
}

std::vector<std::uint8_t> draw_text(const glyphkiln::FontFileContents& font, const TextLayout& layout,
                                    int width, int height)
{
    const std::size_t image_width = static_cast<std::size_t>(width);
    std::vector<std::uint8_t> image(image_width * static_cast<std::size_t>(height), 0);
    for (const PlacedGlyph& glyph : layout.glyphs) {
        const glyphkiln::GlyphPlacement& part = glyph.placement;
        for (int row = 0; row < part.height; ++row) {
            const std::size_t source =
                static_cast<std::size_t>(part.y + row) * static_cast<std::size_t>(font.texture_size) +
                static_cast<std::size_t>(part.x);
            const std::size_t destination =
                static_cast<std::size_t>(glyph.line_top + part.offset_y + row) * image_width +
                static_cast<std::size_t>(glyph.pen_x + part.offset_x);
            for (std::size_t column = 0; column < static_cast<std::size_t>(part.width); ++column) {
                std::uint8_t& level = image[destination + column];
                level = std::max(level, font.pixels[source + column]);
            }
        }
    }
    return image;
}
