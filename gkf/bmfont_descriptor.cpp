// Building the BMFont descriptor of a font file, and writing it as text or JSON.
#include "gkf/bmfont_descriptor.h"

#include "gkf/json_text.h"

#include "fontfile/font_file_format.h"

namespace {

// The page is white with each grey level as alpha (see png_file.h): the
// alpha channel holds the glyphs (0), red, green and blue are all one (4).
constexpr int alpha_channel_content = 0;
constexpr int colour_channel_content = 4;
// Every character is in all four channels of the page.
constexpr int all_channels = 15;

// The test is on the unsigned byte, so bytes from 0x80 up pass while those below 0x20 and 0x7F are
// dropped: "A\"b\tc" becomes "Abc".
std::string without_quotes_or_controls(const std::string& text)
{
    std::string kept;
    for (const char character : text) {
        if (character != '"' && static_cast<unsigned char>(character) >= 0x20 && character != 0x7F) {
            kept += character;
        }
    }
    return kept;
}

// Bold and italic come through here too, promoted to int, so they print as 1 or 0.
std::string number(int value)
{
    return std::to_string(value);
}

}  // namespace

// One character for each code from first_code to last_code, in that order, so the basic set's 96
// codes give 96 records.
BmfontDescriptor bmfont_descriptor(const glyphkiln::FontFileContents& font, const std::string& face,
                                   const std::string& page_file)
{
    BmfontDescriptor descriptor;
    descriptor.face = without_quotes_or_controls(face);
    descriptor.size = font.point_size;
    descriptor.bold = (font.style & glyphkiln::style_bold) != 0;
    descriptor.italic = (font.style & glyphkiln::style_italic) != 0;
    descriptor.line_height = font.line_skip;
    descriptor.base = font.ascent;
    descriptor.scale_width = font.texture_size;
    descriptor.scale_height = font.texture_height;
    // Unlike the face, the page file is stored unfiltered; keeping quotes and control characters
    // out of it is left to the caller.
    descriptor.page_file = page_file;
    for (int code = font.first_code; code <= font.last_code; ++code) {
        glyphkiln::GlyphPlacement glyph;
        // The result is ignored because every code here lies in range, where glyph_placement fills
        // `glyph`; a glyph whose box falls wholly outside the texture keeps zero position, size
        // and offsets but still has its advance.
        glyphkiln::glyph_placement(font, code, glyph);
        descriptor.characters.push_back(BmfontCharacter{code, glyph.x, glyph.y, glyph.width,
                                                        glyph.height, glyph.offset_x,
                                                        glyph.offset_y, glyph.advance});
    }
    return descriptor;
}

// The field order and the fixed values (empty charset, unicode=0, zero padding and spacing) are
// the same as those bmfont_json writes, so both forms describe one font alike.
std::string bmfont_text(const BmfontDescriptor& descriptor)
{
    std::string text;
    text += "info face=\"" + descriptor.face + "\" size=" + number(descriptor.size) +
            " bold=" + number(descriptor.bold) + " italic=" + number(descriptor.italic) +
            " charset=\"\" unicode=0 stretchH=100 aa=1 padding=0,0,0,0 spacing=0,0\n";
    text += "common lineHeight=" + number(descriptor.line_height) +
            " base=" + number(descriptor.base) + " scaleW=" + number(descriptor.scale_width) +
            " scaleH=" + number(descriptor.scale_height) + " pages=1 packed=0 alphaChnl=" +
            number(alpha_channel_content) + " redChnl=" + number(colour_channel_content) +
            " greenChnl=" + number(colour_channel_content) +
            " blueChnl=" + number(colour_channel_content) + "\n";
    // The name sits between double quotes with no escaping, which is why it must hold no quote or
    // control character.
    text += "page id=0 file=\"" + descriptor.page_file + "\"\n";
    // The count is the number of records, not last_code − first_code, though the two agree since
    // the descriptor holds one record per code.
    text += "chars count=" + std::to_string(descriptor.characters.size()) + "\n";
    for (const BmfontCharacter& character : descriptor.characters) {
        text += "char id=" + number(character.id) + " x=" + number(character.x) +
                " y=" + number(character.y) + " width=" + number(character.width) +
                " height=" + number(character.height) + " xoffset=" + number(character.xoffset) +
                " yoffset=" + number(character.yoffset) +
                " xadvance=" + number(character.xadvance) + " page=0 chnl=" +
                number(all_channels) + "\n";
    }
    return text;
}

// Strings go through json_quoted here, so quotes in the page file that would break the text layout
// are escaped instead.
std::string bmfont_json(const BmfontDescriptor& descriptor)
{
    std::string text = "{\n";
    text += "  \"pages\": [" + json_quoted(descriptor.page_file) + "],\n";
    text += "  \"chars\": [\n";
    // Every record but the last ends with a comma, since JSON allows no trailing comma before the
    // closing bracket.
    for (std::size_t index = 0; index < descriptor.characters.size(); ++index) {
        const BmfontCharacter& character = descriptor.characters[index];
        text += "    {\"id\": " + number(character.id) + ", \"x\": " + number(character.x) +
                ", \"y\": " + number(character.y) + ", \"width\": " + number(character.width) +
                ", \"height\": " + number(character.height) +
                ", \"xoffset\": " + number(character.xoffset) +
                ", \"yoffset\": " + number(character.yoffset) +
                ", \"xadvance\": " + number(character.xadvance) +
                ", \"page\": 0, \"chnl\": " + number(all_channels) + "}" +
                (index + 1 < descriptor.characters.size() ? ",\n" : "\n");
    }
    text += "  ],\n";
    // Bold and italic are written as the numbers 0 and 1, as in the text layout, not as JSON true
    // and false.
    text += "  \"info\": {\"face\": " + json_quoted(descriptor.face) +
            ", \"size\": " + number(descriptor.size) + ", \"bold\": " + number(descriptor.bold) +
            ", \"italic\": " + number(descriptor.italic) +
            ", \"charset\": \"\", \"unicode\": 0, \"stretchH\": 100, \"aa\": 1"
            ", \"padding\": [0, 0, 0, 0], \"spacing\": [0, 0]},\n";
    text += "  \"common\": {\"lineHeight\": " + number(descriptor.line_height) +
            ", \"base\": " + number(descriptor.base) +
            ", \"scaleW\": " + number(descriptor.scale_width) +
            ", \"scaleH\": " + number(descriptor.scale_height) +
            ", \"pages\": 1, \"packed\": 0, \"alphaChnl\": " + number(alpha_channel_content) +
            ", \"redChnl\": " + number(colour_channel_content) +
            ", \"greenChnl\": " + number(colour_channel_content) +
            ", \"blueChnl\": " + number(colour_channel_content) + "},\n";
    // The empty kerning list is the last member, so it carries no comma.
    text += "  \"kernings\": []\n}\n";
    return text;
}
