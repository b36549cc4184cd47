// A source font's kerning for a font file: the font checked, then its pairs shaped.
#include "gkf/kerning/font_kerning.h"

#include "fontfile/point_size.h"
#include "gkf/kerning/font_identity.h"
#include "gkf/kerning/pair_shaping.h"
#include "gkf/kerning/source_font.h"

bool font_kerning_pairs(const std::string& font_path, const std::string& file_path,
                        const glyphkiln::FontFileContents& file, std::vector<KerningPair>& pairs,
                        std::string& error)
{
    pairs.clear();
    const TtfLibrary ttf;
    FontHandle font;
    std::string reason;
    if (!open_source_font(font_path, file, font, reason)) {
        error = font_path + ": " + reason;
        return false;
    }
    const std::string difference = first_stored_difference(file, measure_as_stored(font.get(), file));
    if (!difference.empty()) {
        error = font_path + " is not the font of " + file_path + ": " + difference;
        return false;
    }

    PairShaping shaping;
    if (!load_pair_shaping(font_path, shaping, reason)) {
        error = font_path + ": " + reason;
        return false;
    }
    // A character counts only when HarfBuzz shapes the glyph glyphkiln drew
    // for it. They disagree on symbol fonts, for instance, whose characters
    // HarfBuzz finds where SDL_ttf finds none (and draws the missing glyph).
    std::vector<int> codes;
    for (int code = file.first_code; code <= file.last_code; ++code) {
        const unsigned int glyph = mapped_glyph(shaping, code);
        if (glyph != 0 &&
            static_cast<unsigned int>(TTF_GlyphIsProvided(font.get(), static_cast<Uint16>(code))) ==
                glyph) {
            codes.push_back(code);
        }
    }

    pairs = kerning_pairs(codes, opened_pixel_size(file.point_size), shaping.units_per_em,
                          [&shaping](int first, int second) {
                              return kerning_units(shaping, first, second);
                          });
    return true;
}
