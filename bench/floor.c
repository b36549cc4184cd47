/* glyphkiln_floor: the library work a glyphkiln run cannot avoid, and nothing
 * else. It makes the same SDL and SDL_ttf calls as the tool, in the same order
 * and on the same data (start, font open and style, atlas creation, per
 * character one render, one TTF_SizeText, one blit and one free, the BMP save,
 * the atlas freed, shutdown), and none of the tool's own work: no pixel
 * reading, no run-length coding, no font file.
 *
 * Written in C on purpose: a C program loads no C++ runtime (libstdc++,
 * libgcc_s), so the figure it gives is the true floor of a process making
 * these calls, start-up included. The little arithmetic it needs (pixel size,
 * atlas height, where a glyph's box is centred in its cell) is restated here
 * in C; bench/run.sh checks that the floor's image is byte for byte the
 * tool's, so a drift between the two cannot go unnoticed.
 *
 *   glyphkiln_floor <font.ttf> <ptsize> <texture_size> <image.bmp> [-ext-charset] [-solid]
 *
 * The arguments are taken as given, without checks: this is a measuring
 * instrument, run only by the benchmark script. */
#include <SDL.h>
#include <SDL_ttf.h>

#include <stdlib.h>
#include <string.h>

enum { first_code = 32, cells_per_row = 16 };

int main(int argc, char** argv)
{
    int point_size;
    int texture_size;
    int ext_charset = 0;
    int solid = 0;
    int last_code;
    int status = 0;
    int index;
    int code;
    TTF_Font* font;
    SDL_Surface* atlas;
    SDL_Color white;
    SDL_RWops* stream;

    if (argc < 5) {
        return 2;
    }
    point_size = (int)strtol(argv[2], NULL, 10);
    texture_size = (int)strtol(argv[3], NULL, 10);
    for (index = 5; index < argc; ++index) {
        ext_charset = ext_charset || strcmp(argv[index], "-ext-charset") == 0;
        solid = solid || strcmp(argv[index], "-solid") == 0;
    }
    last_code = ext_charset ? 255 : 127;

    /* Started in the tool's order: SDL_ttf, then SDL without any subsystem. */
    TTF_Init();
    SDL_Init(0);

    /* The pixel size: (4 × points − 1) / 3, truncated. */
    font = TTF_OpenFont(argv[1], (4 * point_size - 1) / 3);
    if (font == NULL) {
        SDL_Quit();
        TTF_Quit();
        return 1;
    }
    TTF_SetFontStyle(font, TTF_STYLE_NORMAL);

    /* The atlas: 24 bits, red in the first byte of each pixel; T × T/2 for
     * the basic set, T × T for the extended one. */
    atlas = SDL_CreateRGBSurface(SDL_SWSURFACE, texture_size,
                                 ext_charset ? texture_size : texture_size / 2, 24,
                                 0x000000FF, 0x0000FF00, 0x00FF0000, 0);
    if (atlas == NULL) {
        status = 1;
    } else {
        white.r = 255;
        white.g = 255;
        white.b = 255;
        white.unused = 0;
        for (code = first_code; code <= last_code; ++code) {
            /* The character as Latin-1 text: its byte, then 0. */
            const char text[2] = {(char)code, '\0'};
            SDL_Surface* const glyph = solid ? TTF_RenderText_Solid(font, text, white)
                                             : TTF_RenderText_Blended(font, text, white);
            int width = 0;
            int height = 0;
            int cell;
            SDL_Rect destination;
            if (glyph == NULL) {
                continue;
            }
            TTF_SizeText(font, text, &width, &height);
            /* The box centred on the centre of the character's cell. */
            cell = code - first_code;
            destination.x = (Sint16)(((cell % cells_per_row) * texture_size) / cells_per_row +
                                     texture_size / (2 * cells_per_row) - width / 2);
            destination.y = (Sint16)(((cell / cells_per_row) * texture_size) / cells_per_row +
                                     texture_size / (2 * cells_per_row) - height / 2);
            destination.w = (Uint16)width;
            destination.h = (Uint16)height;
            SDL_UpperBlit(glyph, NULL, atlas, &destination);
            SDL_FreeSurface(glyph);
        }

        stream = SDL_RWFromFile(argv[4], "wb");
        if (stream == NULL || SDL_SaveBMP_RW(atlas, stream, 1) != 0) {
            status = 1;
        }
        SDL_FreeSurface(atlas);
    }

    /* Ended in the tool's order: SDL, the font, SDL_ttf. */
    SDL_Quit();
    TTF_CloseFont(font);
    TTF_Quit();
    return status;
}
