// Results and complaints, for every gkf command.
#include "gkf/commands/command_output.h"

#include <cstdio>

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
