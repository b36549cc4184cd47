// Writing the BMFont descriptor's XML variant with pugixml (Debian:
// libpugixml-dev), a small, well-kept XML library that escapes what XML
// requires.
#include "gkf/export/bmfont_xml.h"

#include "gkf/text/lenient_utf8.h"

#include <pugixml.hpp>

#include <algorithm>

namespace {

// The control characters XML 1.0 has no way to write.
bool is_unwritable_control(char character)
{
    // The cast to unsigned char puts every byte from 0x80 up, the bytes of multi-byte UTF-8
    // characters, above 0x20, so only 0x00 to 0x1F can match; 0x7F is kept, and tab, line feed and
    // carriage return are let through because XML 1.0 allows them.
    const unsigned char byte = static_cast<unsigned char>(character);
    return byte < 0x20 && character != '\t' && character != '\n' && character != '\r';
}

bool is_noncharacter(int code)
{
    return code == 0xFFFE || code == 0xFFFF;
}

// The face as UTF-8 text without the characters XML cannot hold.
std::string xml_face(const std::string& face)
{
    std::string bytes = face;
    // Control bytes are dropped before utf8_text reads the face. Every one of them is below 0x80,
    // so it cannot be part of a multi-byte UTF-8 sequence, and removing it never splits a
    // character.
    bytes.erase(std::remove_if(bytes.begin(), bytes.end(), is_unwritable_control), bytes.end());
    std::string text = utf8_text(bytes);
    // U+FFFE and U+FFFF are the only non-characters utf8_text can give;
    // their UTF-8 form is EF BF BE and EF BF BF.
    for (std::size_t found = text.find("\xEF\xBF"); found != std::string::npos;
         found = text.find("\xEF\xBF", found)) {
        // EF BF opens every three-byte character from U+FFC0 to U+FFFF, and the third byte tells
        // which one it is: BE is U+FFFE and BF is U+FFFF.
        const unsigned char last = static_cast<unsigned char>(text[found + 2]);
        if (last == 0xBE || last == 0xBF) {
            // After an erase, found is not moved, because the following bytes slide into its
            // place. In EF BF BF EF BF BE, for example, the second search finds the second
            // character at the same index, and both are removed.
            text.erase(found, 3);
        } else {
            // A kept character such as EF BF BD (U+FFFD) is skipped whole, so the next search
            // starts at the character after it.
            found += 3;
        }
    }
    return text;
}

// Collects what pugixml writes.
class StringWriter : public pugi::xml_writer {
public:
    // Holds a reference, so the string must outlive the writer; in bmfont_xml both are locals of
    // the same function.
    explicit StringWriter(std::string& text) : text_(text) {}
    void write(const void* data, std::size_t size) override
    {
        // pugixml may hand the document over in several pieces; each one is appended in turn, so
        // text ends up holding the whole output in order.
        text_.append(static_cast<const char*>(data), size);
    }

private:
    std::string& text_;
};

void add(pugi::xml_node element, const char* name, int value)
{
    element.append_attribute(name) = value;
}

void add(pugi::xml_node element, const char* name, const std::string& value)
{
    // The value goes through c_str(), so a NUL byte would end it there. The face has had its
    // control bytes removed, and page names holding NUL fail bmfont_xml_page_name_problem.
    element.append_attribute(name) = value.c_str();
}

// Joins the numbers with commas and no spaces, so {1, 2, 3, 4} becomes "1,2,3,4". A count of zero
// gives an empty string.
std::string number_list(const int* values, std::size_t count)
{
    std::string text;
    for (std::size_t index = 0; index < count; ++index) {
        text += (index == 0 ? "" : ",") + std::to_string(values[index]);
    }
    return text;
}

}  // namespace

