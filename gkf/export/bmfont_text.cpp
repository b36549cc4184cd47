// Writing the BMFont descriptor's text variant.
#include "gkf/export/bmfont_text.h"

#include "gkf/text/lenient_utf8.h"

#include <algorithm>
#include <iterator>

namespace {

bool is_name_byte(char character)
{
    // The cast to unsigned matters: as a signed char, a byte from 0x80 up would be negative and
    // fail the 0x20 test, so UTF-8 and raw file-name bytes would be lost.
    const unsigned char byte = static_cast<unsigned char>(character);
    return byte >= 0x20 && byte != 0x7F && character != '"' && character != '=';
}

std::string number(int value)
{
    return std::to_string(value);
}

// The info line holding `face` as it is.
std::string info_line(const BmfontInfo& info, const std::string& face)
{
    // The bools pass through number as ints, so they are written as 1 or 0. The charset is put
    // inside quotes as it is, without filtering.
    return "info face=\"" + face + "\" size=" + number(info.size) + " bold=" + number(info.bold) +
           " italic=" + number(info.italic) + " charset=\"" + info.charset +
           "\" unicode=" + number(info.unicode) + " stretchH=" + number(info.stretch_height) +
           " aa=" + number(info.antialiased) + " padding=" + number(info.padding[0]) + "," +
           number(info.padding[1]) + "," + number(info.padding[2]) + "," +
           number(info.padding[3]) + " spacing=" + number(info.spacing[0]) + "," +
           number(info.spacing[1]) + "\n";
}

std::string page_line(int id, const std::string& name)
{
    // This line is also built with an empty name to measure the fixed text around a page name.
    return "page id=" + number(id) + " file=\"" + name + "\"\n";
}

}  // namespace

bool is_bmfont_name(const std::string& name)
{
    // An empty name passes.
    return std::all_of(name.begin(), name.end(), is_name_byte);
}

std::string bmfont_name_part(const std::string& name)
{
    std::string kept;
    // The refused bytes are dropped, not replaced: a"b=c gives abc.
    std::copy_if(name.begin(), name.end(), std::back_inserter(kept), is_name_byte);
    return kept;
}

std::string bmfont_text_page_name_problem(const std::string& name)
{
    if (!is_bmfont_name(name)) {
        return "the page name " + name + " cannot hold double quotes, '=' or control characters";
    }
    // "page id=0 file=\"\"\n" is 18 bytes, so the room is 255 − 18 = 237 bytes. This is measured
    // with id 0, the id of the single page.
    const std::size_t room = bmfont_text_longest_line - page_line(0, "").size();
    if (name.size() > room) {
        return "the page name " + name + " is longer than the " + std::to_string(room) +
               " bytes a text descriptor's page line holds";
    }
    return "";
}

std::string bmfont_text(const BmfontDescriptor& descriptor)
{
    const BmfontInfo& info = descriptor.info;
    const BmfontCommon& common = descriptor.common;
    std::string face = bmfont_name_part(info.face);
    // The room is measured on the info line built with an empty face. The face's bytes are the
    // only part that varies, since all the other values are numbers.
    const std::size_t room = bmfont_text_longest_line - info_line(info, "").size();
    // Filtering happens before the cut, so the limit applies to the bytes actually written. The
    // cut never splits a character, so the face may end up a few bytes shorter than `room`.
    face.resize(whole_characters_within(face, room));

    std::string text = info_line(info, face);
    text += "common lineHeight=" + number(common.line_height) + " base=" + number(common.base) +
            " scaleW=" + number(common.scale_width) + " scaleH=" + number(common.scale_height) +
            " pages=" + number(common.pages) + " packed=" + number(common.packed) +
            " alphaChnl=" + number(common.alpha_channel) + " redChnl=" + number(common.red_channel) +
            " greenChnl=" + number(common.green_channel) +
            " blueChnl=" + number(common.blue_channel) + "\n";
    for (std::size_t id = 0; id < descriptor.pages.size(); ++id) {
        // Page ids are the pages' positions, counting from 0.
        text += page_line(static_cast<int>(id), descriptor.pages[id]);
    }
    text += "chars count=" + std::to_string(descriptor.characters.size()) + "\n";
    for (const BmfontCharacter& character : descriptor.characters) {
        text += "char id=" + number(character.id) + " x=" + number(character.x) +
                " y=" + number(character.y) + " width=" + number(character.width) +
                " height=" + number(character.height) + " xoffset=" + number(character.xoffset) +
                " yoffset=" + number(character.yoffset) + " xadvance=" + number(character.xadvance) +
                " page=" + number(character.page) + " chnl=" + number(character.channel) + "\n";
    }
    // The kernings section is written only when there are pairs, as in the binary writer.
    if (!descriptor.kernings.empty()) {
        text += "kernings count=" + std::to_string(descriptor.kernings.size()) + "\n";
        for (const BmfontKerning& kerning : descriptor.kernings) {
            text += "kerning first=" + number(kerning.first) + " second=" + number(kerning.second) +
                    " amount=" + number(kerning.amount) + "\n";
        }
    }
    return text;
}
