// gkf check: validating any number of font files, one verdict per line; with
// --fit, a valid file whose glyph boxes do not all fit their cells fails too.
#include "gkf/commands/argument_splitting.h"
#include "gkf/commands/cell_fit.h"
#include "gkf/commands/command_functions.h"
#include "gkf/commands/command_output.h"

namespace {

// Whether a valid file passes, with its verdict: "ok", or with `require_fit`
// for boxes that do not all fit, their sizes and the texture that would hold them.
bool passes(const glyphkiln::FontFileContents& font, bool require_fit, std::string& verdict)
{
    const CellFit fit = require_fit ? cell_fit(font) : CellFit{};
    if (!require_fit || fit.fits) {
        verdict = "ok";
        return true;
    }
    verdict = "boxes up to " + std::to_string(fit.box_width) + " x " +
              std::to_string(fit.box_height) + " pixels do not fit cells of " +
              std::to_string(fit.cell_size) + "; " + smallest_texture_text(fit);
    return false;
}

}  // namespace

int run_check(const CommandRequest& request)
{
    const bool require_fit = has_option(request.arguments, "--fit");
    int status = exit_success;
    for (const std::string& path : request.arguments.operands) {
        glyphkiln::FontFileContents font;
        std::string verdict;
        if (!glyphkiln::read_font_file(path, font, verdict) || !passes(font, require_fit, verdict)) {
            status = exit_file_error;
        }
        print_out(path + ": " + verdict.append("\n"));
    }
    return status;
}
