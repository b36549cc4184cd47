// The one way the tool talks to its user: whole lines on standard output.
#pragma once

#include <string_view>

// Writes `text`, a newline, and flushes standard output, so that each line is
// out before the next step of the run begins (and before the process ends,
// whichever way it ends). Nothing is ever written to standard error.
// Allocates nothing, so the lines that report memory running out can still
// be printed when it has.
void print_line(std::string_view text);
