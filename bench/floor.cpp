// glyphkiln_floor: the library work a glyphkiln run cannot avoid, and nothing
// else. It makes the same SDL and SDL_ttf calls as the tool, in the same order
// and on the same data (start, font open and style, atlas creation, per
// character one render, one TTF_SizeText, one blit and one free, the BMP save,
// shutdown), and none of the tool's own work: no pixel reading, no run-length
// coding, no font file. The benchmark measures glyphkiln against it.
//
//   glyphkiln_floor <font.ttf> <ptsize> <texture_size> <image.bmp> [-ext-charset] [-solid]
//
// The arguments are taken as given, without checks: this is a measuring
// instrument, run only by the benchmark script.
#include "app/libraries.h"
#include "app/pixel_size.h"
#include "fontfile/cell_geometry.h"
#include "atlas/character_set.h"
#include "atlas/surface_handle.h"

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc < 5) {
        return 2;
    }
    const int point_size = static_cast<int>(std::strtol(argv[2], nullptr, 10));
    const int texture_size = static_cast<int>(std::strtol(argv[3], nullptr, 10));
    bool ext_charset = false;
    bool solid = false;
    for (int index = 5; index < argc; ++index) {
        ext_charset = ext_charset || std::strcmp(argv[index], "-ext-charset") == 0;
        solid = solid || std::strcmp(argv[index], "-solid") == 0;
    }
    const CharacterSet set = character_set_for(ext_charset);

    // Started and ended in the tool's order.
    const TtfLibrary ttf;
    FontHandle font;
    const SdlLibrary sdl;

    font.reset(TTF_OpenFont(argv[1], pixel_size_for_points(point_size)));
    if (!font) {
        return 1;
    }
    TTF_SetFontStyle(font.get(), TTF_STYLE_NORMAL);

    // The atlas's format: 24 bits, red in the first byte of each pixel.
    const SurfaceHandle atlas(SDL_CreateRGBSurface(SDL_SWSURFACE, texture_size,
                                                   atlas_height(set, texture_size), 24,
                                                   0x000000FF, 0x0000FF00, 0x00FF0000, 0));
    if (!atlas) {
        return 1;
    }

    SDL_Color white;
    white.r = 255;
    white.g = 255;
    white.b = 255;
    white.unused = 0;
    for (int code = first_character_code; code <= last_character_code(set); ++code) {
        const OneCharacterText text = one_character_text(code);
        const SurfaceHandle glyph(solid ? TTF_RenderText_Solid(font.get(), text.c_str(), white)
                                        : TTF_RenderText_Blended(font.get(), text.c_str(), white));
        if (!glyph) {
            continue;
        }
        int width = 0;
        int height = 0;
        TTF_SizeText(font.get(), text.c_str(), &width, &height);
        const GlyphOrigin origin = centred_glyph_origin(code, texture_size, width, height);
        SDL_Rect destination;
        destination.x = static_cast<Sint16>(origin.x);
        destination.y = static_cast<Sint16>(origin.y);
        destination.w = static_cast<Uint16>(width);
        destination.h = static_cast<Uint16>(height);
        SDL_UpperBlit(glyph.get(), nullptr, atlas.get(), &destination);
    }

    SDL_RWops* const stream = SDL_RWFromFile(argv[4], "wb");
    if (stream == nullptr) {
        return 1;
    }
    return SDL_SaveBMP_RW(atlas.get(), stream, 1) == 0 ? 0 : 1;
}
