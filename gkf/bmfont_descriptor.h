// A font file described for engines that load bitmap fonts in the BMFont
// layout: one page image and one record per character. The records place
// each glyph where glyphkiln's own layout draws it (see text_layout.h).
#pragma once

#include "fontfile/font_file_reader.h"

#include <string>
#include <vector>

struct BmfontCharacter {
    int id;        // the character code; from 128 up, that Latin-1 character's code point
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
    int size = 0;
    bool bold = false;
    bool italic = false;
    int line_height = 0;
    int base = 0;
    int scale_width = 0;
    int scale_height = 0;
    std::string page_file;
    std::vector<BmfontCharacter> characters;
};

// The descriptor of `font`: info (face, the point size, bold and italic from
// the style), common (line height = line skip, base = ascent, the texture's
// size, one page), the page `page_file`, and a character for every code of
// the set, in code order. Double quotes and control characters are left out
// of `face`, which the text layout could not carry.
BmfontDescriptor bmfont_descriptor(const glyphkiln::FontFileContents& font, const std::string& face,
                                   const std::string& page_file);

// The descriptor in the text layout: lines "info", "common", "page", "chars"
// and one "char" line a character, with no kerning lines. `page_file` must
// hold no double quote and no control character.
std::string bmfont_text(const BmfontDescriptor& descriptor);

// The same content as JSON: "pages", "chars", "info", "common" and an empty
// "kernings" list.
std::string bmfont_json(const BmfontDescriptor& descriptor);
