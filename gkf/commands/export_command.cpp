// gkf export: a font file as a BMFont descriptor and its page image.
#include "gkf/commands/argument_splitting.h"
#include "gkf/commands/command_functions.h"
#include "gkf/commands/command_output.h"
#include "gkf/export/bmfont_descriptor.h"
#include "gkf/file_writing.h"
#include "gkf/images/png_file.h"
#include "gkf/text/lenient_utf8.h"

#include "files/path_names.h"

namespace {

// The page goes beside the descriptor, under its name, and the descriptor
// names it relative to itself.
std::string page_path_of(const std::string& descriptor_path)
{
    return path_without_extension(descriptor_path) + ".png";
}

}  // namespace

bool export_command_line_usable(const CommandArguments& arguments, std::string& error)
{
    const std::string& descriptor_path = arguments.operands[1];
    const std::string page_path = page_path_of(descriptor_path);
    const std::string page_file = last_path_component(page_path);
    if (page_path == descriptor_path) {
        error = "the descriptor cannot be named like its page, " + page_path;
        return false;
    }
    // The page's name is refused rather than changed: engines open the file
    // the descriptor names, so it must be the page's name exactly. The face
    // only labels the font, and loses the bytes a name cannot hold.
    if (!is_bmfont_name(page_file)) {
        error = "the page name " + page_file + " cannot hold double quotes, '=' or control characters";
        return false;
    }
    if (has_option(arguments, "--json") && !is_utf8(page_file)) {
        error = "the page name " + page_file + " is not UTF-8, so JSON cannot name it exactly";
        return false;
    }
    return true;
}

int run_export(const CommandRequest& request)
{
    const glyphkiln::FontFileContents& font = request.font;
    const std::string& font_path = request.arguments.operands[0];
    const std::string& descriptor_path = request.arguments.operands[1];
    const std::string page_path = page_path_of(descriptor_path);
    const BmfontDescriptor descriptor = bmfont_descriptor(
        font, path_without_extension(last_path_component(font_path)), last_path_component(page_path));
    const std::string text =
        has_option(request.arguments, "--json") ? bmfont_json(descriptor) : bmfont_text(descriptor);

    EncodedPng page;
    std::string error;
    if (!encode_png(font.texture_size, font.texture_height, font.pixels.data(),
                    PngPixels::white_with_alpha, page, error)) {
        return file_error(error);
    }
    // A page without its descriptor is no export: both are replaced, or neither.
    if (!write_output_files({{page_path, page.bytes.get(), page.size},
                             {descriptor_path, text.data(), text.size()}},
                            font_path, error)) {
        return file_error(error);
    }
    return exit_success;
}
