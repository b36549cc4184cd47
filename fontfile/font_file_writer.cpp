// The font file writer.
#include "fontfile/font_file_writer.h"

#include "atlas/character_measure.h"
#include "fontfile/font_file_format.h"
#include "files/output_file.h"
#include "fontfile/pixel_reader.h"
#include "fontfile/rle.h"

#include <array>
#include <memory>
#include <new>

namespace {

FontFileHeader read_font_header(TTF_Font* font, std::int32_t point_size, CharacterSet set,
                                bool& clamped)
{
    FontFileHeader header;
    header.character_set = static_cast<std::uint8_t>(set);
    header.point_size = static_cast<std::uint8_t>(point_size);
    header.style = static_cast<std::uint8_t>(TTF_GetFontStyle(font));
    header.height = metric_byte(TTF_FontHeight(font), clamped);
    header.ascent = metric_byte(TTF_FontAscent(font), clamped);
    header.descent = descent_byte(TTF_FontDescent(font), clamped);
    header.line_skip = metric_byte(TTF_FontLineSkip(font), clamped);
    return header;
}

}  // namespace

bool write_font_file(const SDL_Surface* atlas, TTF_Font* font, std::int32_t point_size,
                     const std::string& path, const std::string& input_path, bool ext_charset,
                     bool& metrics_clamped)
{
    const CharacterSet set = character_set_for(ext_charset);
    metrics_clamped = false;

    const FontFileHeader header = read_font_header(font, point_size, set, metrics_clamped);
    std::array<std::uint8_t, character_count(CharacterSet::extended)> widths{};
    for (int code = first_character_code; code <= last_character_code(set); ++code) {
        widths[static_cast<std::size_t>(code - first_character_code)] =
            metric_byte(measure_character(font, code).width, metrics_clamped);
    }

    OutputFile file;
    if (!file.open(path, input_path)) {
        return false;
    }

    const int texture_size = atlas->w;
    const std::size_t pixels = pixel_count(set, texture_size);
    const std::unique_ptr<std::uint8_t[]> plane(new (std::nothrow) std::uint8_t[pixels]);
    const std::unique_ptr<std::uint8_t[]> runs(new (std::nothrow) std::uint8_t[2 * pixels]);
    if (!plane || !runs) {
        return false;
    }
    read_pixel_plane(atlas, atlas_height(set, texture_size), plane.get());
    const std::int32_t run_bytes =
        rle_encode(runs.get(), plane.get(), static_cast<std::int32_t>(pixels));

    const FontFilePrefix prefix =
        encode_font_file_prefix(header, set, widths.data(), static_cast<std::uint32_t>(texture_size),
                                static_cast<std::uint32_t>(run_bytes));
    file.write(prefix.bytes.data(), prefix.size);
    file.write(runs.get(), static_cast<std::size_t>(run_bytes));
    return file.finish();
}
