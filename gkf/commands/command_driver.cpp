// The preamble every gkf command shares, run from its row.
#include "gkf/commands/command_driver.h"

#include "gkf/commands/command_output.h"
#include "gkf/commands/help_text.h"

#include <cstddef>

namespace {

// Serves both a leading --help or --version and the same options given after a command's name. The
// help always lists every row of the table, never just the one command.
int print_help_or_version(bool help)
{
    print_out(help ? gkf_help_text(command_table()) : gkf_version_text);
    return exit_success;
}

}  // namespace

int run_command_row(const CommandRow& row, const std::vector<std::string>& arguments)
{
    const std::string name = row.name;
    CommandRequest request;
    CommandArguments& split = request.arguments;
    std::string error;
    // Every usage error starts with the command's name, e.g. "check: <error>", so the user sees
    // which command's options were wrong.
    if (!split_arguments(arguments, row.options, split, error)) {
        return usage_error(name + ": " + error);
    }
    // --help is tested first, so a line with both --help and --version prints only the help.
    if (split.help || split.version) {
        return print_help_or_version(split.help);
    }
    const std::size_t count = split.operands.size();
    // most_operands may be any_number_of_operands (INT_MAX), which converts to size_t without
    // loss, so check with 7 files passes this test.
    if (count < static_cast<std::size_t>(row.least_operands) ||
        count > static_cast<std::size_t>(row.most_operands)) {
        return usage_error(name + " " + row.operand_count_words + ": gkf " + name + " " + row.usage);
    }
    // This judgement runs before any file is read, so an unusable export line ends with status 2
    // and leaves the font file untouched.
    if (row.command_line_usable != nullptr && !row.command_line_usable(split, error)) {
        return usage_error(name + ": " + error);
    }
    if (row.reads_font_file) {
        // front() needs a first operand, which a row with reads_font_file guarantees by having
        // least_operands of at least 1, checked just above.
        const std::string& path = split.operands.front();
        if (!glyphkiln::read_font_file(path, request.font, error)) {
            return file_error(path + ": " + error);
        }
    }
    return row.work(request);
}

int run_gkf(const std::vector<std::string>& arguments)
{
    if (arguments.empty()) {
        return usage_error("no command given");
    }
    const std::string& name = arguments.front();
    // Only the first argument is compared here. "gkf --fit check" reaches find_command and is
    // reported as unknown command '--fit'.
    if (name == "--help" || name == "--version") {
        return print_help_or_version(name == "--help");
    }
    const CommandRow* row = find_command(name);
    if (row == nullptr) {
        return usage_error("unknown command '" + name + "'");
    }
    // The command's name is dropped, so the row's operands start at argv[2].
    return run_command_row(*row, std::vector<std::string>(arguments.begin() + 1, arguments.end()));
}
