// gkf: checks, inspects, views, renders and exports the .gkf font files that
// glyphkiln writes. This file only picks the command.
#include "gkf/commands/command_functions.h"
#include "gkf/commands/command_output.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Command {
    const char* name;
    int (*run)(const std::vector<std::string>& arguments);
};

constexpr Command commands[] = {
    {"check", run_check},   {"info", run_info},     {"texture", run_texture},
    {"render", run_render}, {"export", run_export},
};

int run_command(int argc, char** argv)
{
    if (argc < 2) {
        return usage_error("no command given");
    }
    const std::string name = argv[1];
    if (name == "--help") {
        print_out(gkf_usage_text);
        return exit_success;
    }
    if (name == "--version") {
        print_out(gkf_version_text);
        return exit_success;
    }
    for (const Command& command : commands) {
        if (name == command.name) {
            return command.run(std::vector<std::string>(argv + 2, argv + argc));
        }
    }
    return usage_error("unknown command '" + name + "'");
}

}  // namespace

int main(int argc, char** argv)
{
    const int status = run_command(argc, argv);
    // Results that did not reach standard output (a full disk, a closed pipe)
    // make the run a failure, however the command itself ended.
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        return file_error("cannot write to standard output");
    }
    return status;
}
