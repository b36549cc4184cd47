// The libraries started and one font opened the way a run opens it, for
// tests that render or measure in process.
#pragma once

#include "app/pixel_size.h"
#include "atlas/libraries.h"

#include <string>

class FontSession {
public:
    FontSession(const std::string& font_file, int point_size, int style = TTF_STYLE_NORMAL)
    {
        font_.reset(TTF_OpenFont(font_file.c_str(), pixel_size_for_points(point_size)));
        if (font_) {
            TTF_SetFontStyle(font_.get(), style);
        }
    }

    TTF_Font* font() const { return font_.get(); }

private:
    TtfLibrary ttf_;
    FontHandle font_;
    SdlLibrary sdl_;
};
