// One command line of a table-driven test, and how a test reports it: short,
// even when an argument is thousands of bytes long.
#pragma once

#include "tests/support/row_names.h"

#include <ostream>
#include <string>
#include <vector>

// One argument as a failure message shows it: control bytes escaped ("\n",
// "\x01"), and an argument longer than 32 bytes shortened, to "5000 × '\n'"
// when it repeats one byte, otherwise to its first 16 bytes and its length.
std::string describe_argument(const std::string& argument);

// Every argument in brackets, each described as above: "[f.ttf][12][]", or
// "no arguments".
std::string describe_arguments(const std::vector<std::string>& arguments);

// A row: its name, the arguments a program is given, and what the table
// expects of them (a record of the test's own).
template <typename Expected>
struct CommandCase {
    const char* name;                    // see ByRowName
    std::vector<std::string> arguments;  // argv[1] onwards
    Expected expected;
};

template <typename Expected>
void PrintTo(const CommandCase<Expected>& row, std::ostream* stream)
{
    *stream << describe_arguments(row.arguments);
}

template <typename Expected>
std::string row_name(const CommandCase<Expected>& row)
{
    return row.name;
}
