// The font's measures as the font file stores them.
#include "fontfile/stored_measures.h"

#include "atlas/character_measure.h"
#include "fontfile/font_file_format.h"

// Every value passes through metric_byte or descent_byte with the same `clamped` flag, so one
// out-of-range value sets it. Widths cover codes up to last_character_code(set), and for the basic
// set the later slots keep their zero.
StoredMeasures stored_measures(TTF_Font* font, CharacterSet set, bool& clamped)
{
    StoredMeasures measures;
    measures.height = metric_byte(TTF_FontHeight(font), clamped);
    measures.ascent = metric_byte(TTF_FontAscent(font), clamped);
    measures.descent = descent_byte(TTF_FontDescent(font), clamped);
    measures.line_skip = metric_byte(TTF_FontLineSkip(font), clamped);
    for (int code = first_character_code; code <= last_character_code(set); ++code) {
        measures.widths[static_cast<std::size_t>(code - first_character_code)] =
            metric_byte(measure_character(font, code).width, clamped);
    }
    return measures;
}
