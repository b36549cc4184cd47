// RunSettings: everything the command line decides about one run.
#pragma once

#include <cstdint>
#include <string>

struct RunSettings {
    std::string font_file;      // first argument, verbatim
    std::int32_t point_size = 0;    // 1..150 after a successful parse
    std::int32_t texture_size = 0;  // 128, 256, 512, 1024 or 2048 after a successful parse

    // One byte each, in this order; all false unless their switch is given.
    bool solid = false;        // "-solid"
    bool grid = false;         // "-grid"
    bool bmp = false;          // "-bmp"
    bool italic = false;       // "-i"
    bool underline = false;    // "-u"
    bool bold = false;         // "-b"
    bool ext_charset = false;  // "-ext-charset"
};
