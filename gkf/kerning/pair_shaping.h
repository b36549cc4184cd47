// Two-character texts shaped with HarfBuzz, to find the kerning between the
// two characters.
#pragma once

#include <hb.h>

#include <memory>
#include <string>

struct HarfBuzzBlobDeleter {
    void operator()(hb_blob_t* blob) const { hb_blob_destroy(blob); }
};
struct HarfBuzzFaceDeleter {
    void operator()(hb_face_t* face) const { hb_face_destroy(face); }
};
struct HarfBuzzFontDeleter {
    void operator()(hb_font_t* font) const { hb_font_destroy(font); }
};
struct HarfBuzzPlanDeleter {
    void operator()(hb_shape_plan_t* plan) const { hb_shape_plan_destroy(plan); }
};
struct HarfBuzzBufferDeleter {
    void operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }
};

// A font ready for shaping pairs, and what shaping them reuses.
struct PairShaping {
    std::unique_ptr<hb_face_t, HarfBuzzFaceDeleter> face;
    std::unique_ptr<hb_font_t, HarfBuzzFontDeleter> font;  // scaled to font units
    std::unique_ptr<hb_shape_plan_t, HarfBuzzPlanDeleter> kerned;    // kern on, ligatures off
    std::unique_ptr<hb_shape_plan_t, HarfBuzzPlanDeleter> unkerned;  // kern and ligatures off
    std::unique_ptr<hb_buffer_t, HarfBuzzBufferDeleter> buffer;
    int units_per_em = 0;
};

// Loads face 0 of the font file at `font_path` (the face SDL_ttf opens) for
// shaping pairs of Latin text, left to right, in the font's default language.
// Returns false with `error` saying why when the file cannot be read or
// HarfBuzz finds no glyphs in it (a font FreeType reads that is neither
// TrueType nor OpenType, such as a bitmap font), or it cannot allocate.
bool load_pair_shaping(const std::string& font_path, PairShaping& shaping, std::string& error);

// The glyph the font maps the Unicode character `code` to, or 0 when it maps
// none.
unsigned int mapped_glyph(const PairShaping& shaping, int code);

// The kerning, in font units, between the Unicode characters `first` and
// `second` (both mapped): how far shaping the text of the two, with the
// `kern` feature on and ligatures off, moves the second glyph from where the
// same shaping with kerning off draws it, measured from the first glyph's
// origin (the first's advance plus the second's offset). For GPOS pair
// kerning (glyph pairs and class pairs) that is the change to the first's
// advance; a font without GPOS kerning has its `kern` table applied, which
// HarfBuzz shares between both glyphs' advances, moving the second glyph
// back by its share, so the sum counts it whole. Default ignorable characters
// (the soft hyphen) keep their glyphs, as glyphkiln draws them.
//
// Honest limits: device tables, which tune a kerning for single sizes, are
// not applied (no size is set), and a font's variations stay at their
// defaults. Returns 0 when shaping fails.
int kerning_units(const PairShaping& shaping, int first, int second);
