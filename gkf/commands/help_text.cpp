// The help text, built from the command table, and the version text.
#include "gkf/commands/help_text.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

namespace {

const char* const help_head =
    "Usage: gkf COMMAND [ARGUMENTS]\n"
    "Check, inspect, view and render the .gkf bitmap fonts that glyphkiln writes.\n";

const char* const help_tail =
    "Exit status: 0 on success; 1 when a file cannot be read, is not a valid\n"
    ".gkf file (for check --fit, or its boxes do not all fit) or cannot be\n"
    "written; 2 when the command line is wrong.\n"
    "\n"
    "Every message is described in gkf(1), the .gkf layout in gkf(5).\n";

const CommandOption help_option{"--help", nullptr, "show this help and exit"};
const CommandOption version_option{"--version", nullptr, "show the version and licence and exit"};

// Every entry of the two lists starts two spaces in.
constexpr std::size_t list_indent = 2;
// Where a command's help lines start, counted from 0: after the indent, up to
// 32 characters of name and usage, and two spaces.
constexpr std::size_t command_help_column = 36;
constexpr std::size_t space_before_help = 2;

// `help` split at its newlines.
std::vector<std::string> lines_of(const std::string& help)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t end = help.find('\n');
    while (end != std::string::npos) {
        lines.push_back(help.substr(start, end - start));
        start = end + 1;
        end = help.find('\n', start);
    }
    lines.push_back(help.substr(start));
    return lines;
}

// A list entry: `label`, then the lines of `help` starting at `column`, the
// first beside `label` when `label` leaves two spaces before the column,
// otherwise on the line below it.
std::string list_entry(const std::string& label, const std::string& help, std::size_t column)
{
    std::string entry = std::string(list_indent, ' ') + label;
    std::size_t line_length = entry.size();
    if (line_length + space_before_help > column) {
        entry += "\n";
        line_length = 0;
    }
    for (const std::string& line : lines_of(help)) {
        entry += std::string(column - line_length, ' ') + line + "\n";
        line_length = 0;
    }
    return entry;
}

// One option of the help's list and the commands that take it.
struct ListedOption {
    CommandOption option;
    std::vector<std::string> commands;
};

bool same_option(const CommandOption& one, const CommandOption& other)
{
    const auto same_text = [](const char* first, const char* second) {
        return first == second ||
               (first != nullptr && second != nullptr && std::strcmp(first, second) == 0);
    };
    return same_text(one.name, other.name) && same_text(one.value_name, other.value_name) &&
           same_text(one.help, other.help);
}

std::string option_label(const CommandOption& option)
{
    return option.value_name == nullptr ? option.name
                                        : std::string(option.name) + " " + option.value_name;
}

// "info", "info and export", "check, info and export".
std::string joined_names(const std::vector<std::string>& names)
{
    std::string text;
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (index > 0) {
            text += index + 1 == names.size() ? " and " : ", ";
        }
        text += names[index];
    }
    return text;
}

std::string commands_list(const std::vector<CommandRow>& rows)
{
    std::string text = "Commands:\n";
    for (const CommandRow& row : rows) {
        text += list_entry(std::string(row.name) + " " + row.usage, row.help, command_help_column);
    }
    return text;
}

std::string options_list(const std::vector<CommandRow>& rows)
{
    std::vector<ListedOption> listed;
    for (const CommandRow& row : rows) {
        for (const CommandOption& option : row.options) {
            const auto found = std::find_if(listed.begin(), listed.end(), [&option](const ListedOption& entry) {
                return same_option(entry.option, option);
            });
            if (found == listed.end()) {
                listed.push_back(ListedOption{option, {row.name}});
            } else {
                found->commands.emplace_back(row.name);
            }
        }
    }
    listed.push_back(ListedOption{help_option, {}});
    listed.push_back(ListedOption{version_option, {}});

    std::size_t widest_label = 0;
    for (const ListedOption& entry : listed) {
        widest_label = std::max(widest_label, option_label(entry.option).size());
    }
    const std::size_t column = list_indent + widest_label + space_before_help;
    std::string text = "Options:\n";
    for (const ListedOption& entry : listed) {
        const std::string for_commands =
            entry.commands.empty() ? "" : "for " + joined_names(entry.commands) + ": ";
        text += list_entry(option_label(entry.option), for_commands + entry.option.help, column);
    }
    return text;
}

}  // namespace

std::string gkf_help_text(const std::vector<CommandRow>& rows)
{
    return help_head + ("\n" + commands_list(rows)) + "\n" + options_list(rows) + "\n" + help_tail;
}

const char* const gkf_version_text =
    "gkf (glyphkiln) " GLYPHKILN_VERSION "\n"
    "Copyright (c) 2026 the glyphkiln developers\n"
    "License MIT: <https://opensource.org/licenses/MIT>\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";
