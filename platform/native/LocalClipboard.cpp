/*
 * Reads the system clipboard while SDL's video subsystem is up and text_ otherwise; SetText fills
 * text_ in both cases.
 */
#include "platform/native/LocalClipboard.h"

#include <SDL.h>

#include "platform/core/Console.h"

namespace Tovak::Native {

namespace {

bool HasSystemClipboard() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

void LocalClipboard::SetText(std::string_view text) {
    text_ = std::string(text);
    if (HasSystemClipboard() && SDL_SetClipboardText(text_.c_str()) != 0) {
        Core::Console::Warning(std::string("Could not set the clipboard: ") + SDL_GetError());
    }
}

std::string LocalClipboard::GetText() const {
    if (!HasSystemClipboard()) {
        return text_;
    }
    char* text = SDL_GetClipboardText();
    if (text == nullptr) {
        return {};
    }
    // SDL allocated this text, so it is copied before SDL_free releases it.
    std::string result(text);
    SDL_free(text);
    return result;
}

}  // namespace Tovak::Native
