// Owners for SDL_ttf, SDL and an open font, for every program that opens
// fonts: glyphkiln for its run, gkf to read a source font's kerning.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>

// SDL_ttf, started for the lifetime of the object.
class TtfLibrary {
public:
    TtfLibrary() { TTF_Init(); }
    ~TtfLibrary() { TTF_Quit(); }
    TtfLibrary(const TtfLibrary&) = delete;
    TtfLibrary& operator=(const TtfLibrary&) = delete;
};

// SDL, started for the lifetime of the object, without any subsystem: the
// tool draws only into software surfaces and writes files. Starting video
// would make SDL pick a display driver, and on a machine without a display
// it falls back to a text-terminal driver that writes escape sequences to
// standard output (or ends the process when TERM is unset).
class SdlLibrary {
public:
    SdlLibrary() { SDL_Init(0); }
    ~SdlLibrary() { SDL_Quit(); }
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;
};

struct FontDeleter {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

using FontHandle = std::unique_ptr<TTF_Font, FontDeleter>;
