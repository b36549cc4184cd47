// The work of each gkf command. The driver (command_driver.h) calls it from
// the command's row of the table (command_table.h) once the command line has
// been split and judged and the font file read; the function does the rest,
// prints its results and complaints (see command_output.h) and returns the
// process's exit status.
#pragma once

#include "gkf/commands/argument_splitting.h"

#include "fontfile/font_file_reader.h"

#include <string>

// What a command's work is given.
struct CommandRequest {
    CommandArguments arguments;        // its options and operands, counted as its row allows
    glyphkiln::FontFileContents font;  // when its row reads a font file: the file its first
                                       // operand names, read and valid; otherwise empty
};

// check [--fit] FILE.gkf...: one line per file, "FILE: ok" or "FILE: <what is
// wrong>", on standard output; 1 when any file is invalid or unreadable or,
// with --fit, a valid file's glyph boxes do not all fit their cells (see
// cell_fit.h). Reads each file itself, so that an unreadable one is a
// verdict like any other rather than the end of the run.
int run_check(const CommandRequest& request);

// info [--json] FILE.gkf: the header, the fit of the glyph boxes in their
// cells and the width table, in words or as JSON.
int run_info(const CommandRequest& request);

// texture FILE.gkf OUT.png: the decoded texture as an 8-bit greyscale PNG.
int run_texture(const CommandRequest& request);

// render [--kerning FONT] FILE.gkf TEXT OUT.png: TEXT drawn from the font
// file alone, as an 8-bit greyscale PNG (see text/text_layout.h); with
// --kerning, with the pairs of the source font FONT (see kerning_option.h),
// which is refused (status 1, nothing written) when it is not the file's. A
// text whose image would be too large to open is a usage error.
int run_render(const CommandRequest& request);

// Whether export's command line asks for one known format and names outputs
// it can write, before any file is read: the page (OUT with the extension
// .png) must not be OUT itself, and its file name must be one the
// descriptor's variant can name exactly. Returns false with `error` saying
// why otherwise.
bool export_command_line_usable(const CommandArguments& arguments, std::string& error);

// export [--format FORMAT] [--kerning FONT] FILE.gkf OUT: the descriptor at
// OUT, in the variant FORMAT (text, xml, binary or json; --json is --format
// json), and its page image beside it (see export/bmfont_formats.h), both
// replaced or neither. With --kerning, the descriptor holds the kerning pairs
// of the source font FONT (see kerning_option.h); a FONT that is not the
// file's is refused (status 1) before anything is written.
int run_export(const CommandRequest& request);
