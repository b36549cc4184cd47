// gkf info: a font file's header and width table, for people or as JSON.
#include "gkf/arguments.h"
#include "gkf/commands.h"
#include "gkf/font_summary.h"
#include "gkf/json_text.h"
#include "gkf/tool_messages.h"

#include "fontfile/cell_geometry.h"

#include <cstdio>
#include <string>

namespace {

// The pattern must take exactly one double. Its result is copied out of the local buffer into the
// returned string.
std::string format(const char* pattern, double value)
{
    char text[32];
    // 32 bytes hold any figure the info text formats, so it is never cut short.
    static_cast<void>(std::snprintf(text, sizeof text, pattern, value));
    return text;
}

// Right-aligns value in width columns: padded(7, 3) gives "  7". A wider number is kept whole, so
// padded(1234, 3) gives "1234".
std::string padded(int value, int width)
{
    std::string text = std::to_string(value);
    return std::string(text.size() < static_cast<std::size_t>(width)
                           ? static_cast<std::size_t>(width) - text.size()
                           : 0,
                       ' ') +
           text;
}

// Each label is padded to the same width, so the values line up in one column. The ratio is
// rounded to one decimal here and to three in info_json.
std::string info_text(const glyphkiln::FontFileContents& font, const std::string& path)
{
    const std::string ratio = format("%.1f", compression_ratio(font));
    std::string text;
    text += "file           " + path + "\n";
    text += "character set  " + character_set_name(font) + ", codes " +
            std::to_string(font.first_code) + " to " + std::to_string(font.last_code) + " (" +
            std::to_string(font.widths.size()) + " characters)\n";
    text += "point size     " + std::to_string(font.point_size) + "\n";
    text += "style          " + style_names(font) + "\n";
    text += "height         " + std::to_string(font.height) + "\n";
    text += "ascent         " + std::to_string(font.ascent) + "\n";
    text += "descent        " + std::to_string(font.descent) + "\n";
    text += "line skip      " + std::to_string(font.line_skip) + "\n";
    text += "texture        " + std::to_string(font.texture_size) + " x " +
            std::to_string(font.texture_height) + " (cells of " +
            std::to_string(cell_size(font.texture_size)) + " pixels)\n";
    text += "pixel runs     " + std::to_string(font.data_length) + " bytes for " +
            std::to_string(font.pixels.size()) + " pixels (" + ratio + ":1)\n";
    text += "widths, " + std::to_string(cells_per_row) + " characters a row:\n";
    // Each row starts at first_code plus a multiple of cells_per_row. The inner loop also stops at
    // last_code, so only the last row can be shorter.
    for (int code = font.first_code; code <= font.last_code; code += cells_per_row) {
        text += "  " + padded(code, 3) + ":";
        for (int column = 0; column < cells_per_row && code + column <= font.last_code; ++column) {
            // widths is indexed from first_code, so widths[0] holds the width of first_code.
            text += padded(font.widths[static_cast<std::size_t>(code + column - font.first_code)], 4);
        }
        text += "\n";
    }
    return text;
}

// Every field ends with a comma, which is valid only because the characters array is always
// written after the last field and closes the object.
std::string json_field(const char* name, const std::string& value)
{
    return std::string("  \"") + name + "\": " + value + ",\n";
}

// Taking long long lets both the int metrics and data_length, cast by the caller, go through one
// overload.
std::string json_field(const char* name, long long value)
{
    return json_field(name, std::to_string(value));
}

std::string info_json(const glyphkiln::FontFileContents& font, const std::string& path)
{
    std::string text = "{\n";
    text += json_field("file", json_quoted(path));
    text += json_field("character_set", json_quoted(character_set_name(font)));
    text += json_field("first_code", font.first_code);
    text += json_field("last_code", font.last_code);
    text += json_field("point_size", font.point_size);
    text += json_field("style", font.style);
    text += json_field("style_names", json_quoted(style_names(font)));
    text += json_field("height", font.height);
    text += json_field("ascent", font.ascent);
    text += json_field("descent", font.descent);
    text += json_field("line_skip", font.line_skip);
    text += json_field("texture_width", font.texture_size);
    text += json_field("texture_height", font.texture_height);
    text += json_field("data_length", static_cast<long long>(font.data_length));
    // The ratio is inserted unquoted, so it appears as a JSON number with three decimals.
    text += json_field("compression_ratio", format("%.3f", compression_ratio(font)));
    text += "  \"characters\": [\n";
    // One object per code, each on its own line; a comma follows every object except the one for
    // last_code, which keeps the array valid.
    for (int code = font.first_code; code <= font.last_code; ++code) {
        glyphkiln::GlyphPlacement glyph;
        glyphkiln::glyph_placement(font, code, glyph);
        text += "    {\"code\": " + std::to_string(code) + ", \"advance\": " +
                std::to_string(glyph.advance) + ", \"x\": " + std::to_string(glyph.x) +
                ", \"y\": " + std::to_string(glyph.y) + ", \"width\": " +
                std::to_string(glyph.width) + ", \"height\": " + std::to_string(glyph.height) +
                ", \"offset_x\": " + std::to_string(glyph.offset_x) + ", \"offset_y\": " +
                std::to_string(glyph.offset_y) + "}" + (code < font.last_code ? ",\n" : "\n");
    }
    text += "  ]\n}\n";
    return text;
}

}  // namespace

int run_info(const std::vector<std::string>& arguments)
{
    CommandArguments split;
    int status = exit_success;
    if (!prepare_command("info", arguments, {"--json"}, split, status)) {
        return status;
    }
    if (split.operands.size() != 1) {
        return usage_error("info takes one file: gkf info [--json] FILE.gkf");
    }
    const std::string& path = split.operands[0];
    glyphkiln::FontFileContents font;
    if (!load_font_file(path, font)) {
        return exit_file_error;
    }
    // The whole text is built before anything is printed.
    print_out(has_option(split, "--json") ? info_json(font, path) : info_text(font, path));
    return exit_success;
}
