/*
 * Hands text to SDL's clipboard while SDL's video is running, and otherwise serves it from a
 * string kept in the process.
 */
#include "engine/window/Clipboard.h"

#include <memory>

#include <SDL.h>

namespace huevella::Clipboard {
namespace {

std::string withoutWindow;

}  // namespace

void SetText(const std::string& text) {
    withoutWindow = text;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text.c_str());
}

std::string Text() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return withoutWindow;
    // SDL gives the caller a string of its own, which must be released with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

}  // namespace huevella::Clipboard
