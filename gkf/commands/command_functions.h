// The gkf commands. Each takes the arguments that follow its name, does its
// work, prints its results and complaints (see command_output.h) and returns
// the process's exit status.
#pragma once

#include <string>
#include <vector>

// check [--fit] FILE.gkf...: one line per file, "FILE: ok" or "FILE: <what is
// wrong>", on standard output; 1 when any file is invalid or unreadable or,
// with --fit, a valid file's glyph boxes do not all fit their cells (see
// cell_fit.h).
int run_check(const std::vector<std::string>& arguments);

// info [--json] FILE.gkf: the header, the fit of the glyph boxes in their
// cells and the width table, in words or as JSON.
int run_info(const std::vector<std::string>& arguments);

// texture FILE.gkf OUT.png: the decoded texture as an 8-bit greyscale PNG.
int run_texture(const std::vector<std::string>& arguments);

// render FILE.gkf TEXT OUT.png: TEXT drawn from the font file alone, as an
// 8-bit greyscale PNG (see text/text_layout.h).
int run_render(const std::vector<std::string>& arguments);

// export [--json] FILE.gkf OUT: the descriptor at OUT and its page image
// beside it (see export/bmfont_descriptor.h).
int run_export(const std::vector<std::string>& arguments);
