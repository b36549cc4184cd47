// Atlas creation, glyph rendering and glyph placement.
#include "atlas/atlas.h"

#include "atlas/character_measure.h"
#include "atlas/font_safety.h"
#include "atlas/one_character_text.h"
#include "cli/console.h"
#include "fontfile/cell_geometry.h"

namespace {

// The atlas stores each pixel as red, green, blue bytes in memory order.
constexpr Uint32 atlas_red_mask = 0x000000FF;
constexpr Uint32 atlas_green_mask = 0x0000FF00;
constexpr Uint32 atlas_blue_mask = 0x00FF0000;
constexpr int atlas_depth = 24;

// The destination of a glyph image of `size` in the cell of `code`.
SDL_Rect centred_glyph_rect(int code, int texture_size, CharacterSize size)
{
    const GlyphOrigin origin = centred_glyph_origin(code, texture_size, size.width, size.height);
    SDL_Rect rect;
    rect.x = static_cast<Sint16>(origin.x);
    rect.y = static_cast<Sint16>(origin.y);
    rect.w = static_cast<Uint16>(size.width);
    rect.h = static_cast<Uint16>(size.height);
    return rect;
}

}  // namespace

SurfaceHandle create_atlas_surface(int texture_size, CharacterSet set)
{
    return SurfaceHandle(SDL_CreateRGBSurface(SDL_SWSURFACE, texture_size,
                                              atlas_height(set, texture_size), atlas_depth,
                                              atlas_red_mask, atlas_green_mask, atlas_blue_mask, 0));
}

SDL_Rect glyph_rect(TTF_Font* font, int code, int texture_size)
{
    return centred_glyph_rect(code, texture_size, measure_character(font, code));
}

SurfaceHandle render_atlas(TTF_Font* font, int texture_size, bool solid, bool ext_charset)
{
    const CharacterSet set = character_set_for(ext_charset);
    SurfaceHandle atlas = create_atlas_surface(texture_size, set);
    if (!atlas) {
        print_line("Error creating texture surface");
        return atlas;
    }

    SDL_Color white;
    white.r = 255;
    white.g = 255;
    white.b = 255;
    white.unused = 0;

    for (int code = first_character_code; code <= last_character_code(set); ++code) {
        // Measured first: the image SDL_ttf would render has this size, and a
        // crafted font's giant glyph is left out like one it cannot render.
        const CharacterSize size = measure_character(font, code);
        if (!glyph_can_be_rendered(font, code, size)) {
            continue;
        }
        const OneCharacterText text = one_character_text(code);
        const SurfaceHandle glyph(solid ? TTF_RenderText_Solid(font, text.c_str(), white)
                                        : TTF_RenderText_Blended(font, text.c_str(), white));
        if (!glyph) {
            continue;
        }
        SDL_Rect destination = centred_glyph_rect(code, texture_size, size);
        SDL_UpperBlit(glyph.get(), nullptr, atlas.get(), &destination);
    }
    return atlas;
}
