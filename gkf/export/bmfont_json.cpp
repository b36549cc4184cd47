// Writing the BMFont descriptor as JSON.
#include "gkf/export/bmfont_json.h"

#include "gkf/export/json_document.h"
#include "gkf/text/lenient_utf8.h"

std::string bmfont_json_page_name_problem(const std::string& name)
{
    // The name is refused rather than converted, because rewriting its bytes would point engines
    // at a file that does not exist.
    if (!is_utf8(name)) {
        return "the page name " + name + " is not UTF-8, so JSON cannot name it exactly";
    }
    return "";
}

std::string bmfont_json(const BmfontDescriptor& descriptor)
{
    const BmfontInfo& info = descriptor.info;
    const BmfontCommon& common = descriptor.common;
    JsonValue pages = JsonValue::array();
    for (const std::string& page : descriptor.pages) {
        // Pages have already passed bmfont_json_page_name_problem. utf8_text only rewrites bytes
        // that are not UTF-8, so each page name keeps its bytes.
        pages.push_back(utf8_text(page));
    }
    JsonValue characters = JsonValue::array();
    for (const BmfontCharacter& character : descriptor.characters) {
        // Uses the text variant's keys, so `channel` is written as "chnl".
        characters.push_back({{"id", character.id},
                              {"x", character.x},
                              {"y", character.y},
                              {"width", character.width},
                              {"height", character.height},
                              {"xoffset", character.xoffset},
                              {"yoffset", character.yoffset},
                              {"xadvance", character.xadvance},
                              {"page", character.page},
                              {"chnl", character.channel}});
    }
    JsonValue kernings = JsonValue::array();
    for (const BmfontKerning& kerning : descriptor.kernings) {
        kernings.push_back(
            {{"first", kerning.first}, {"second", kerning.second}, {"amount", kerning.amount}});
    }
    JsonValue document;
    document["pages"] = pages;
    document["chars"] = characters;
    document["info"] = {{"face", utf8_text(info.face)},
                        {"size", info.size},
                        {"bold", static_cast<int>(info.bold)},
                        {"italic", static_cast<int>(info.italic)},
                        {"charset", utf8_text(info.charset)},
                        {"unicode", static_cast<int>(info.unicode)},
                        {"stretchH", info.stretch_height},
                        {"aa", static_cast<int>(info.antialiased)},
                        {"padding", info.padding},
                        {"spacing", info.spacing}};
    document["common"] = {{"lineHeight", common.line_height},
                          {"base", common.base},
                          {"scaleW", common.scale_width},
                          {"scaleH", common.scale_height},
                          {"pages", common.pages},
                          {"packed", static_cast<int>(common.packed)},
                          {"alphaChnl", common.alpha_channel},
                          {"redChnl", common.red_channel},
                          {"greenChnl", common.green_channel},
                          {"blueChnl", common.blue_channel}};
    // "kernings" is always present, as an empty list when there are no pairs. The text and binary
    // writers leave their kerning section out instead.
    document["kernings"] = kernings;
    return json_document(document);
}
