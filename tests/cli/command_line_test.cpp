// parse_command_line: what it accepts, what it refuses, and the exact lines it prints.
#include "cli/command_line.h"
#include "tests/support/usage_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char* const usage_text = expected_usage_text;

struct Parsed {
    bool accepted;
    std::string output;
    RunSettings settings;
};

Parsed parse(const std::vector<std::string>& arguments)
{
    std::vector<const char*> argv{"glyphkiln"};
    for (const std::string& argument : arguments) {
        argv.push_back(argument.c_str());
    }
    Parsed parsed{};
    testing::internal::CaptureStdout();
    parsed.accepted = parse_command_line(static_cast<int>(argv.size()), argv.data(), parsed.settings);
    parsed.output = testing::internal::GetCapturedStdout();
    return parsed;
}

struct RefusalCase {
    std::vector<std::string> arguments;
    std::string output;
};

void PrintTo(const RefusalCase& tested, std::ostream* stream)
{
    if (tested.arguments.empty()) {
        *stream << "no arguments";
    }
    for (const std::string& argument : tested.arguments) {
        *stream << '[' << argument << ']';
    }
}

class Refusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, PrintOneReasonAndRefuse)
{
    const Parsed parsed = parse(GetParam().arguments);
    EXPECT_FALSE(parsed.accepted);
    EXPECT_EQ(parsed.output, GetParam().output);
}

const std::string point_size_line = "point size must be within 1 and 150\n";
const std::string texture_range_line = "wrong parameter: texture size\n";
const std::string power_of_two_line = "texture size is not a power of two\n";

INSTANTIATE_TEST_SUITE_P(
    CommandLine, Refusals,
    testing::Values(
        RefusalCase{{}, usage_text},
        RefusalCase{{"f.ttf"}, usage_text},
        RefusalCase{{"f.ttf", "12"}, usage_text},
        RefusalCase{{"f.ttf", "0", "256"}, point_size_line},
        RefusalCase{{"f.ttf", "151", "256"}, point_size_line},
        RefusalCase{{"f.ttf", "-5", "256"}, point_size_line},
        RefusalCase{{"f.ttf", "abc", "256"}, point_size_line},
        RefusalCase{{"f.ttf", "", "256"}, point_size_line},
        // A switch among the positional arguments is read as a number.
        RefusalCase{{"f.ttf", "-b", "256"}, point_size_line},
        // Beyond 32 bits: saturated, never wrapped (4294967308 = 2^32 + 12).
        RefusalCase{{"f.ttf", "4294967308", "256"}, point_size_line},
        RefusalCase{{"f.ttf", "-4294967284", "256"}, point_size_line},
        RefusalCase{{"f.ttf", "99999999999999999999999", "256"}, point_size_line},
        // The point size is checked first, so a bad texture size goes unnoticed.
        RefusalCase{{"f.ttf", "0", "100"}, point_size_line},
        RefusalCase{{"f.ttf", "12", "100"}, texture_range_line},
        RefusalCase{{"f.ttf", "12", "4096"}, texture_range_line},
        RefusalCase{{"f.ttf", "12", "127"}, texture_range_line},
        RefusalCase{{"f.ttf", "12", "4294967424"}, texture_range_line},
        RefusalCase{{"f.ttf", "12", "300"}, power_of_two_line},
        RefusalCase{{"f.ttf", "12", "1000"}, power_of_two_line},
        // The texture size is checked before any switch.
        RefusalCase{{"f.ttf", "12", "300", "-x"}, power_of_two_line},
        RefusalCase{{"f.ttf", "12", "256", "-B", "--bmp", "-ext"}, "wrong option: -B\n"},
        RefusalCase{{"f.ttf", "12", "256", "--bmp"}, "wrong option: --bmp\n"},
        RefusalCase{{"f.ttf", "12", "256", "-ext"}, "wrong option: -ext\n"},
        RefusalCase{{"f.ttf", "12", "256", "-s"}, "wrong option: -s\n"},
        RefusalCase{{"f.ttf", "12", "256", "-solidx"}, "wrong option: -solidx\n"},
        RefusalCase{{"f.ttf", "12", "256", "-ext-charset2"}, "wrong option: -ext-charset2\n"},
        RefusalCase{{"f.ttf", "12", "256", ""}, "wrong option: \n"},
        RefusalCase{{"f.ttf", "12", "256", "-bmp", "-x", "-grid"}, "wrong option: -x\n"}));

