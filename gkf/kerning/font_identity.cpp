// Comparing what a font file stores of its font with a source font's values.
#include "gkf/kerning/font_identity.h"

#include <cstddef>

namespace {

// "<value> <in file> in the file, <in font> in the font"
std::string difference(const std::string& value, int in_file, int in_font)
{
    return value + " " + std::to_string(in_file) + " in the file, " + std::to_string(in_font) +
           " in the font";
}

}  // namespace

std::string first_stored_difference(const glyphkiln::FontFileContents& file,
                                    const glyphkiln::FontFileContents& font)
{
    // The table lists the metrics in the file's storage order, so the first mismatch found is the
    // earliest stored value.
    const struct {
        const char* name;
        int in_file;
        int in_font;
    } metrics[] = {{"height", file.height, font.height},
                   {"ascent", file.ascent, font.ascent},
                   {"descent", file.descent, font.descent},
                   {"line skip", file.line_skip, font.line_skip}};
    for (const auto& metric : metrics) {
        if (metric.in_file != metric.in_font) {
            return difference(metric.name, metric.in_file, metric.in_font);
        }
    }
    for (std::size_t index = 0; index < file.widths.size(); ++index) {
        // A width that font lacks counts as 0, so a shorter table differs at its first missing
        // code unless the file's width there is 0. Extra widths in font are never looked at.
        const int in_font = index < font.widths.size() ? font.widths[index] : 0;
        if (file.widths[index] != in_font) {
            // The code comes from the index: with first_code 32, index 33 gives "width of code
            // 65:", to which difference adds " 9 in the file, 10 in the font".
            return difference("width of code " + std::to_string(file.first_code + static_cast<int>(index)) + ":",
                              file.widths[index], in_font);
        }
    }
    // Reached only when every metric and every stored width agree.
    return {};
}
