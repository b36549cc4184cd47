// gkf check: validating any number of font files, one verdict per line.
#include "gkf/arguments.h"
#include "gkf/commands.h"
#include "gkf/tool_messages.h"

// No command options are allowed. Each operand is read in full; a failing file does not stop the
// rest, and once any file fails the status stays exit_file_error, so three files with one bad give
// three lines and that status.
int run_check(const std::vector<std::string>& arguments)
{
    CommandArguments split;
    int status = exit_success;
    if (!prepare_command("check", arguments, {}, split, status)) {
        return status;
    }
    if (split.operands.empty()) {
        return usage_error("check needs at least one file: gkf check FILE.gkf...");
    }
    for (const std::string& path : split.operands) {
        glyphkiln::FontFileContents font;
        std::string problem;
        if (glyphkiln::read_font_file(path, font, problem)) {
            print_out(path + ": ok\n");
        } else {
            // The problem text gets its newline appended in place before the line is printed.
            print_out(path + ": " + problem.append("\n"));
            status = exit_file_error;
        }
    }
    return status;
}
