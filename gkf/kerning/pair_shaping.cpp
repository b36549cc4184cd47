// Shaping pairs with HarfBuzz.
#include "gkf/kerning/pair_shaping.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace {

constexpr hb_feature_t feature(hb_tag_t tag, std::uint32_t value)
{
    return hb_feature_t{tag, value, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

// Ligatures off, so that a pair such as "fi" stays two glyphs.
constexpr std::array<hb_feature_t, 3> kerned_features = {
    feature(HB_TAG('k', 'e', 'r', 'n'), 1), feature(HB_TAG('l', 'i', 'g', 'a'), 0),
    feature(HB_TAG('c', 'l', 'i', 'g'), 0)};
constexpr std::array<hb_feature_t, 3> unkerned_features = {
    feature(HB_TAG('k', 'e', 'r', 'n'), 0), feature(HB_TAG('l', 'i', 'g', 'a'), 0),
    feature(HB_TAG('c', 'l', 'i', 'g'), 0)};

// Every pair shapes as Latin, even two punctuation marks: a font's kerning
// may differ from script to script, and a text engine drawing these
// characters draws Latin text.
hb_segment_properties_t latin_properties()
{
    hb_segment_properties_t properties = HB_SEGMENT_PROPERTIES_DEFAULT;
    properties.direction = HB_DIRECTION_LTR;
    properties.script = HB_SCRIPT_LATIN;
    return properties;
}

// Where the text `first`, `second` shaped by `plan` draws its second glyph,
// from the first one's origin: the first's advance plus the second's offset.
// Sets `glyph` to the first glyph. False when shaping fails.
bool second_glyph_position(const PairShaping& shaping, hb_shape_plan_t* plan,
                           const std::array<hb_feature_t, 3>& features, int first, int second,
                           hb_position_t& position, hb_codepoint_t& glyph)
{
    hb_buffer_t* const buffer = shaping.buffer.get();
    hb_buffer_clear_contents(buffer);
    const hb_segment_properties_t properties = latin_properties();
    hb_buffer_set_segment_properties(buffer, &properties);
    hb_buffer_set_flags(buffer, static_cast<hb_buffer_flags_t>(
                                    HB_BUFFER_FLAG_BOT | HB_BUFFER_FLAG_EOT |
                                    HB_BUFFER_FLAG_PRESERVE_DEFAULT_IGNORABLES));
    const std::array<hb_codepoint_t, 2> text = {static_cast<hb_codepoint_t>(first),
                                                static_cast<hb_codepoint_t>(second)};
    hb_buffer_add_codepoints(buffer, text.data(), 2, 0, 2);
    if (!hb_shape_plan_execute(plan, shaping.font.get(), buffer, features.data(),
                               static_cast<unsigned int>(features.size()))) {
        return false;
    }
    unsigned int length = 0;
    const hb_glyph_info_t* const glyphs = hb_buffer_get_glyph_infos(buffer, &length);
    const hb_glyph_position_t* const positions = hb_buffer_get_glyph_positions(buffer, &length);
    if (length == 0) {
        return false;
    }
    position = positions[0].x_advance + (length > 1 ? positions[1].x_offset : 0);
    glyph = glyphs[0].codepoint;
    return true;
}

}  // namespace

bool load_pair_shaping(const std::string& font_path, PairShaping& shaping, std::string& error)
{
    // HarfBuzz's own file reading says nothing of why it failed.
    errno = 0;
    const std::unique_ptr<hb_blob_t, HarfBuzzBlobDeleter> blob(
        hb_blob_create_from_file_or_fail(font_path.c_str()));
    if (!blob) {
        error = errno != 0 ? std::strerror(errno) : "HarfBuzz cannot read it";
        return false;
    }
    shaping.face.reset(hb_face_create(blob.get(), 0));
    if (hb_face_get_glyph_count(shaping.face.get()) == 0) {
        error = "HarfBuzz finds no TrueType or OpenType glyphs in it, so no kerning";
        return false;
    }
    shaping.units_per_em = static_cast<int>(hb_face_get_upem(shaping.face.get()));
    shaping.font.reset(hb_font_create(shaping.face.get()));
    // Positions in font units: exact, so that rounding to pixels happens once.
    hb_font_set_scale(shaping.font.get(), shaping.units_per_em, shaping.units_per_em);

    const hb_segment_properties_t properties = latin_properties();
    shaping.kerned.reset(hb_shape_plan_create_cached(shaping.face.get(), &properties,
                                                     kerned_features.data(),
                                                     kerned_features.size(), nullptr));
    shaping.unkerned.reset(hb_shape_plan_create_cached(shaping.face.get(), &properties,
                                                       unkerned_features.data(),
                                                       unkerned_features.size(), nullptr));
    shaping.buffer.reset(hb_buffer_create());
    if (hb_buffer_allocation_successful(shaping.buffer.get()) == 0) {
        error = "out of memory";
        return false;
    }
    return true;
}

unsigned int mapped_glyph(const PairShaping& shaping, int code)
{
    hb_codepoint_t glyph = 0;
    if (hb_font_get_nominal_glyph(shaping.font.get(), static_cast<hb_codepoint_t>(code), &glyph) ==
        0) {
        return 0;
    }
    return glyph;
}

int kerning_units(const PairShaping& shaping, int first, int second)
{
    hb_position_t kerned = 0;
    hb_codepoint_t glyph = 0;
    if (!second_glyph_position(shaping, shaping.kerned.get(), kerned_features, first, second,
                               kerned, glyph)) {
        return 0;
    }
    // Nearly every pair draws its second glyph one advance of the first on,
    // and then kerning did not move it: only the other pairs need the second
    // shaping. (Kerning could only hide here by exactly undoing another change.)
    if (kerned == hb_font_get_glyph_h_advance(shaping.font.get(), glyph)) {
        return 0;
    }
    hb_position_t unkerned = 0;
    if (!second_glyph_position(shaping, shaping.unkerned.get(), unkerned_features, first, second,
                               unkerned, glyph)) {
        return 0;
    }
    return kerned - unkerned;
}
