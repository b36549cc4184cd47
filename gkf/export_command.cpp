// gkf export: a font file as a BMFont descriptor and its page image.
#include "gkf/arguments.h"
#include "gkf/bmfont_descriptor.h"
#include "gkf/commands.h"
#include "gkf/png_file.h"
#include "gkf/text_codes.h"
#include "gkf/tool_messages.h"

#include "files/output_batch.h"
#include "files/path_names.h"

int run_export(const std::vector<std::string>& arguments)
{
    CommandArguments split;
    int status = exit_success;
    if (!prepare_command("export", arguments, {"--json"}, split, status)) {
        return status;
    }
    if (split.operands.size() != 2) {
        return usage_error("export takes a file and a descriptor: gkf export [--json] FILE.gkf OUT.fnt");
    }
    const std::string& font_path = split.operands[0];
    const std::string& descriptor_path = split.operands[1];
    // The page goes beside the descriptor, under its name, and the descriptor
    // names it relative to itself.
    const std::string page_path = path_without_extension(descriptor_path) + ".png";
    const std::string page_file = last_path_component(page_path);
    if (page_path == descriptor_path) {
        return usage_error("export: the descriptor cannot be named like its page, " + page_path);
    }
    // The page's name is refused rather than changed: engines open the file
    // the descriptor names, so it must be the page's name exactly. The face
    // only labels the font, and loses the bytes a name cannot hold.
    const bool json = has_option(split, "--json");
    if (!is_bmfont_name(page_file)) {
        return usage_error("export: the page name " + page_file +
                           " cannot hold double quotes, '=' or control characters");
    }
    if (json && !is_utf8(page_file)) {
        return usage_error("export: the page name " + page_file +
                           " is not UTF-8, so JSON cannot name it exactly");
    }

    glyphkiln::FontFileContents font;
    if (!load_font_file(font_path, font)) {
        return exit_file_error;
    }
    const BmfontDescriptor descriptor =
        bmfont_descriptor(font, path_without_extension(last_path_component(font_path)), page_file);
    const std::string text = json ? bmfont_json(descriptor) : bmfont_text(descriptor);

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
