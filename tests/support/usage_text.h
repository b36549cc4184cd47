// The usage text, byte for byte, as the tool must print it.
#pragma once

inline const char* const expected_usage_text =
    "Usage: glyphkiln <font.ttf> <ptsize> <texture_size> [options]\n"
    "Example: glyphkiln verdana.ttf 12 256\n"
    "Available options:\n"
    " -i            Render italic text\n"
    " -u            Render underlined text\n"
    " -b            Render bold text\n"
    " -solid        Render text without antialiasing\n"
    " -grid         Draw a grid in the .bmp file\n"
    " -bmp          Create a .bmp file\n"
    " -ext-charset  Also ouput extended ASCII characters\n";
