// gkf texture: the decoded texture of a font file as an image.
#include "gkf/commands/argument_splitting.h"
#include "gkf/commands/command_functions.h"
#include "gkf/commands/command_output.h"
#include "gkf/images/png_file.h"

int run_texture(const std::vector<std::string>& arguments)
{
    CommandArguments split;
    int status = exit_success;
    if (!prepare_command("texture", arguments, {}, split, status)) {
        return status;
    }
    if (split.operands.size() != 2) {
        return usage_error("texture takes two files: gkf texture FILE.gkf OUT.png");
    }
    glyphkiln::FontFileContents font;
    if (!load_font_file(split.operands[0], font)) {
        return exit_file_error;
    }
    std::string error;
    if (!write_png(split.operands[1], font.texture_size, font.texture_height, font.pixels.data(),
                   PngPixels::grey, split.operands[0], error)) {
        return file_error(error);
    }
    return exit_success;
}
