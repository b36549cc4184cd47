// Splitting a command's arguments into its "--" options, with their values,
// and its operands.
#pragma once

#include <string>
#include <vector>

// An option a command accepts, as its row in the command table names it.
struct CommandOption {
    const char* name;        // with its dashes: "--json"
    const char* value_name;  // what the help calls its value ("FORMAT"); nullptr
                             // for a switch, which takes none
    const char* help;        // what it does, for the help text's list of options
};

// An option as given on the command line.
struct GivenOption {
    std::string name;   // as CommandOption::name
    std::string value;  // never empty for an option that takes a value; empty for a switch
};

struct CommandArguments {
    std::vector<GivenOption> options;    // the options given, in order
    std::vector<std::string> operands;   // everything else, in order
    bool help = false;                   // --help was among the options
    bool version = false;                // --version was among the options
};

// An argument of two or more characters starting with "--" is an option, up
// to a lone "--", after which everything is an operand (so that a TEXT may
// start with dashes). A single "-" and "-x" are operands. "--help" and
// "--version" are always allowed.
//
// An option that takes a value has it in the next argument ("--format xml")
// or after an '=' ("--format=xml"; the value may hold more '=' signs). The
// value may not be empty, nor, as the next argument, begin with "--": that is
// taken for another option standing where the value was forgotten (a value
// that begins with "--" can still be given after an '='). A switch takes no
// '=': "--json=1" is an option of its own, and unknown.
//
// Returns false with `error` as "unknown option '--xml'" for the first
// option not in `allowed`, or "option '--format' needs a value" for a value
// missing; `split` then holds what came before.
bool split_arguments(const std::vector<std::string>& arguments,
                     const std::vector<CommandOption>& allowed, CommandArguments& split,
                     std::string& error);

// Whether the option `name` was given.
bool has_option(const CommandArguments& split, const std::string& name);

// The value of the option `name`: when it was given more than once, the last
// one given, as GNU tools take it, so that a script can override an earlier
// choice by adding to the command line. Returns false, leaving `value`
// alone, when it was not given.
bool option_value(const CommandArguments& split, const std::string& name, std::string& value);
