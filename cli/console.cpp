// Standard output, one flushed line at a time.
#include "cli/console.h"

#include <cstdio>

// A line that cannot be printed cannot be reported either: the results of the
// writes are left unchecked on purpose.
void print_line(std::string_view text)
{
    static_cast<void>(std::fwrite(text.data(), 1, text.size(), stdout));
    static_cast<void>(std::fputc('\n', stdout));
    static_cast<void>(std::fflush(stdout));
}
