// Running a gkf command line: picking the command's row of the table
// (command_table.h) and doing what every command does before its work.
#pragma once

#include "gkf/commands/command_table.h"

#include <string>
#include <vector>

// Runs the command line `arguments` (argv[1] onwards) and returns the
// process's exit status: the help or the version for a first argument
// "--help" or "--version", a usage error for no command or an unknown one,
// otherwise run_command_row with the command's row and the arguments after
// its name.
int run_gkf(const std::vector<std::string>& arguments);

// Runs the command of `row` on `arguments` (those after its name), in this
// order, each step ending the run when it must:
// 1. splits them by the row's options (split_arguments): a usage error
//    "<name>: <error>" on an unknown option or a missing value;
// 2. answers --help (the help text) or else --version, wherever it stands,
//    with status 0;
// 3. counts the operands: a usage error "<name> <count words>: gkf <name>
//    <usage>" when there are fewer or more than the row allows;
// 4. runs the row's judgement of the command line, if any: a usage error
//    "<name>: <error>";
// 5. reads the font file of the first operand when the row says so: on
//    failure "gkf: <path>: <what is wrong>" on standard error, status 1;
// 6. returns what the row's work returns.
int run_command_row(const CommandRow& row, const std::vector<std::string>& arguments);
