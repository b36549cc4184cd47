// One glyphkiln conversion as a test parameter: a test font, the point and
// texture sizes and the switches.
#pragma once

#include "tests/support/row_names.h"

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

struct ConversionCase {
    int point_size;
    int texture_size;
    std::vector<std::string> switches;
    int style;   // the style bits the switches stand for
    std::string font_name = "DejaVuSans.ttf";
};

inline void PrintTo(const ConversionCase& tested, std::ostream* stream)
{
    *stream << tested.font_name << ' ' << tested.point_size << ' ' << tested.texture_size;
    for (const std::string& name : tested.switches) {
        *stream << ' ' << name;
    }
}

// The font without "DejaVu" and ".ttf", the sizes, and the switches without
// their dashes, "-ext-charset" as "ext": "SerifBold_40_1024_b_ext".
inline std::string row_name(const ConversionCase& tested)
{
    std::string font = tested.font_name.substr(0, tested.font_name.rfind('.'));
    if (font.rfind("DejaVu", 0) == 0) {
        font.erase(0, 6);
    }
    std::string name;
    for (const char letter : font) {
        if (std::isalnum(static_cast<unsigned char>(letter)) != 0) {
            name += letter;
        }
    }
    name += '_' + std::to_string(tested.point_size) + '_' + std::to_string(tested.texture_size);
    for (const std::string& switch_name : tested.switches) {
        name += '_' + (switch_name == "-ext-charset" ? std::string("ext") : switch_name.substr(1));
    }
    return name;
}

// The arguments after the font file.
inline std::vector<std::string> arguments_of(const ConversionCase& tested)
{
    std::vector<std::string> arguments{std::to_string(tested.point_size),
                                       std::to_string(tested.texture_size)};
    arguments.insert(arguments.end(), tested.switches.begin(), tested.switches.end());
    return arguments;
}

inline bool has_switch(const ConversionCase& tested, const std::string& name)
{
    return std::find(tested.switches.begin(), tested.switches.end(), name) != tested.switches.end();
}
