// Opening and measuring a source font with SDL_ttf.
#include "gkf/kerning/source_font.h"

#include "atlas/font_safety.h"
#include "fontfile/character_set.h"
#include "fontfile/font_file_format.h"
#include "fontfile/point_size.h"
#include "fontfile/stored_measures.h"

bool open_source_font(const std::string& font_path, const glyphkiln::FontFileContents& file,
                      FontHandle& font, std::string& error)
{
    // The same point-to-pixel conversion the export used, so metrics compare at an identical size.
    const int pixel_size = opened_pixel_size(file.point_size);
    font.reset(TTF_OpenFont(font_path.c_str(), pixel_size));
    if (!font) {
        error = TTF_GetError();
        return false;
    }
    // The check runs on the font before its style is set.
    if (!font_can_be_rendered(font.get())) {
        error = "glyphkiln cannot convert this font: at " + std::to_string(pixel_size) +
                " pixels it is " + std::to_string(TTF_FontHeight(font.get())) +
                " pixels high, outside 1 to " + std::to_string(largest_glyph_image_side);
        // Every false return leaves `font` empty, as the header promises.
        font.reset();
        return false;
    }
    // The style is set before measure_as_stored runs, so the widths it measures reflect the file's
    // bold or italic.
    TTF_SetFontStyle(font.get(), file.style);
    return true;
}

glyphkiln::FontFileContents measure_as_stored(TTF_Font* font,
                                              const glyphkiln::FontFileContents& file)
{
    // Any nonzero character_set selects the extended set.
    const CharacterSet set = character_set_for(file.character_set != 0);
    // Whether a value was clamped is not reported; only the clamped values are compared.
    bool clamped = false;
    const StoredMeasures stored = stored_measures(font, set, clamped);
    glyphkiln::FontFileContents measures;
    measures.height = stored.height;
    measures.ascent = stored.ascent;
    measures.descent = descent_value(stored.descent);
    measures.line_skip = stored.line_skip;
    // Only as many widths as the set has characters are kept, so the comparison sees the same
    // count as the file.
    measures.widths.assign(stored.widths.begin(),
                           stored.widths.begin() + character_count(set));
    return measures;
}
