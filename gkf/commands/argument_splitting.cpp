// Command argument splitting.
#include "gkf/commands/argument_splitting.h"

#include "gkf/commands/command_output.h"

#include <algorithm>

bool split_arguments(const std::vector<std::string>& arguments,
                     const std::vector<std::string>& allowed, CommandArguments& split,
                     std::string& error)
{
    bool options_end = false;
    for (const std::string& argument : arguments) {
        if (options_end || argument.size() < 2 || argument.compare(0, 2, "--") != 0) {
            split.operands.push_back(argument);
        } else if (argument == "--") {
            options_end = true;
        } else if (argument == "--help") {
            split.help = true;
        } else if (argument == "--version") {
            split.version = true;
        } else if (std::find(allowed.begin(), allowed.end(), argument) != allowed.end()) {
            split.options.push_back(argument);
        } else {
            error = "unknown option '" + argument + "'";
            return false;
        }
    }
    return true;
}

bool has_option(const CommandArguments& split, const std::string& option)
{
    return std::find(split.options.begin(), split.options.end(), option) != split.options.end();
}

bool prepare_command(const std::string& name, const std::vector<std::string>& arguments,
                     const std::vector<std::string>& allowed, CommandArguments& split, int& status)
{
    std::string error;
    if (!split_arguments(arguments, allowed, split, error)) {
        status = usage_error(name + ": " + error);
        return false;
    }
    if (split.help || split.version) {
        print_out(split.help ? gkf_usage_text : gkf_version_text);
        status = exit_success;
        return false;
    }
    return true;
}
