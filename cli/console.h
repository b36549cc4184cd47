// The one way the tool talks to its user: whole lines on standard output.
//
// Standard output, not standard error, because that is where the callers of
// glyphkiln read its messages: a run prints nothing on success and one line
// on failure, and pipelines capture standard output and match that line
// against the texts they know. Moving it would silence every such check. The
// tool has no other output to keep apart from its messages (its results are
// files), so nothing calls for standard error. gkf, whose standard output
// carries results, writes its complaints to standard error instead
// (gkf/commands/command_output.h).
#pragma once

#include <string_view>

// Writes `text`, a newline, and flushes standard output, so that each line is
// out before the next step of the run begins (and before the process ends,
// whichever way it ends). Nothing is ever written to standard error.
// Allocates nothing, so the lines that report memory running out can still
// be printed when it has.
void print_line(std::string_view text);
