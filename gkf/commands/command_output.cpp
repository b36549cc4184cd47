// Messages, help text and font loading shared by every gkf command.
#include "gkf/commands/command_output.h"

#include <cstdio>

const char* const gkf_usage_text =
    "Usage: gkf COMMAND [ARGUMENTS]\n"
    "Check, inspect, view and render the .gkf bitmap fonts that glyphkiln writes.\n"
    "\n"
    "Commands:\n"
    "  check [--fit] FILE.gkf...         validate each file, one line per file; with\n"
    "                                    --fit, also fail a file whose glyph boxes do\n"
    "                                    not all fit their cells\n"
    "  info [--json] FILE.gkf            the header, metrics, how the glyph boxes fit\n"
    "                                    their cells, and the width table; with --json\n"
    "                                    also each character's texture rectangle and\n"
    "                                    advance, as JSON\n"
    "  texture FILE.gkf OUT.png          the decoded texture as a greyscale image\n"
    "  render FILE.gkf TEXT OUT.png      TEXT drawn with the font alone; a newline in\n"
    "                                    TEXT starts a new line, characters outside\n"
    "                                    the font's set are skipped\n"
    "  export [--json] FILE.gkf OUT.fnt  a BMFont text descriptor (with --json, the\n"
    "                                    same as JSON) and its page image, OUT.png\n"
    "\n"
    "Options:\n"
    "  --fit      for check: boxes larger than their cells fail the file\n"
    "  --json     for info and export: write JSON\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and licence and exit\n"
    "\n"
    "Exit status: 0 on success; 1 when a file cannot be read, is not a valid\n"
    ".gkf file (for check --fit, or its boxes do not all fit) or cannot be\n"
    "written; 2 when the command line is wrong.\n"
    "\n"
    "Every message is described in gkf(1), the .gkf layout in glyphkiln(1).\n";

// The first line is the one scripts parse: the version is its last word.
const char* const gkf_version_text =
    "gkf (glyphkiln) " GLYPHKILN_VERSION "\n"
    "Copyright (c) 2026 the glyphkiln developers\n"
    "License MIT: <https://opensource.org/licenses/MIT>\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

// A failed write to standard output is caught once, at the end of the run
// (see main), rather than after every piece of text.
void print_out(const std::string& text)
{
    static_cast<void>(std::fwrite(text.data(), 1, text.size(), stdout));
}

int usage_error(const std::string& message)
{
    // Nothing is left to report a failing standard error to.
    static_cast<void>(std::fprintf(stderr, "gkf: %s\nTry 'gkf --help' for more information.\n",
                                   message.c_str()));
    return exit_usage_error;
}

int file_error(const std::string& message)
{
    static_cast<void>(std::fprintf(stderr, "gkf: %s\n", message.c_str()));
    return exit_file_error;
}

bool load_font_file(const std::string& path, glyphkiln::FontFileContents& font)
{
    std::string error;
    if (glyphkiln::read_font_file(path, font, error)) {
        return true;
    }
    file_error(path + ": " + error);
    return false;
}
