// A font file described for engines that load bitmap fonts in the BMFont
// layout: one record of every value a descriptor holds (info, common, the
// page, one entry per character, the kerning pairs), which each variant's
// writer (text, XML, binary, JSON) puts out in its own form. The characters
// are placed where glyphkiln's own layout draws them (see text_layout.h).
#pragma once

#include "fontfile/font_file_reader.h"
#include "gkf/kerning/kerning_pairs.h"

#include <array>
#include <string>
#include <vector>

struct BmfontInfo {
    std::string face;          // the font file's name: bytes, as a label
    int size = 0;              // in pixels: the size glyphkiln opened the font at
    bool bold = false;
    bool italic = false;
    std::string charset;       // empty: the ids are not in an OEM character set...
    bool unicode = true;       // ...but Unicode code points
    int stretch_height = 100;  // per cent: unstretched
    bool antialiased = true;
    std::array<int, 4> padding{};  // up, right, down, left
    std::array<int, 2> spacing{};  // horizontal, vertical
};

struct BmfontCommon {
    int line_height = 0;
    int base = 0;
    int scale_width = 0;
    int scale_height = 0;
    int pages = 1;
    bool packed = false;
    // What each channel of the page holds: 0 the glyphs, 4 one (the page is
    // white, each grey level as alpha; see png_file.h).
    int alpha_channel = 0;
    int red_channel = 4;
    int green_channel = 4;
    int blue_channel = 4;
};

struct BmfontCharacter {
    int id;        // the character code: its Unicode code point (Latin-1 from 128 up)
    int x;         // its glyph's part of the texture (see glyphkiln::GlyphPlacement)
    int y;
    int width;
    int height;
    int xoffset;   // where that part goes, from the pen and the top of the line
    int yoffset;
    int xadvance;
    int page;
    int channel;   // 15: every channel of the page
};

// Drawing `second` right after `first` moves the pen by `amount` pixels
// besides `first`'s xadvance.
struct BmfontKerning {
    int first;
    int second;
    int amount;
};

struct BmfontDescriptor {
    BmfontInfo info;
    BmfontCommon common;
    std::vector<std::string> pages;   // file names, relative to the descriptor
    std::vector<BmfontCharacter> characters;
    std::vector<BmfontKerning> kernings;
};

// The descriptor of `font`: info (face `face` as it is, size = the pixel size
// the point size stands for, bold and italic from the style), common (line
// height = line skip, base = ascent, the texture's size, one page), the one
// page `page_file`, a character for every code of the set in code order, and
// the pairs of `kerning` as they are (none when it is empty). Each writer
// puts the names out as its variant can hold them: the face loses what a
// variant cannot hold, the page must be one its variant names exactly (see
// bmfont_formats.h).
BmfontDescriptor bmfont_descriptor(const glyphkiln::FontFileContents& font, const std::string& face,
                                   const std::string& page_file,
                                   const std::vector<KerningPair>& kerning);
