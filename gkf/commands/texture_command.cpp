// gkf texture: the decoded texture of a font file as an image.
#include "gkf/commands/command_functions.h"
#include "gkf/commands/command_output.h"
#include "gkf/images/png_file.h"

int run_texture(const CommandRequest& request)
{
    const glyphkiln::FontFileContents& font = request.font;
    const std::vector<std::string>& operands = request.arguments.operands;
    std::string error;
    if (!write_png(operands[1], font.texture_size, font.texture_height, font.pixels.data(),
                   PngPixels::grey, {operands[0]}, error)) {
        return file_error(error);
    }
    return exit_success;
}
