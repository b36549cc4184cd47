// A font file described for engines that load bitmap fonts in the BMFont
// layout: one page image and one record per character. The records place
// each glyph where glyphkiln's own layout draws it (see text/text_layout.h).
#pragma once

#include "fontfile/font_file_reader.h"

#include <string>
#include <vector>

struct BmfontCharacter {
    int id;        // the character code: its Unicode code point (Latin-1 from 128 up)
    int x;         // its glyph's part of the texture (see glyphkiln::GlyphPlacement)
    int y;
    int width;
    int height;
    int xoffset;   // where that part goes, from the pen and the top of the line
    int yoffset;
    int xadvance;
};

struct BmfontDescriptor {
    std::string face;
    int size = 0;            // in pixels: the size glyphkiln opened the font at
    bool bold = false;
    bool italic = false;
    int line_height = 0;
    int base = 0;
    int scale_width = 0;
    int scale_height = 0;
    std::string page_file;
    std::vector<BmfontCharacter> characters;
};

// Whether `name` can stand in the descriptor as a quoted name (the page's
// file name or the face): no double quote, no '=', no control character
// (0x00 to 0x1F, and DEL, 0x7F). The text layout quotes names without
// escapes, and its readers split each line at the '=' signs and at spaces
// outside quotes: a quote would end the name early, a control character
// (a newline above all) would break the line, and an '=' makes readers take
// the text before it for another field's name. Bytes from 0x80 up may stand
// (UTF-8, or the bytes of a file name as they are). One rule for both names
// and both layouts, so that the text and JSON descriptors of a file agree.
bool is_bmfont_name(const std::string& name);

// `name` without the bytes is_bmfont_name refuses.
std::string bmfont_name_part(const std::string& name);

// The descriptor of `font`: info (face, size = the pixel size the point size
// stands for, bold and italic from the style), common (line height = line
// skip, base = ascent, the texture's size, one page), the page `page_file`,
// and a character for every code of the set, in code order. The face is
// `face` without the bytes a name cannot hold (see bmfont_name_part), since
// it only labels the font; `page_file` must satisfy is_bmfont_name, since
// engines open the file it names.
BmfontDescriptor bmfont_descriptor(const glyphkiln::FontFileContents& font, const std::string& face,
                                   const std::string& page_file);

// The descriptor in the text layout: lines "info", "common", "page", "chars"
// and one "char" line a character, with no kerning lines. The info line
// says unicode=1: the ids are Latin-1 code points, which are Unicode code
// points, and engines refuse ids above 127 otherwise. Names go out as their
// bytes.
std::string bmfont_text(const BmfontDescriptor& descriptor);

// The same content as JSON: "pages", "chars", "info", "common" and an empty
// "kernings" list. The face and page name are written as utf8_text gives
// them (see text/lenient_utf8.h): a byte that is not UTF-8 stands for its Latin-1
// character, so the JSON is always valid; a page name that is not UTF-8
// would then name another file, so callers refuse one (see is_utf8).
std::string bmfont_json(const BmfontDescriptor& descriptor);
