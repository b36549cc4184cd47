// Building the BMFont descriptor of a font file.
#include "gkf/export/bmfont_descriptor.h"

#include "fontfile/point_size.h"

namespace {

// Every character is in all four channels of the page.
constexpr int all_channels = 15;

}  // namespace

// Fields not set here keep the defaults of the BMFont structs: unicode, 100% stretch, antialiased,
// zero padding and spacing, not packed, one page, and channels 0/4/4/4.
BmfontDescriptor bmfont_descriptor(const glyphkiln::FontFileContents& font, const std::string& face,
                                   const std::string& page_file,
                                   const std::vector<KerningPair>& kerning)
{
    BmfontDescriptor descriptor;
    descriptor.info.face = face;
    descriptor.info.size = opened_pixel_size(font.point_size);
    // The two style bits are tested apart, so a bold italic font sets both flags.
    descriptor.info.bold = (font.style & glyphkiln::style_bold) != 0;
    descriptor.info.italic = (font.style & glyphkiln::style_italic) != 0;
    descriptor.common.line_height = font.line_skip;
    descriptor.common.base = font.ascent;
    descriptor.common.scale_width = font.texture_size;
    descriptor.common.scale_height = font.texture_height;
    // This is the only page, which matches common.pages' default of 1. Every character is
    // therefore put on page 0.
    descriptor.pages.push_back(page_file);
    // The range includes both ends: first_code 32 and last_code 126 give 95 characters. If
    // first_code is above last_code, no characters are added.
    for (int code = font.first_code; code <= font.last_code; ++code) {
        glyphkiln::GlyphPlacement glyph;
        glyphkiln::glyph_placement(font, code, glyph);
        descriptor.characters.push_back(BmfontCharacter{code, glyph.x, glyph.y, glyph.width,
                                                        glyph.height, glyph.offset_x,
                                                        glyph.offset_y, glyph.advance, 0,
                                                        all_channels});
    }
    // The pairs are copied in the order given, so any sorting of `kerning` carries through to
    // every writer.
    for (const KerningPair& pair : kerning) {
        descriptor.kernings.push_back(BmfontKerning{pair.first, pair.second, pair.amount});
    }
    return descriptor;
}
