// Fonts with crafted vertical metrics, made at test time from a real font
// by patching its bytes (no modified font is kept in the repository).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The bytes of the TrueType font at `font_path` with the ascender and
// descender of its hhea table (the metrics FreeType and so SDL_ttf take the
// font's ascent, descent and height from) set to the given values, in font
// units, and, unless `units_per_em` is 0, its head table's units per em (the
// font's scale: fewer units per em make every glyph larger). The tables'
// checksums are left as they were: FreeType does not check them. Returns an
// empty vector when the font lacks either table.
std::vector<std::uint8_t> font_with_vertical_metrics(const std::string& font_path,
                                                     std::int16_t ascender,
                                                     std::int16_t descender,
                                                     std::uint16_t units_per_em = 0);
