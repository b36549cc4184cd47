// The help text's lists, laid out from rows that the real table does not
// (yet) have: a usage too long to stand beside its help, options that take a
// value, an option shared by three commands, and one name with two helps.
// The real table's help is checked byte for byte through the gkf binary
// (gkf_tool_test).
#include "gkf/commands/help_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

int no_work(const CommandRequest& /*request*/)
{
    return 0;
}

CommandRow row(const char* name, std::vector<CommandOption> options, const char* usage, const char* help)
{
    return CommandRow{name, std::move(options), 0, 0, "takes nothing", usage, help, false, nullptr, no_work};
}

const CommandOption json{"--json", nullptr, "write JSON"};
const CommandOption format{"--format", "FORMAT", "text, xml, binary or json"};

TEST(HelpText, ListsTheRowsCommandsAndOptions)
{
    const std::vector<CommandRow> rows{
        // Name and usage, 33 characters after the indent: one too many to
        // leave two spaces before the 37th column, so the help goes below.
        row("long", {json, format}, "[--json] [--format FORMAT] F",
            "first line\n"
            "second line"),
        // 32: the longest that stands beside its help.
        row("fits", {json}, "[--json] FILE.gkf OUT.fnt X", "one line"),
        row("kern", {json, {"--kerning", "FONT", "kern with FONT"}}, "FILE", "kerned"),
        row("also", {{"--kerning", "FONT", "the pen moves by FONT's kerning"}}, "FILE", "again"),
    };
    const std::string help = gkf_help_text(rows);
    const std::string lists = help.substr(help.find("Commands:"), help.find("Exit status") - help.find("Commands:"));
    // The option column: the widest label, "--format FORMAT" (15), after two
    // spaces and before two more, so the help starts in the 20th column.
    EXPECT_EQ(lists,
              "Commands:\n"
              "  long [--json] [--format FORMAT] F\n"
              "                                    first line\n"
              "                                    second line\n"
              "  fits [--json] FILE.gkf OUT.fnt X  one line\n"
              "  kern FILE                         kerned\n"
              "  also FILE                         again\n"
              "\n"
              "Options:\n"
              "  --json           for long, fits and kern: write JSON\n"
              "  --format FORMAT  for long: text, xml, binary or json\n"
              "  --kerning FONT   for kern: kern with FONT\n"
              "  --kerning FONT   for also: the pen moves by FONT's kerning\n"
              "  --help           show this help and exit\n"
              "  --version        show the version and licence and exit\n"
              "\n");
}

}  // namespace
