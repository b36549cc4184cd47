// The one-character texts the atlas renders and measures each character of
// the set through. Pure; no SDL.
#pragma once

// A character as SDL_ttf's Latin-1 text functions take it: its byte, then 0.
// Codes from 128 up are Latin-1 characters.
struct OneCharacterText {
    char bytes[2];
    const char* c_str() const { return bytes; }
};

constexpr OneCharacterText one_character_text(int code)
{
    return OneCharacterText{{static_cast<char>(code), '\0'}};
}
