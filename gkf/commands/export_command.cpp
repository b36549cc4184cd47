// gkf export: a font file as a BMFont descriptor, in one of its variants, and
// its page image.
#include "gkf/commands/argument_splitting.h"
#include "gkf/commands/command_functions.h"
#include "gkf/commands/command_output.h"
#include "gkf/commands/kerning_option.h"
#include "gkf/export/bmfont_descriptor.h"
#include "gkf/export/bmfont_formats.h"
#include "gkf/images/png_file.h"

#include "files/output_batch.h"
#include "files/path_names.h"

namespace {

// The page goes beside the descriptor, under its name, and the descriptor
// names it relative to itself.
std::string page_path_of(const std::string& descriptor_path)
{
    return path_without_extension(descriptor_path) + ".png";
}

// The variant the command line asks for: --format's value, text when it is
// not given. --json, the older way to ask for JSON, is the same as --format
// json, and may not stand beside another --format.
bool chosen_format(const CommandArguments& arguments, BmfontFormat& format, std::string& error)
{
    std::string name = "text";
    const bool named = option_value(arguments, "--format", name);
    if (!bmfont_format_named(name, format)) {
        error = "unknown format '" + name + "'; the formats are " + bmfont_format_names;
        return false;
    }
    if (has_option(arguments, "--json")) {
        if (named && format != BmfontFormat::json) {
            error = "--json asks for the format json, --format for " + name;
            return false;
        }
        format = BmfontFormat::json;
    }
    return true;
}

}  // namespace

bool export_command_line_usable(const CommandArguments& arguments, std::string& error)
{
    BmfontFormat format = BmfontFormat::text;
    if (!chosen_format(arguments, format, error)) {
        return false;
    }
    const std::string& descriptor_path = arguments.operands[1];
    const std::string page_path = page_path_of(descriptor_path);
    if (page_path == descriptor_path) {
        error = "the descriptor cannot be named like its page, " + page_path;
        return false;
    }
    // The page's name is refused rather than changed: engines open the file
    // the descriptor names, so it must be the page's name exactly. The face
    // only labels the font, and loses what its variant cannot hold.
    error = bmfont_page_name_problem(format, last_path_component(page_path));
    return error.empty();
}

int run_export(const CommandRequest& request)
{
    BmfontFormat format = BmfontFormat::text;
    std::string error;
    // The command line was judged usable before the file was read.
    static_cast<void>(chosen_format(request.arguments, format, error));
    const glyphkiln::FontFileContents& font = request.font;
    const std::string& font_path = request.arguments.operands[0];
    const std::string& descriptor_path = request.arguments.operands[1];
    const std::string page_path = page_path_of(descriptor_path);
    std::vector<KerningPair> kerning;
    if (!requested_kerning(request, kerning, error)) {
        return file_error(error);
    }
    const BmfontDescriptor descriptor =
        bmfont_descriptor(font, path_without_extension(last_path_component(font_path)),
                          last_path_component(page_path), kerning);
    const std::string document = bmfont_document(format, descriptor);

    EncodedPng page;
    if (!encode_png(font.texture_size, font.texture_height, font.pixels.data(),
                    PngPixels::white_with_alpha, page, error)) {
        return file_error(error);
    }
    // A page without its descriptor is no export: both are replaced, or neither.
    if (!write_output_files({{page_path, page.bytes.get(), page.size},
                             {descriptor_path, document.data(), document.size()}},
                            files_read(request), error)) {
        return file_error(error);
    }
    return exit_success;
}
