// parse_command_line: what it accepts, what it refuses, and the exact lines it prints.
#include "cli/command_line.h"
#include "tests/support/command_case.h"
#include "tests/support/usage_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Points to the shared expected usage text, so refusal rows compare against the same string the
// other usage tests use.
const char* const usage_text = expected_usage_text;

// What one parse produced: whether it was accepted, everything printed to standard output during
// it, and the settings it filled.
struct Parsed {
    bool accepted;
    std::string output;
    RunSettings settings;
};

// Prepends a program name, as main receives, so the arguments start at index 1. The pointers
// borrow from `arguments`, which outlives the call. Standard output is captured only around
// parse_command_line, so the output holds its lines and nothing else.
Parsed parse(const std::vector<std::string>& arguments)
{
    std::vector<const char*> argv{"glyphkiln"};
    for (const std::string& argument : arguments) {
        argv.push_back(argument.c_str());
    }
    // Value-initialised, so the settings start the same for every parse whatever was parsed
    // before.
    Parsed parsed{};
    testing::internal::CaptureStdout();
    parsed.accepted = parse_command_line(static_cast<int>(argv.size()), argv.data(), parsed.settings);
    parsed.output = testing::internal::GetCapturedStdout();
    return parsed;
}

// A refused command line and the one reason printed for it.
using Refusal = CommandCase<std::string>;

class Refusals : public testing::TestWithParam<Refusal> {};

TEST_P(Refusals, PrintOneReasonAndRefuse)
{
    const Parsed parsed = parse(GetParam().arguments);
    EXPECT_FALSE(parsed.accepted);
    EXPECT_EQ(parsed.output, GetParam().expected);
}

const std::string point_size_line = "point size must be within 1 and 150\n";
const std::string texture_range_line = "wrong parameter: texture size\n";
const std::string power_of_two_line = "texture size is not a power of two\n";

// The rows show the order of the checks. First comes the argument count, then the point size, then
// the texture range, then the power of two, and then the switches from left to right, where the
// first unknown one is printed and parsing stops. TextureSize127 gets the range line, not the
// power-of-two one, because the range is checked first. 4294967424 is 2^32 + 128, which would
// become an accepted 128 if it wrapped.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, Refusals,
    testing::Values(
        Refusal{"NoArguments", {}, usage_text},
        Refusal{"FontOnly", {"f.ttf"}, usage_text},
        Refusal{"NoTextureSize", {"f.ttf", "12"}, usage_text},
        Refusal{"PointSize0", {"f.ttf", "0", "256"}, point_size_line},
        Refusal{"PointSize151", {"f.ttf", "151", "256"}, point_size_line},
        Refusal{"NegativePointSize", {"f.ttf", "-5", "256"}, point_size_line},
        Refusal{"PointSizeOfLetters", {"f.ttf", "abc", "256"}, point_size_line},
        Refusal{"EmptyPointSize", {"f.ttf", "", "256"}, point_size_line},
        // A switch among the positional arguments is read as a number.
        Refusal{"SwitchAsPointSize", {"f.ttf", "-b", "256"}, point_size_line},
        // Beyond 32 bits: saturated, never wrapped (4294967308 = 2^32 + 12).
        Refusal{"PointSizeAbove32Bits", {"f.ttf", "4294967308", "256"}, point_size_line},
        Refusal{"PointSizeBelow32Bits", {"f.ttf", "-4294967284", "256"}, point_size_line},
        Refusal{"PointSizeOf23Digits", {"f.ttf", "99999999999999999999999", "256"}, point_size_line},
        // The point size is checked first, so a bad texture size goes unnoticed.
        Refusal{"PointSizeCheckedFirst", {"f.ttf", "0", "100"}, point_size_line},
        Refusal{"TextureSize100", {"f.ttf", "12", "100"}, texture_range_line},
        Refusal{"TextureSize4096", {"f.ttf", "12", "4096"}, texture_range_line},
        Refusal{"TextureSize127", {"f.ttf", "12", "127"}, texture_range_line},
        Refusal{"TextureSizeAbove32Bits", {"f.ttf", "12", "4294967424"}, texture_range_line},
        Refusal{"TextureSize300", {"f.ttf", "12", "300"}, power_of_two_line},
        Refusal{"TextureSize1000", {"f.ttf", "12", "1000"}, power_of_two_line},
        // The texture size is checked before any switch.
        Refusal{"TextureSizeCheckedFirst", {"f.ttf", "12", "300", "-x"}, power_of_two_line},
        Refusal{"FirstUnknownSwitch", {"f.ttf", "12", "256", "-B", "--bmp", "-ext"}, "wrong option: -B\n"},
        Refusal{"DoubleDash", {"f.ttf", "12", "256", "--bmp"}, "wrong option: --bmp\n"},
        Refusal{"ShortenedSwitch", {"f.ttf", "12", "256", "-ext"}, "wrong option: -ext\n"},
        Refusal{"SwitchPrefix", {"f.ttf", "12", "256", "-s"}, "wrong option: -s\n"},
        Refusal{"LongerSwitch", {"f.ttf", "12", "256", "-solidx"}, "wrong option: -solidx\n"},
        Refusal{"SwitchWithDigit", {"f.ttf", "12", "256", "-ext-charset2"}, "wrong option: -ext-charset2\n"},
        Refusal{"EmptySwitch", {"f.ttf", "12", "256", ""}, "wrong option: \n"},
        Refusal{"StopsAtTheUnknown", {"f.ttf", "12", "256", "-bmp", "-x", "-grid"}, "wrong option: -x\n"}),
    ByRowName());

