// Command-line parsing: positional arguments, their limits, and the switches.
#include "cli/command_line.h"

#include "cli/console.h"
#include "fontfile/texture_size.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int min_point_size = 1;
constexpr int max_point_size = 150;

struct Switch {
    const char* text;
    bool RunSettings::*flag;
};

// Matched in this order; the first exact match wins.
constexpr Switch switches[] = {
    {"-solid", &RunSettings::solid},
    {"-grid", &RunSettings::grid},
    {"-bmp", &RunSettings::bmp},
    {"-i", &RunSettings::italic},
    {"-u", &RunSettings::underline},
    {"-b", &RunSettings::bold},
    {"-ext-charset", &RunSettings::ext_charset},
};

int to_int_saturating(const char* text)
{
    const long value = std::strtol(text, nullptr, 10);
    if (value > INT_MAX) {
        return INT_MAX;
    }
    if (value < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

}  // namespace

// The usage text and every message of the tool are an interface, not prose:
// asset pipelines and their scripts match these lines byte for byte (the
// manual page quotes them the same way), so their wording, spacing and
// spelling stay as they are, "ouput" in the last line included. A reworded
// line would break a caller without any error of its own to show for it.
void print_usage()
{
    print_line("Usage: glyphkiln <font.ttf> <ptsize> <texture_size> [options]");
    print_line("Example: glyphkiln verdana.ttf 12 256");
    print_line("Available options:");
    print_line(" -i            Render italic text");
    print_line(" -u            Render underlined text");
    print_line(" -b            Render bold text");
    print_line(" -solid        Render text without antialiasing");
    print_line(" -grid         Draw a grid in the .bmp file");
    print_line(" -bmp          Create a .bmp file");
    print_line(" -ext-charset  Also ouput extended ASCII characters");
}

bool parse_command_line(int argc, const char* const* argv, RunSettings& settings)
{
    if (argc <= 3) {
        print_usage();
        return false;
    }

    settings.font_file = argv[1];

    settings.point_size = to_int_saturating(argv[2]);
    if (settings.point_size < min_point_size || settings.point_size > max_point_size) {
        print_line("point size must be within 1 and 150");
        return false;
    }

    settings.texture_size = to_int_saturating(argv[3]);
    if (settings.texture_size < smallest_texture_size || settings.texture_size > largest_texture_size) {
        print_line("wrong parameter: texture size");
        return false;
    }
    if (!is_power_of_two(settings.texture_size)) {
        print_line("texture size is not a power of two");
        return false;
    }

    for (const Switch& option : switches) {
        settings.*option.flag = false;
    }

    for (int index = 4; index < argc; ++index) {
        const char* argument = argv[index];
        bool matched = false;
        for (const Switch& option : switches) {
            if (std::strcmp(argument, option.text) == 0) {
                settings.*option.flag = true;
                matched = true;
                break;
            }
        }
        if (!matched) {
            print_line(std::string("wrong option: ") + argument);
            return false;
        }
    }
    return true;
}
