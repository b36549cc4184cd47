// Building the BMFont descriptor of a font file, and writing it as text or JSON.
#include "gkf/export/bmfont_descriptor.h"

#include "gkf/export/json_document.h"
#include "gkf/text/lenient_utf8.h"

#include "fontfile/point_size.h"

#include <algorithm>
#include <iterator>

namespace {

// The page is white with each grey level as alpha (see images/png_file.h): the
// alpha channel holds the glyphs (0), red, green and blue are all one (4).
constexpr int alpha_channel_content = 0;
constexpr int colour_channel_content = 4;
// Every character is in all four channels of the page.
constexpr int all_channels = 15;
// The ids are Unicode code points.
constexpr int unicode_ids = 1;
constexpr int unstretched = 100;
constexpr int antialiased = 1;

bool is_name_byte(char character)
{
    const unsigned char byte = static_cast<unsigned char>(character);
    return byte >= 0x20 && byte != 0x7F && character != '"' && character != '=';
}

std::string number(int value)
{
    return std::to_string(value);
}

}  // namespace

bool is_bmfont_name(const std::string& name)
{
    return std::all_of(name.begin(), name.end(), is_name_byte);
}

std::string bmfont_name_part(const std::string& name)
{
    std::string kept;
    std::copy_if(name.begin(), name.end(), std::back_inserter(kept), is_name_byte);
    return kept;
}

BmfontDescriptor bmfont_descriptor(const glyphkiln::FontFileContents& font, const std::string& face,
                                   const std::string& page_file)
{
    BmfontDescriptor descriptor;
    descriptor.face = bmfont_name_part(face);
    descriptor.size = opened_pixel_size(font.point_size);
    descriptor.bold = (font.style & glyphkiln::style_bold) != 0;
    descriptor.italic = (font.style & glyphkiln::style_italic) != 0;
    descriptor.line_height = font.line_skip;
    descriptor.base = font.ascent;
    descriptor.scale_width = font.texture_size;
    descriptor.scale_height = font.texture_height;
    descriptor.page_file = page_file;
    for (int code = font.first_code; code <= font.last_code; ++code) {
        glyphkiln::GlyphPlacement glyph;
        glyphkiln::glyph_placement(font, code, glyph);
        descriptor.characters.push_back(BmfontCharacter{code, glyph.x, glyph.y, glyph.width,
                                                        glyph.height, glyph.offset_x,
                                                        glyph.offset_y, glyph.advance});
    }
    return descriptor;
}

std::string bmfont_text(const BmfontDescriptor& descriptor)
{
    std::string text;
    text += "info face=\"" + descriptor.face + "\" size=" + number(descriptor.size) +
            " bold=" + number(descriptor.bold) + " italic=" + number(descriptor.italic) +
            " charset=\"\" unicode=" + number(unicode_ids) + " stretchH=" + number(unstretched) +
            " aa=" + number(antialiased) + " padding=0,0,0,0 spacing=0,0\n";
    text += "common lineHeight=" + number(descriptor.line_height) +
            " base=" + number(descriptor.base) + " scaleW=" + number(descriptor.scale_width) +
            " scaleH=" + number(descriptor.scale_height) + " pages=1 packed=0 alphaChnl=" +
            number(alpha_channel_content) + " redChnl=" + number(colour_channel_content) +
            " greenChnl=" + number(colour_channel_content) +
            " blueChnl=" + number(colour_channel_content) + "\n";
    text += "page id=0 file=\"" + descriptor.page_file + "\"\n";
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

std::string bmfont_json(const BmfontDescriptor& descriptor)
{
    JsonValue characters = JsonValue::array();
    for (const BmfontCharacter& character : descriptor.characters) {
        characters.push_back({{"id", character.id},
                              {"x", character.x},
                              {"y", character.y},
                              {"width", character.width},
                              {"height", character.height},
                              {"xoffset", character.xoffset},
                              {"yoffset", character.yoffset},
                              {"xadvance", character.xadvance},
                              {"page", 0},
                              {"chnl", all_channels}});
    }
    JsonValue document;
    document["pages"] = JsonValue::array({utf8_text(descriptor.page_file)});
    document["chars"] = characters;
    document["info"] = {{"face", utf8_text(descriptor.face)},
                        {"size", descriptor.size},
                        {"bold", static_cast<int>(descriptor.bold)},
                        {"italic", static_cast<int>(descriptor.italic)},
                        {"charset", ""},
                        {"unicode", unicode_ids},
                        {"stretchH", unstretched},
                        {"aa", antialiased},
                        {"padding", {0, 0, 0, 0}},
                        {"spacing", {0, 0}}};
    document["common"] = {{"lineHeight", descriptor.line_height},
                          {"base", descriptor.base},
                          {"scaleW", descriptor.scale_width},
                          {"scaleH", descriptor.scale_height},
                          {"pages", 1},
                          {"packed", 0},
                          {"alphaChnl", alpha_channel_content},
                          {"redChnl", colour_channel_content},
                          {"greenChnl", colour_channel_content},
                          {"blueChnl", colour_channel_content}};
    document["kernings"] = JsonValue::array();
    return json_document(document);
}
