// Standard output, one flushed line at a time.
#include "cli/console.h"

#include <cstdio>

void print_line(const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}
