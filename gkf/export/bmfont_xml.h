// The BMFont descriptor in its XML variant, the one Allegro-style and
// browser engines read: the text variant's records as elements of <font>,
// with the same attribute names in the same order.
#pragma once

#include "gkf/export/bmfont_descriptor.h"

#include <string>

// Empty when the page file `name` can stand in the XML variant exactly;
// otherwise why not ("the page name NAME ..."). An XML document is UTF-8
// text, and XML 1.0 has no way to write most control characters: a name that
// is not well-formed UTF-8, or that holds a control character other than tab,
// line feed and carriage return (0x00 to 0x1F) or the non-characters U+FFFE
// and U+FFFF, would name another file. Quotes, '&', '<', '=' and those three
// control characters are escaped.
std::string bmfont_xml_page_name_problem(const std::string& name);

// The descriptor as an XML document:
//
//   <?xml version="1.0"?>
//   <font>
//     <info face="..." size="..." .../>
//     <common lineHeight="..." .../>
//     <pages>
//       <page id="0" file="..."/>
//     </pages>
//     <chars count="N">
//       <char id="..." .../>       one per character
//     </chars>
//     <kernings count="N">         only when there are kerning pairs
//       <kerning first="..." second="..." amount="..."/>
//     </kernings>
//   </font>
//
// indented by two spaces, UTF-8 without a byte order mark. The face is read
// as utf8_text reads names (see lenient_utf8.h) and loses the characters XML
// cannot hold; the pages must satisfy bmfont_xml_page_name_problem. Written
// by pugixml, which escapes every attribute value.
std::string bmfont_xml(const BmfontDescriptor& descriptor);