TEST(CommandLine, ThreeArgumentsGiveAllFlagsFalse)
{
    Parsed parsed{};
    parsed.settings.solid = parsed.settings.grid = parsed.settings.bmp = true;
    parsed.settings.italic = parsed.settings.underline = parsed.settings.bold = true;
    parsed.settings.ext_charset = true;
    std::vector<const char*> argv{"glyphkiln", "dir/f.ttf", "12", "256"};
    testing::internal::CaptureStdout();
    ASSERT_TRUE(parse_command_line(4, argv.data(), parsed.settings));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    const RunSettings& settings = parsed.settings;
    EXPECT_EQ(settings.font_file, "dir/f.ttf");
    EXPECT_EQ(settings.point_size, 12);
    EXPECT_EQ(settings.texture_size, 256);
    EXPECT_FALSE(settings.solid || settings.grid || settings.bmp || settings.italic ||
                 settings.underline || settings.bold || settings.ext_charset);
}

TEST(CommandLine, EverySwitchSetsItsOwnFlag)
{
    struct SwitchCase {
        const char* text;
        bool RunSettings::*flag;
    };
    const SwitchCase cases[] = {
        {"-solid", &RunSettings::solid}, {"-grid", &RunSettings::grid},
        {"-bmp", &RunSettings::bmp},     {"-i", &RunSettings::italic},
        {"-u", &RunSettings::underline}, {"-b", &RunSettings::bold},
        {"-ext-charset", &RunSettings::ext_charset},
    };
    for (const SwitchCase& tested : cases) {
        const Parsed parsed = parse({"f.ttf", "12", "256", tested.text});
        ASSERT_TRUE(parsed.accepted) << tested.text;
        for (const SwitchCase& other : cases) {
            EXPECT_EQ(parsed.settings.*other.flag, other.flag == tested.flag)
                << tested.text << " and " << other.text;
        }
    }
}

TEST(CommandLine, SwitchesInAnyOrderAndRepeated)
{
    const Parsed parsed =
        parse({"f.ttf", "150", "2048", "-ext-charset", "-b", "-b", "-i", "-u", "-grid", "-bmp", "-solid"});
    ASSERT_TRUE(parsed.accepted);
    const RunSettings& settings = parsed.settings;
    EXPECT_TRUE(settings.solid && settings.grid && settings.bmp && settings.italic &&
                settings.underline && settings.bold && settings.ext_charset);
}

TEST(CommandLine, NumbersAreReadLikeAtoi)
{
    struct NumberCase {
        const char* point_size;
        const char* texture_size;
        int expected_points;
        int expected_texture;
    };
    const NumberCase cases[] = {
        {"12pt", "256px", 12, 256}, {" +12", "\t128", 12, 128}, {"1", "2048", 1, 2048},
        {"150", "512", 150, 512},   {"007", "1024x", 7, 1024},
    };
    for (const NumberCase& tested : cases) {
        const Parsed parsed = parse({"f.ttf", tested.point_size, tested.texture_size});
        ASSERT_TRUE(parsed.accepted) << tested.point_size << " " << tested.texture_size;
        EXPECT_EQ(parsed.settings.point_size, tested.expected_points);
        EXPECT_EQ(parsed.settings.texture_size, tested.expected_texture);
        EXPECT_EQ(parsed.output, "");
    }
}

}  // namespace