// Each switch and the flag it sets.
const struct SwitchFlag {
    // A pointer to the RunSettings member each switch sets. With it, one table drives setting,
    // clearing and checking every flag.
    const char* text;
    bool RunSettings::*flag;
} switch_flags[] = {
    {"-solid", &RunSettings::solid}, {"-grid", &RunSettings::grid},
    {"-bmp", &RunSettings::bmp},     {"-i", &RunSettings::italic},
    {"-u", &RunSettings::underline}, {"-b", &RunSettings::bold},
    {"-ext-charset", &RunSettings::ext_charset},
};

// Sets every flag true first, so passing proves the parser clears flags that are absent rather
// than merely leaving them alone.
TEST(CommandLine, ThreeArgumentsGiveAllFlagsFalse)
{
    Parsed parsed{};
    for (const SwitchFlag& named : switch_flags) {
        parsed.settings.*named.flag = true;
    }
    // Four entries: the program name and the three required arguments, with no switches.
    std::vector<const char*> argv{"glyphkiln", "dir/f.ttf", "12", "256"};
    testing::internal::CaptureStdout();
    ASSERT_TRUE(parse_command_line(4, argv.data(), parsed.settings));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    const RunSettings& settings = parsed.settings;
    EXPECT_EQ(settings.font_file, "dir/f.ttf");
    EXPECT_EQ(settings.point_size, 12);
    EXPECT_EQ(settings.texture_size, 256);
    for (const SwitchFlag& named : switch_flags) {
        EXPECT_FALSE(settings.*named.flag) << named.text;
    }
}

// Each switch alone must set its own flag and leave every other flag false. The flags are told
// apart by comparing member pointers.
TEST(CommandLine, EverySwitchSetsItsOwnFlag)
{
    for (const SwitchFlag& tested : switch_flags) {
        const Parsed parsed = parse({"f.ttf", "12", "256", tested.text});
        ASSERT_TRUE(parsed.accepted) << tested.text;
        for (const SwitchFlag& other : switch_flags) {
            EXPECT_EQ(parsed.settings.*other.flag, other.flag == tested.flag)
                << tested.text << " and " << other.text;
        }
    }
}

// Switches come in any order after the positional arguments, and repeating one (-b twice) is
// accepted, not refused. The point size 150 and texture size 2048 are the largest values accepted.
TEST(CommandLine, SwitchesInAnyOrderAndRepeated)
{
    const Parsed parsed =
        parse({"f.ttf", "150", "2048", "-ext-charset", "-b", "-b", "-i", "-u", "-grid", "-bmp", "-solid"});
    ASSERT_TRUE(parsed.accepted);
    for (const SwitchFlag& named : switch_flags) {
        EXPECT_TRUE(parsed.settings.*named.flag) << named.text;
    }
}

// Numbers are read like atoi: leading whitespace and a plus sign are accepted, and anything after
// the digits is ignored. Leading zeros stay decimal, so "007" gives 7.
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
