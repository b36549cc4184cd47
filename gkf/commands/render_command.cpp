// gkf render: a text drawn from a font file alone, as an image.
#include "gkf/commands/command_functions.h"
#include "gkf/commands/command_output.h"
#include "gkf/images/png_file.h"
#include "gkf/text/lenient_utf8.h"
#include "gkf/text/text_layout.h"

#include <algorithm>

namespace {

// Beyond these the text is refused rather than drawn into an image few
// programs could open.
constexpr int largest_side = 65535;
constexpr long long largest_area = 1LL << 26;

}  // namespace

int run_render(const CommandRequest& request)
{
    const glyphkiln::FontFileContents& font = request.font;
    const std::vector<std::string>& operands = request.arguments.operands;
    const TextLayout layout = lay_out_text(font, text_codes(operands[1]));
    // A PNG image cannot be empty: a text with nothing to draw gives one black column.
    const int width = std::max(layout.width, 1);
    const int height = std::max(layout.height, 1);
    if (width > largest_side || height > largest_side ||
        static_cast<long long>(width) * height > largest_area) {
        return usage_error("render: the text would make an image of " + std::to_string(width) +
                           " x " + std::to_string(height) + " pixels, too large");
    }
    std::string error;
    if (!write_png(operands[2], width, height, draw_text(font, layout, width, height).data(),
                   PngPixels::grey, operands[0], error)) {
        return file_error(error);
    }
    return exit_success;
}
