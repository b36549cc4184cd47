// gkf: checks, inspects, views, renders and exports the .gkf font files that
// glyphkiln writes. This file only hands the command line to the driver
// (commands/command_driver.h) and makes sure its results reached their reader.
#include "gkf/commands/command_driver.h"
#include "gkf/commands/command_output.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    const int status = run_gkf(std::vector<std::string>(argv + 1, argv + argc));
    // Results that did not reach standard output (a full disk, a closed pipe)
    // make the run a failure, however the command itself ended.
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        return file_error("cannot write to standard output");
    }
    return status;
}