std::string bmfont_xml_page_name_problem(const std::string& name)
{
    // UTF-8 is checked first, because text_codes below reads the name as characters. Unlike the
    // face, the name itself goes into the message unchanged.
    if (!is_utf8(name)) {
        return "the page name " + name + " is not UTF-8, so XML cannot name it exactly";
    }
    const std::vector<int> codes = text_codes(name);
    // Control characters are tested on the bytes, which is equivalent: in UTF-8 a byte below 0x20
    // is always a whole character. A name such as "a\tb.png" passes.
    if (std::any_of(name.begin(), name.end(), is_unwritable_control) ||
        std::any_of(codes.begin(), codes.end(), is_noncharacter)) {
        return "the page name " + name + " holds a character XML cannot hold";
    }
    return "";
}

std::string bmfont_xml(const BmfontDescriptor& descriptor)
{
    const BmfontInfo& info = descriptor.info;
    const BmfontCommon& common = descriptor.common;
    pugi::xml_document document;
    pugi::xml_node font = document.append_child("font");

    pugi::xml_node info_element = font.append_child("info");
    add(info_element, "face", xml_face(info.face));
    add(info_element, "size", info.size);
    add(info_element, "bold", info.bold);
    add(info_element, "italic", info.italic);
    add(info_element, "charset", utf8_text(info.charset));
    add(info_element, "unicode", info.unicode);
    add(info_element, "stretchH", info.stretch_height);
    add(info_element, "aa", info.antialiased);
    add(info_element, "padding", number_list(info.padding.data(), info.padding.size()));
    add(info_element, "spacing", number_list(info.spacing.data(), info.spacing.size()));

    pugi::xml_node common_element = font.append_child("common");
    add(common_element, "lineHeight", common.line_height);
    add(common_element, "base", common.base);
    add(common_element, "scaleW", common.scale_width);
    add(common_element, "scaleH", common.scale_height);
    add(common_element, "pages", common.pages);
    add(common_element, "packed", common.packed);
    add(common_element, "alphaChnl", common.alpha_channel);
    add(common_element, "redChnl", common.red_channel);
    add(common_element, "greenChnl", common.green_channel);
    add(common_element, "blueChnl", common.blue_channel);

    pugi::xml_node pages = font.append_child("pages");
    for (std::size_t id = 0; id < descriptor.pages.size(); ++id) {
        pugi::xml_node page = pages.append_child("page");
        // Each id is the page's position in descriptor.pages, so two pages get ids 0 and 1. The
        // name is written exactly as given, unlike the face.
        add(page, "id", static_cast<int>(id));
        add(page, "file", descriptor.pages[id]);
    }

    pugi::xml_node characters = font.append_child("chars");
    // The count is the number of char elements appended below, one for each character in
    // descriptor.characters.
    add(characters, "count", static_cast<int>(descriptor.characters.size()));
    for (const BmfontCharacter& character : descriptor.characters) {
        pugi::xml_node element = characters.append_child("char");
        add(element, "id", character.id);
        add(element, "x", character.x);
        add(element, "y", character.y);
        add(element, "width", character.width);
        add(element, "height", character.height);
        add(element, "xoffset", character.xoffset);
        add(element, "yoffset", character.yoffset);
        add(element, "xadvance", character.xadvance);
        add(element, "page", character.page);
        add(element, "chnl", character.channel);
    }

    // With no kerning pairs the kernings element is left out entirely, rather than written with
    // count="0".
    if (!descriptor.kernings.empty()) {
        pugi::xml_node kernings = font.append_child("kernings");
        add(kernings, "count", static_cast<int>(descriptor.kernings.size()));
        for (const BmfontKerning& kerning : descriptor.kernings) {
            pugi::xml_node element = kernings.append_child("kerning");
            add(element, "first", kerning.first);
            add(element, "second", kerning.second);
            add(element, "amount", kerning.amount);
        }
    }

    // pugixml writes the declaration, <?xml version="1.0"?>, itself.
    std::string text;
    StringWriter writer(text);
    // format_indent is given without format_write_bom, so children are indented by the two spaces
    // and no byte order mark is written. save pushes the text through writer, so text is complete
    // before the return.
    document.save(writer, "  ", pugi::format_indent, pugi::encoding_utf8);
    return text;
}
