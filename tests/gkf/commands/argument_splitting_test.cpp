// How a command's arguments split into options, option values and operands,
// for a command with two switches and two options that take a value.
#include "gkf/commands/argument_splitting.h"
#include "tests/support/command_case.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Feeds split_arguments a table of command lines against one allowed list, where --json and --fit
// take no value (nullptr) and --format and --kerning take one. Each row gives the expected options
// in order with their values, the operands, the help and version flags, or the exact error; on
// failure nothing else is compared. The rows show that a value may follow '=' or come as the next
// argument, and that everything after a lone '--' is an operand. They also show that a missing,
// empty or '--'-prefixed value is refused, and that '=' on a switch or on --help makes it unknown.
// option_value and has_option then read one split result.
const std::vector<CommandOption> allowed{
    {"--json", nullptr, "write JSON"},
    {"--fit", nullptr, "check the fit"},
    {"--format", "FORMAT", "the variant"},
    {"--kerning", "FONT", "the font to kern from"},
};

struct Split {
    std::vector<std::pair<std::string, std::string>> options;  // name and value, in order
    std::vector<std::string> operands;
    // help and version are set by --help or --version anywhere before a lone '--', and are not
    // kept in options.
    bool help;
    bool version;
    std::string error;  // when not empty, the split fails with it
};

using SplitCase = CommandCase<Split>;

class SplitArguments : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitArguments, GivesOptionsValuesAndOperands)
{
    const Split& expected = GetParam().expected;
    CommandArguments split;
    std::string error;
    const bool split_whole = split_arguments(GetParam().arguments, allowed, split, error);
    // split_whole must be true exactly when no error is expected.
    EXPECT_EQ(split_whole, expected.error.empty());
    EXPECT_EQ(error, expected.error);
    if (!split_whole) {
        return;
    }
    std::vector<std::pair<std::string, std::string>> options;
    // Flattens each GivenOption into a pair so that order and repeats are compared; a switch
    // carries an empty value.
    for (const GivenOption& option : split.options) {
        options.emplace_back(option.name, option.value);
    }
    EXPECT_EQ(options, expected.options);
    EXPECT_EQ(split.operands, expected.operands);
    EXPECT_EQ(split.help, expected.help);
    EXPECT_EQ(split.version, expected.version);
}

// The same text serves every refusal of a missing or unusable --format value.
const std::string needs_format = "option '--format' needs a value";

// Only the first unknown option is reported (--xml, not --bogus). An argument starting with '--'
// is never taken as a value, while one starting with a single dash is. After '=', even '--x.ttf'
// is kept as the value.
INSTANTIATE_TEST_SUITE_P(
    Table, SplitArguments,
    testing::Values(
        SplitCase{"OperandsOnly", {"a.gkf", "-", "-x", ""}, {{}, {"a.gkf", "-", "-x", ""}, false, false, ""}},
        SplitCase{"SwitchesAnywhere", {"a", "--json", "b", "--fit"},
                  {{{"--json", ""}, {"--fit", ""}}, {"a", "b"}, false, false, ""}},
        SplitCase{"ValueInTheNextArgument", {"--format", "xml", "a"},
                  {{{"--format", "xml"}}, {"a"}, false, false, ""}},
        SplitCase{"ValueAfterEquals", {"a", "--format=xml"}, {{{"--format", "xml"}}, {"a"}, false, false, ""}},
        SplitCase{"ValueHoldingEqualsAndSpaces", {"--kerning=a=b c.ttf"},
                  {{{"--kerning", "a=b c.ttf"}}, {}, false, false, ""}},
        SplitCase{"ValueStartingWithOneDash", {"--kerning", "-x.ttf"},
                  {{{"--kerning", "-x.ttf"}}, {}, false, false, ""}},
        SplitCase{"DashesOnlyAfterEquals", {"--kerning=--x.ttf"},
                  {{{"--kerning", "--x.ttf"}}, {}, false, false, ""}},
        SplitCase{"EachValueGivenIsKept", {"--format", "xml", "--json", "--format=text"},
                  {{{"--format", "xml"}, {"--json", ""}, {"--format", "text"}}, {}, false, false, ""}},
        SplitCase{"LoneDashesEndTheOptions", {"--json", "--", "--fit", "--format", "--"},
                  {{{"--json", ""}}, {"--fit", "--format", "--"}, false, false, ""}},
        SplitCase{"HelpAndVersionAnywhere", {"a", "--version", "--help"}, {{}, {"a"}, true, true, ""}},
        SplitCase{"HelpAfterDashesIsAnOperand", {"--", "--help"}, {{}, {"--help"}, false, false, ""}},
        SplitCase{"UnknownOption", {"a", "--xml", "--bogus"}, {{}, {}, false, false, "unknown option '--xml'"}},
        SplitCase{"SwitchTakesNoEquals", {"--json=1"}, {{}, {}, false, false, "unknown option '--json=1'"}},
        SplitCase{"HelpTakesNoEquals", {"--help=all"}, {{}, {}, false, false, "unknown option '--help=all'"}},
        SplitCase{"UnknownOptionWithValue", {"--form=xml"}, {{}, {}, false, false, "unknown option '--form=xml'"}},
        SplitCase{"ValueMissingAtTheEnd", {"a", "--format"}, {{}, {}, false, false, needs_format}},
        SplitCase{"ValueEmptyAfterEquals", {"--format=", "a"}, {{}, {}, false, false, needs_format}},
        SplitCase{"ValueEmpty", {"--format", "", "a"}, {{}, {}, false, false, needs_format}},
        SplitCase{"OptionWhereTheValueBelongs", {"--format", "--json", "a"}, {{}, {}, false, false, needs_format}},
        SplitCase{"HelpWhereTheValueBelongs", {"--format", "--help"}, {{}, {}, false, false, needs_format}},
        SplitCase{"DashesWhereTheValueBelongs", {"--kerning", "--", "a"},
                  {{}, {}, false, false, "option '--kerning' needs a value"}}),
    ByRowName());

TEST(OptionValue, IsTheLastOneGiven)
{
    CommandArguments split;
    std::string error;
    ASSERT_TRUE(split_arguments({"--format=xml", "a", "--json", "--format", "text"}, allowed, split, error));
    std::string value = "untouched";
    // --format was given twice, and option_value yields the later one, text.
    EXPECT_TRUE(option_value(split, "--format", value));
    EXPECT_EQ(value, "text");
    EXPECT_TRUE(has_option(split, "--json"));
    // For a switch, option_value succeeds with an empty value.
    EXPECT_TRUE(option_value(split, "--json", value));
    EXPECT_EQ(value, "");
    value = "untouched";
    // For an allowed option never given, option_value returns false and leaves the out string
    // unchanged.
    EXPECT_FALSE(option_value(split, "--kerning", value));
    EXPECT_EQ(value, "untouched");
    // has_option is false for an allowed switch that does not appear on the line.
    EXPECT_FALSE(has_option(split, "--fit"));
}

}  // namespace
