// libFuzzer target for the whole conversion: any bytes taken as a font
// through SDL_ttf, with the options the first two bytes pick, must be refused
// or converted without a crash or a sanitizer report, and what is converted
// must be a valid font file, read back whole by the reader.
//
// Input: byte 0 picks the point size (1 to 48), byte 1 the switches (bit 0
// bold, 1 italic, 2 underline, 3 solid, 4 extended set, 5 a 256 texture
// instead of 128); the rest is the font.
#include "app/pixel_size.h"
#include "atlas/atlas.h"
#include "atlas/font_safety.h"
#include "atlas/libraries.h"
#include "fontfile/font_file_reader.h"
#include "fontfile/font_file_writer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// The libraries, started once for the whole fuzzing run, and the folder the
// font files go to: conversion_fuzz_output/ in the working folder (CTest's is
// the build folder), kept from run to run. Each file is removed once read
// back, so that not even a crash (which skips every destructor) leaves more
// than the empty folder.
struct Session {
    TtfLibrary ttf;
    SdlLibrary sdl;
    std::string folder = "conversion_fuzz_output";

    Session()
    {
        if (mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) {
            std::abort();
        }
    }
};

Session& session()
{
    static Session started;
    return started;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) {
        return 0;
    }
    const Session& libraries = session();
    const int point_size = 1 + data[0] % 48;
    const int switches = data[1];
    const int style = switches & 7;
    const bool solid = (switches & 8) != 0;
    const bool ext_charset = (switches & 16) != 0;
    const int texture_size = (switches & 32) != 0 ? 256 : 128;

    // The stream reads the bytes in place and is freed with the font (or at once, when no font opens).
    SDL_RWops* stream = SDL_RWFromConstMem(data + 2, static_cast<int>(size - 2));
    const FontHandle font(TTF_OpenFontRW(stream, 1, pixel_size_for_points(point_size)));
    if (!font || !font_can_be_rendered(font.get())) {
        return 0;
    }
    // SDL_ttf adds the bold bit for a bold face, so the file may hold more bits.
    TTF_SetFontStyle(font.get(), style);
    const SurfaceHandle atlas = render_atlas(font.get(), texture_size, solid, ext_charset);
    if (!atlas) {
        return 0;
    }
    const std::string path = libraries.folder + "/font.gkf";
    bool clamped = false;
    // The font comes from memory: there is no input file to protect.
    if (!write_font_file(atlas.get(), font.get(), point_size, path, "", ext_charset, clamped)) {
        std::abort();
    }
    glyphkiln::FontFileContents contents;
    std::string error;
    const bool read = glyphkiln::read_font_file(path, contents, error);
    unlink(path.c_str());
    if (!read || contents.point_size != point_size ||
        contents.style != TTF_GetFontStyle(font.get()) || contents.texture_size != texture_size) {
        std::abort();
    }
    return 0;
}
