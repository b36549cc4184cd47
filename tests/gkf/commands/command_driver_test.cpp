// The driver runs a command from its row alone: the options and values the
// row allows reach the work, the operand counts are the row's, the row's
// judgement of the command line comes before the font file is read, and the
// work runs only when every step before it passed. The words of each refusal
// are checked on the real commands, through the gkf binary (gkf_tool_test).
#include "gkf/commands/command_driver.h"
#include "tests/support/files.h"
#include "tests/support/sample_font_file.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What the fake command's work was given, and how often it ran.
struct WorkSeen {
    int runs = 0;
    CommandRequest request;
};
WorkSeen seen;

int remember_request(const CommandRequest& request)
{
    ++seen.runs;
    seen.request = request;
    return 7;
}

bool refuse_operand_named_bad(const CommandArguments& arguments, std::string& error)
{
    for (const std::string& operand : arguments.operands) {
        if (operand == "bad") {
            error = "bad operand";
            return false;
        }
    }
    return true;
}

CommandRow fake_row(bool reads_font_file, int least_operands, int most_operands)
{
    return CommandRow{"fake", {{"--format", "FORMAT", "the variant"}, {"--json", nullptr, "JSON"}},
                      least_operands, most_operands, "takes some files", "[--json] FILE...",
                      "does nothing", reads_font_file, refuse_operand_named_bad, remember_request};
}

class Driver : public testing::Test {
protected:
    void SetUp() override
    {
        seen = WorkSeen{};
        ASSERT_TRUE(write_binary_file(sample_, sample_font_file()));
    }

    const TempDir folder_;
    const std::string sample_ = folder_.file("sample.gkf");
    const std::string missing_ = folder_.file("missing.gkf");
};

TEST_F(Driver, GivesTheWorkTheOptionValuesOperandsAndFontFile)
{
    EXPECT_EQ(run_command_row(fake_row(true, 1, 2), {"--format", "xml", sample_, "--json", "out"}), 7);
    ASSERT_EQ(seen.runs, 1);
    std::string format;
    EXPECT_TRUE(option_value(seen.request.arguments, "--format", format));
    EXPECT_EQ(format, "xml");
    EXPECT_TRUE(has_option(seen.request.arguments, "--json"));
    EXPECT_EQ(seen.request.arguments.operands, (std::vector<std::string>{sample_, "out"}));
    // The sample's header, as its bytes give it.
    EXPECT_EQ(seen.request.font.point_size, 12);
    EXPECT_EQ(seen.request.font.ascent, 12);
    EXPECT_EQ(seen.request.font.texture_size, 128);
}

TEST_F(Driver, ReadsNoFontFileForARowThatReadsItsOwn)
{
    EXPECT_EQ(run_command_row(fake_row(false, 0, any_number_of_operands),
                              {missing_, missing_, missing_, missing_}),
              7);
    ASSERT_EQ(seen.runs, 1);
    EXPECT_EQ(seen.request.arguments.operands.size(), 4u);
    EXPECT_TRUE(seen.request.font.widths.empty());
}

TEST_F(Driver, EndsTheRunBeforeTheWorkWhenAStepFails)
{
    const struct {
        const char* what;
        int least_operands;
        int most_operands;
        std::vector<std::string> arguments;
        int status;
    } cases[] = {
        {"help, whatever else stands", 2, 2, {"bad", "--help", "--version"}, 0},
        {"version", 2, 2, {"--version"}, 0},
        {"unknown option, before the help", 1, 1, {"--xml", "--help"}, 2},
        {"value missing", 1, 1, {sample_, "--format"}, 2},
        {"too few operands", 2, 3, {sample_}, 2},
        {"too many operands", 1, 2, {sample_, "a", "b"}, 2},
        {"none where one is needed", 1, 1, {}, 2},
        {"the row's judgement, before the file is read", 1, 2, {missing_, "bad"}, 2},
        {"the file cannot be read", 1, 2, {missing_, "good"}, 1},
    };
    for (const auto& tested : cases) {
        EXPECT_EQ(run_command_row(fake_row(true, tested.least_operands, tested.most_operands),
                                  tested.arguments),
                  tested.status)
            << tested.what;
        EXPECT_EQ(seen.runs, 0) << tested.what;
    }
}

}  // namespace
