// glyphkiln: converts a TrueType font into a bitmap font. One invocation runs
// the whole conversion: settings, font, atlas, then the output stages.
#include "app/image_stage.h"
#include "app/output_name.h"
#include "app/pixel_size.h"
#include "atlas/atlas.h"
#include "atlas/font_safety.h"
#include "atlas/grid.h"
#include "atlas/libraries.h"
#include "cli/command_line.h"
#include "cli/console.h"
#include "fontfile/font_file_writer.h"

#include <string>

namespace {

int font_style_bits(const RunSettings& settings)
{
    int style = TTF_STYLE_NORMAL;
    if (settings.bold) {
        style |= TTF_STYLE_BOLD;
    }
    if (settings.italic) {
        style |= TTF_STYLE_ITALIC;
    }
    if (settings.underline) {
        style |= TTF_STYLE_UNDERLINE;
    }
    return style;
}

}  // namespace

int main(int argc, char** argv)
{
    RunSettings settings;
    if (!parse_command_line(argc, argv, settings)) {
        return 1;
    }

    // Declared so that they end in the order SDL, font, SDL_ttf, on every path:
    // the font is opened after SDL starts but must outlive it.
    const TtfLibrary ttf;
    FontHandle font;
    const SdlLibrary sdl;

    font.reset(TTF_OpenFont(settings.font_file.c_str(), pixel_size_for_points(settings.point_size)));
    // A font SDL_ttf could open but not render safely counts as unreadable.
    if (!font || !font_can_be_rendered(font.get())) {
        print_line("Error loading font");
        return 1;
    }
    // Set even when no style is asked for, before anything is measured or rendered.
    TTF_SetFontStyle(font.get(), font_style_bits(settings));

    const SurfaceHandle atlas =
        render_atlas(font.get(), settings.texture_size, settings.solid, settings.ext_charset);
    if (!atlas) {
        return 1;
    }

    const std::string base_name = output_base_name(settings.font_file);
    const std::string font_file_path = base_name + ".gkf";
    const std::string image_path = base_name + ".bmp";
    bool outputs_written = true;

    // The font file is written before the grid is drawn, so it never holds the
    // grid. Neither output replaces the font itself (a font named font.gkf,
    // or a link to it): that would destroy the input.
    bool metrics_clamped = false;
    if (!write_font_file(atlas.get(), font.get(), settings.point_size, font_file_path,
                         settings.font_file, settings.ext_charset, metrics_clamped)) {
        print_line("Error saving .gkf file");
        outputs_written = false;
    } else if (metrics_clamped) {
        print_line("Warning: some metrics exceed 255 pixels and were clamped");
    }

    if (settings.grid) {
        draw_grid(atlas.get());
    }

    if (settings.bmp && !save_atlas_image(atlas.get(), image_path, settings.font_file)) {
        print_line("Error saving .bmp file");
        outputs_written = false;
    }

    return outputs_written ? 0 : 1;
}
