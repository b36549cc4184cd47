// The font file writer.
#include "fontfile/font_file_writer.h"

#include "fontfile/font_file_format.h"
#include "files/output_file.h"
#include "fontfile/pixel_reader.h"
#include "fontfile/rle.h"
#include "fontfile/stored_measures.h"

#include <memory>
#include <new>

namespace {

// The three header fields not taken from `measures` are narrowed to a byte with a plain cast, so
// any bits above the low eight are dropped; the four metrics arrive already clamped by
// stored_measures.
FontFileHeader font_header(const StoredMeasures& measures, std::int32_t point_size,
                           CharacterSet set, int style)
{
    FontFileHeader header;
    header.character_set = static_cast<std::uint8_t>(set);
    header.point_size = static_cast<std::uint8_t>(point_size);
    header.style = static_cast<std::uint8_t>(style);
    header.height = measures.height;
    header.ascent = measures.ascent;
    header.descent = measures.descent;
    header.line_skip = measures.line_skip;
    return header;
}

}  // namespace

bool write_font_file(const SDL_Surface* atlas, TTF_Font* font, std::int32_t point_size,
                     const std::string& path, const std::string& input_path, bool ext_charset,
                     bool& metrics_clamped)
{
    const CharacterSet set = character_set_for(ext_charset);
    // Reset before stored_measures, which only ever sets the flag, so it reports the clamping of
    // this call alone.
    metrics_clamped = false;

    // The style first, then the metrics and widths: the order the header holds them in.
    const int style = TTF_GetFontStyle(font);
    const StoredMeasures measures = stored_measures(font, set, metrics_clamped);
    const FontFileHeader header = font_header(measures, point_size, set, style);

    // Measuring needs only the font, so it is done before the open; a refused open then returns
    // before any buffer is allocated.
    OutputFile file;
    if (!file.open(path, {input_path})) {
        return false;
    }

    const int texture_size = atlas->w;
    const std::size_t pixels = pixel_count(set, texture_size);
    // The nothrow form gives null instead of throwing when memory runs out, and the check below
    // turns that into a false return.
    const std::unique_ptr<std::uint8_t[]> plane(new (std::nothrow) std::uint8_t[pixels]);
    // Twice the plane's size, the most rle_encode can write: one two-byte pair for every input
    // byte.
    const std::unique_ptr<std::uint8_t[]> runs(new (std::nothrow) std::uint8_t[2 * pixels]);
    if (!plane || !runs) {
        return false;
    }
    read_pixel_plane(atlas, atlas_height(set, texture_size), plane.get());
    const std::int32_t run_bytes =
        rle_encode(runs.get(), plane.get(), static_cast<std::int32_t>(pixels));

    // The prefix is built only after encoding, since it carries `run_bytes`; the runs are written
    // straight after it.
    const FontFilePrefix prefix =
        encode_font_file_prefix(header, set, measures.widths.data(), static_cast<std::uint32_t>(texture_size),
                                static_cast<std::uint32_t>(run_bytes));
    file.write(prefix.bytes.data(), prefix.size);
    file.write(runs.get(), static_cast<std::size_t>(run_bytes));
    // The result is finish's alone; neither write's return value is examined here.
    return file.finish();
}
