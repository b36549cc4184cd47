// gkf info: a font file's header, how its glyph boxes fit their cells, and its
// width table, for people or as JSON.
#include "gkf/commands/argument_splitting.h"
#include "gkf/commands/cell_fit.h"
#include "gkf/commands/command_functions.h"
#include "gkf/commands/command_output.h"
#include "gkf/export/json_document.h"
#include "gkf/text/character_label.h"
#include "gkf/text/lenient_utf8.h"

#include "fontfile/cell_geometry.h"
#include "fontfile/font_file_format.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// "basic" or "extended".
std::string character_set_name(const glyphkiln::FontFileContents& font)
{
    return font.character_set == static_cast<int>(CharacterSet::extended) ? "extended" : "basic";
}

// The style bits as words, "bold italic underline" in that order, or
// "normal" when none is set.
std::string style_names(const glyphkiln::FontFileContents& font)
{
    std::string names;
    const auto add = [&names](const char* name) {
        names += names.empty() ? name : std::string(" ") + name;
    };
    if ((font.style & glyphkiln::style_bold) != 0) {
        add("bold");
    }
    if ((font.style & glyphkiln::style_italic) != 0) {
        add("italic");
    }
    if ((font.style & glyphkiln::style_underline) != 0) {
        add("underline");
    }
    return names.empty() ? "normal" : names;
}

// The texture's pixel count divided by the run data's length, how many times
// smaller the runs are than the plain grey levels.
double compression_ratio(const glyphkiln::FontFileContents& font)
{
    // A valid file holds at least one pair, so the length is never 0.
    return static_cast<double>(font.pixels.size()) / static_cast<double>(font.data_length);
}

std::string format(const char* pattern, double value)
{
    char text[32];
    // 32 bytes hold any figure the info text formats, so it is never cut short.
    static_cast<void>(std::snprintf(text, sizeof text, pattern, value));
    return text;
}

std::string padded(int value, int width)
{
    std::string text = std::to_string(value);
    return std::string(text.size() < static_cast<std::size_t>(width)
                           ? static_cast<std::size_t>(width) - text.size()
                           : 0,
                       ' ') +
           text;
}

// "boxes up to W x H pixels in cells of S: ", whether all fit, the smallest
// texture that does, and when they do not, which boxes share ink.
std::string fit_text(const CellFit& fit)
{
    std::string text = "boxes up to " + std::to_string(fit.box_width) + " x " +
                       std::to_string(fit.box_height) + " pixels in cells of " +
                       std::to_string(fit.cell_size) + ": " + (fit.fits ? "all fit" : "not all fit") +
                       ", " + smallest_texture_text(fit);
    if (fit.fits) {
        return text;
    }
    if (fit.overlapping.empty()) {
        return text + "; no box shares ink";
    }
    text += "; boxes sharing ink:";
    for (const int code : fit.overlapping) {
        text += " " + character_label(code);
    }
    return text;
}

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
    text += "fit            " + fit_text(cell_fit(font)) + "\n";
    text += "widths, " + std::to_string(cells_per_row) + " characters a row:\n";
    for (int code = font.first_code; code <= font.last_code; code += cells_per_row) {
        text += "  " + padded(code, 3) + ":";
        for (int column = 0; column < cells_per_row && code + column <= font.last_code; ++column) {
            text += padded(font.widths[static_cast<std::size_t>(code + column - font.first_code)], 4);
        }
        text += "\n";
    }
    return text;
}

std::string info_json(const glyphkiln::FontFileContents& font, const std::string& path)
{
    const CellFit fit = cell_fit(font);
    JsonValue characters = JsonValue::array();
    for (int code = font.first_code; code <= font.last_code; ++code) {
        glyphkiln::GlyphPlacement glyph;
        glyphkiln::glyph_placement(font, code, glyph);
        characters.push_back({{"code", code},
                              {"advance", glyph.advance},
                              {"x", glyph.x},
                              {"y", glyph.y},
                              {"width", glyph.width},
                              {"height", glyph.height},
                              {"offset_x", glyph.offset_x},
                              {"offset_y", glyph.offset_y}});
    }
    JsonValue document;
    document["file"] = utf8_text(path);
    document["character_set"] = character_set_name(font);
    document["first_code"] = font.first_code;
    document["last_code"] = font.last_code;
    document["point_size"] = font.point_size;
    document["style"] = font.style;
    document["style_names"] = style_names(font);
    document["height"] = font.height;
    document["ascent"] = font.ascent;
    document["descent"] = font.descent;
    document["line_skip"] = font.line_skip;
    document["texture_width"] = font.texture_size;
    document["texture_height"] = font.texture_height;
    document["data_length"] = font.data_length;
    // Three decimals are all the figure is good for.
    document["compression_ratio"] = std::round(compression_ratio(font) * 1000) / 1000;
    document["fit"] = {{"cell_size", fit.cell_size},
                       {"box_width", fit.box_width},
                       {"box_height", fit.box_height},
                       {"fits", fit.fits},
                       {"smallest_texture", fit.smallest_texture == 0
                                                ? JsonValue(nullptr)
                                                : JsonValue(fit.smallest_texture)},
                       {"overlapping", fit.overlapping}};
    document["characters"] = characters;
    return json_document(document);
}

}  // namespace

int run_info(const CommandRequest& request)
{
    const std::string& path = request.arguments.operands[0];
    print_out(has_option(request.arguments, "--json") ? info_json(request.font, path)
                                                      : info_text(request.font, path));
    return exit_success;
}
