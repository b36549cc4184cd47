// A program that uses the installed font file reader as any other program
// would: only <glyphkiln/font_file_reader.h> and the flags pkg-config gives.
// It prints a few fields of a .gkf file in the layout of `gkf info --json`,
// so that the install test can hold them against what gkf reads.
#include <glyphkiln/font_file_reader.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: reader_client FILE.gkf\n");
        return 2;
    }
    glyphkiln::FontFileContents font;
    std::string error;
    if (!glyphkiln::read_font_file(argv[1], font, error)) {
        std::printf("%s: %s\n", argv[1], error.c_str());
        return 1;
    }
    std::printf("\"height\": %d,\n", font.height);
    std::printf("\"texture_width\": %d,\n", font.texture_size);
    std::printf("\"texture_height\": %d,\n", font.texture_height);
    glyphkiln::GlyphPlacement glyph;
    if (!glyphkiln::glyph_placement(font, 'A', glyph)) {
        std::printf("no placement for 'A'\n");
        return 1;
    }
    std::printf("{\"code\": 65, \"advance\": %d, \"x\": %d, \"y\": %d, \"width\": %d, "
                "\"height\": %d, \"offset_x\": %d, \"offset_y\": %d}\n",
                glyph.advance, glyph.x, glyph.y, glyph.width, glyph.height, glyph.offset_x,
                glyph.offset_y);
    return 0;
}
