// Turns the process arguments into a RunSettings record, or refuses them.
#pragma once

#include "cli/run_settings.h"

// Parses `glyphkiln <font.ttf> <ptsize> <texture_size> [options]`.
//
// Returns true when `settings` is complete and valid: point_size in 1..150,
// texture_size a power of two in 128..2048, and each flag true exactly when
// its switch appears among the arguments after the third.
//
// Returns false when the run must stop; the reason has then been printed as
// one line (or the usage text when fewer than three arguments are given), and
// the caller prints nothing more and exits with status 1. The checks run in a
// fixed order (argument count, point size, texture size, power of two, then
// the switches left to right), and only the first failure is reported.
//
// Numbers are read the way atoi reads them (leading blanks, optional sign,
// digits up to the first other character, no digits giving 0), except that a
// value beyond the 32-bit range saturates to INT_MIN or INT_MAX instead of
// wrapping, so "4294967308" can never pass as 12.
bool parse_command_line(int argc, const char* const* argv, RunSettings& settings);

// Prints the ten usage lines.
void print_usage();
