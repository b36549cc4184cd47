// Text layout and drawing from a decoded font file.
#include "gkf/text/text_layout.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr int newline_code = '\n';
// No character before the pen on this line to kern with.
constexpr int no_previous_code = -1;

}  // namespace

TextLayout lay_out_text(const glyphkiln::FontFileContents& font, const std::vector<int>& codes,
                        const std::vector<KerningPair>& kerning)
{
    TextLayout layout;
    std::int64_t pen_x = 0;
    int line_top = 0;
    int previous = no_previous_code;
    for (const int code : codes) {
        glyphkiln::GlyphPlacement placement;
        if (code == newline_code) {
            pen_x = 0;
            line_top += font.line_skip;
            previous = no_previous_code;
        } else if (glyphkiln::glyph_placement(font, code, placement)) {
            if (previous != no_previous_code) {
                pen_x += kerning_amount(kerning, previous, code);
            }
            layout.glyphs.push_back(PlacedGlyph{code, pen_x, line_top, placement});
            pen_x += placement.advance;
            // A glyph's box is no wider than its advance, so the pen after
            // it is its right edge; a later pair may pull the pen back.
            layout.width = std::max(layout.width, pen_x);
            previous = code;
        } else {
            previous = no_previous_code;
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
            const std::size_t destination_row =
                static_cast<std::size_t>(glyph.line_top + part.offset_y + row) * image_width;
            const std::int64_t left = glyph.pen_x + part.offset_x;
            // Kerning can pull a box past the left edge: that much is cut off.
            for (std::int64_t column = std::max<std::int64_t>(0, -left); column < part.width;
                 ++column) {
                std::uint8_t& level = image[destination_row + static_cast<std::size_t>(left + column)];
                level = std::max(level, font.pixels[source + static_cast<std::size_t>(column)]);
            }
        }
    }
    return image;
}
