// The texts gkf answers --help and --version with.
#pragma once

#include "gkf/commands/command_table.h"

#include <string>
#include <vector>

// The full help: what gkf does, then every command of `rows` (gkf's are
// command_table()) with its usage and help, every option with the commands
// that take it, the exit statuses and where the messages are described.
//
// Each command's help lines start in the 37th column, beside its usage when
// the usage fits in front of them and on the lines below it otherwise. An
// option is listed once for all the commands whose rows give it the same
// value and help ("for info and export: write JSON").
std::string gkf_help_text(const std::vector<CommandRow>& rows);

// The version and licence. The first line is the one scripts parse: the
// version is its last word.
extern const char* const gkf_version_text;
