// The gkf commands, one row each: the name, the options, how many operands
// it takes, its usage line and help, whether it reads a font file, and the
// functions that do its work. The driver (command_driver.h) runs every
// command from its row, and the help text (help_text.h) and every usage error
// quote the rows, so adding a command or an option means adding to one row
// (and to the function doing the work).
#pragma once

#include "gkf/commands/argument_splitting.h"
#include "gkf/commands/command_functions.h"

#include <climits>
#include <string>
#include <vector>

// A command's most_operands when it takes any number.
constexpr int any_number_of_operands = INT_MAX;

struct CommandRow {
    const char* name;                    // what follows "gkf" on the command line
    std::vector<CommandOption> options;  // besides --help and --version, which every command has
    int least_operands;
    int most_operands;                   // or any_number_of_operands
    // Why a count outside those is wrong, in the usage error "<name> <this>:
    // gkf <name> <usage>": "takes two files", "needs at least one file".
    const char* operand_count_words;
    // The usage line after the name, as the help and the usage errors show it:
    // "[--json] FILE.gkf".
    const char* usage;
    // What the command does, for the help text: its lines as they are printed
    // beside the usage, broken by hand ('\n') to stay within 80 columns or so.
    const char* help;
    // Whether the driver reads the font file named by the first operand
    // before the work, ending the run with the reader's complaint when it
    // cannot (status 1). Only for a row whose least_operands is at least 1.
    bool reads_font_file;
    // A judgement of the command line that needs no file, run before the
    // font file is read: false with the error gives a usage error
    // "<name>: <error>". nullptr when the counts are all there is to judge.
    bool (*command_line_usable)(const CommandArguments& arguments, std::string& error);
    int (*work)(const CommandRequest& request);
};

// Every command, in the order the help lists them.
const std::vector<CommandRow>& command_table();

// The row of the command `name`, or nullptr when there is none.
const CommandRow* find_command(const std::string& name);
