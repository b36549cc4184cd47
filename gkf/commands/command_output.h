// How the gkf tool talks to its user: results on standard output, every
// complaint as one line on standard error, and the exit status that goes with it.
//
// Unlike glyphkiln, which prints only messages and writes them to standard
// output where its callers have always read them (cli/console.h), gkf prints
// results that callers parse or pipe on (check verdicts, info text and JSON),
// so a complaint must never mix into them: it goes to standard error, and
// the exit status says which kind it was. Scripts match these lines too, so
// their wording stays once released.
#pragma once

#include <string>

constexpr int exit_success = 0;
constexpr int exit_file_error = 1;   // a file could not be read, was invalid, or could not be written
constexpr int exit_usage_error = 2;  // the command line was wrong

// Writes `text` to standard output as it is.
void print_out(const std::string& text);

// Prints "gkf: <message>" on standard error, then a pointer to --help, and
// returns exit_usage_error.
int usage_error(const std::string& message);

// Prints "gkf: <message>" on standard error and returns exit_file_error.
int file_error(const std::string& message);
