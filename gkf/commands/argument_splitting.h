// Splitting a command's arguments into its "--" options and its operands.
#pragma once

#include <string>
#include <vector>

struct CommandArguments {
    std::vector<std::string> options;    // the options given, among the allowed ones
    std::vector<std::string> operands;   // everything else, in order
    bool help = false;                   // --help was among the options
    bool version = false;                // --version was among the options
};

// An argument of two or more characters starting with "--" is an option, up
// to a lone "--", after which everything is an operand (so that a TEXT may
// start with dashes). A single "-" and "-x" are operands. "--help" and
// "--version" are always allowed. Returns false with `error` naming the first
// option that is not in `allowed`.
bool split_arguments(const std::vector<std::string>& arguments,
                     const std::vector<std::string>& allowed, CommandArguments& split,
                     std::string& error);

// split_arguments for the command `name`, and the answers to --help and
// --version, wherever they stand. Returns true when the command should go on
// with `split`; returns false with `status` set when it must end at once:
// after printing the help text or, without --help, the version
// (exit_success), or a usage error naming the command (exit_usage_error).
bool prepare_command(const std::string& name, const std::vector<std::string>& arguments,
                     const std::vector<std::string>& allowed, CommandArguments& split, int& status);

// Whether `option` is among split.options.
bool has_option(const CommandArguments& split, const std::string& option);
