// The BMFont descriptor in its binary variant, version 3.
#pragma once

#include "gkf/export/bmfont_descriptor.h"

#include <string>

// The descriptor as the bytes of a binary descriptor, version 3. Every
// multi-byte number is little-endian; names are their bytes followed by a 0.
// A bit field's bits are numbered from the most significant one (bit 0 is
// 0x80, bit 7 is 0x01), as the format's readers take them.
//
//   file        'B' 'M' 'F' 3, then the blocks 1, 2, 3 and 4, then block 5
//               when there are kerning pairs
//   block       type (1 byte), size (4 bytes: the bytes after the size), fields
//   1 info      fontSize int16; bitField uint8 (bit 0 smooth, bit 1 unicode,
//               bit 2 italic, bit 3 bold, bit 4 fixedHeight); charSet uint8;
//               stretchH uint16; aa uint8; paddingUp, paddingRight,
//               paddingDown, paddingLeft uint8; spacingHoriz, spacingVert
//               uint8; outline uint8; fontName, 0-terminated
//               (14 bytes and the name)
//   2 common    lineHeight, base, scaleW, scaleH, pages uint16; bitField
//               uint8 (bit 7 packed); alphaChnl, redChnl, greenChnl, blueChnl
//               uint8 (15 bytes)
//   3 pages     each page's file name, 0-terminated
//   4 chars     20 bytes a character: id uint32; x, y, width, height uint16;
//               xoffset, yoffset, xadvance int16; page, chnl uint8
//   5 kerning   10 bytes a pair: first, second uint32; amount int16
//
// The variant holds what the text variant holds: smooth, fixedHeight and
// outline, which the text variant does not state, are 0, and the charset,
// empty there, is 0. Any name can stand as it is (a file name holds no 0
// byte), so the face and the pages keep every byte. Values are written in
// their fields' widths as the descriptor holds them; a font file's values
// always fit.
std::string bmfont_binary(const BmfontDescriptor& descriptor);
