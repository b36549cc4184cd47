// The rows of the gkf commands.
#include "gkf/commands/command_table.h"

#include <algorithm>

namespace {

// A nullptr value name means the option takes no value. The '\n' breaks are kept as printed in the
// help's Options list.
const CommandOption fit_option{"--fit", nullptr, "boxes larger than their cells fail the file"};
const CommandOption json_option{"--json", nullptr, "write JSON; for export, the same as\n"
                                                     "--format json"};
const CommandOption format_option{"--format", "FORMAT",
                                  "the descriptor's variant: text (the default),\n"
                                  "xml, binary or json"};
// This one object is copied into both render's and export's rows. The help matches options by
// text, so it lists them once, as "for render and export: ...".
const CommandOption kerning_option{"--kerning", "FONT",
                                   "kern pairs of characters as FONT,\n"
                                   "the font the file was made from, kerns them"};

}  // namespace

const std::vector<CommandRow>& command_table()
{
    // Built once, on the first call, and kept for the whole run, so find_command can hand out
    // pointers into it. check alone has reads_font_file false: it reads each of its 1 or more
    // files itself, so an unreadable file becomes a verdict. Only export has a command-line
    // judgement.
    static const std::vector<CommandRow> rows{
        {"check", {fit_option}, 1, any_number_of_operands, "needs at least one file",
         "[--fit] FILE.gkf...",
         "validate each file, one line per file; with\n"
         "--fit, also fail a file whose glyph boxes do\n"
         "not all fit their cells",
         false, nullptr, run_check},
        {"info", {json_option}, 1, 1, "takes one file", "[--json] FILE.gkf",
         "the header, metrics, how the glyph boxes fit\n"
         "their cells, and the width table; with --json\n"
         "also each character's texture rectangle and\n"
         "advance, as JSON",
         true, nullptr, run_info},
        {"texture", {}, 2, 2, "takes two files", "FILE.gkf OUT.png",
         "the decoded texture as a greyscale image", true, nullptr, run_texture},
        {"render", {kerning_option}, 3, 3, "takes a file, a text and an image",
         "[--kerning FONT] FILE.gkf TEXT OUT.png",
         "TEXT drawn with the font alone; a newline in\n"
         "TEXT starts a new line, characters outside\n"
         "the font's set are skipped; with --kerning,\n"
         "pairs kerned as the source font FONT does",
         true, nullptr, run_render},
        {"export", {format_option, json_option, kerning_option}, 2, 2,
         "takes a file and a descriptor", "[--format FORMAT] [--kerning FONT] FILE.gkf OUT",
         "a BMFont descriptor at OUT, in the variant\n"
         "FORMAT, and its page image beside it: OUT\n"
         "with the extension .png; with --kerning, the\n"
         "kerning pairs of the source font FONT",
         true, export_command_line_usable, run_export},
    };
    return rows;
}

const CommandRow* find_command(const std::string& name)
{
    // The search is linear and case-sensitive, an exact match on the row's name, so "Check" is
    // unknown.
    const std::vector<CommandRow>& rows = command_table();
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [&name](const CommandRow& row) { return name == row.name; });
    // The pointer stays valid for the whole run because the vector is a static local.
    return found == rows.end() ? nullptr : &*found;
}
