// gkf render: a text drawn from a font file alone, as an image.
#include "gkf/commands/command_functions.h"
#include "gkf/commands/command_output.h"
#include "gkf/commands/kerning_option.h"
#include "gkf/images/png_file.h"
#include "gkf/text/lenient_utf8.h"
#include "gkf/text/text_layout.h"

#include <algorithm>
#include <cstdint>

namespace {

// Beyond these the text is refused rather than drawn into an image few
// programs could open.
constexpr int largest_side = 65535;
constexpr std::int64_t largest_area = std::int64_t{1} << 26;

}  // namespace

int run_render(const CommandRequest& request)
{
    const glyphkiln::FontFileContents& font = request.font;
    const std::vector<std::string>& operands = request.arguments.operands;
    std::string error;
    std::vector<KerningPair> kerning;
    if (!requested_kerning(request, kerning, error)) {
        return file_error(error);
    }
    const TextLayout layout = lay_out_text(font, text_codes(operands[1]), kerning);
    // A PNG image cannot be empty: a text with nothing to draw gives one black column.
    const std::int64_t width = std::max<std::int64_t>(layout.width, 1);
    const int height = std::max(layout.height, 1);
    if (width > largest_side || height > largest_side || width * height > largest_area) {
        return usage_error("render: the text would make an image of " + std::to_string(width) +
                           " x " + std::to_string(height) + " pixels, too large");
    }
    const int image_width = static_cast<int>(width);
    if (!write_png(operands[2], image_width, height,
                   draw_text(font, layout, image_width, height).data(), PngPixels::grey,
                   files_read(request), error)) {
        return file_error(error);
    }
    return exit_success;
}
