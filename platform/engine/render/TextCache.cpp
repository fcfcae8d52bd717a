#include "platform/engine/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "platform/core/Console.h"

namespace Tovak::Engine {

namespace {

bool TtfStarted() {
    static const bool started = [] {
        if (TTF_WasInit() > 0 || TTF_Init() == 0) {
            return true;
        }
        Core::Console::Error(std::string("Text cannot be drawn: SDL2_ttf did not start: ") + TTF_GetError());
        return false;
    }();
    return started;
}

}  // namespace

TextCache::~TextCache() {
    for (auto& [key, entry] : runs_) {
        if (entry.run.texture != nullptr) {
            SDL_DestroyTexture(entry.run.texture);
        }
    }
    for (auto& [key, entry] : fonts_) {
        if (entry.font != nullptr) {
            TTF_CloseFont(entry.font);
        }
    }
}

TTF_Font* TextCache::FontAt(const std::string& facePath, int style, int pixels) {
    const FontKey key{facePath, style, pixels};
    auto found = fonts_.find(key);
    if (found == fonts_.end()) {
        FontEntry entry;
        if (TtfStarted()) {
            entry.font = TTF_OpenFont(facePath.c_str(), pixels);
            if (entry.font == nullptr) {
                Core::Console::Error("The font \"" + facePath + "\" cannot be drawn: " + TTF_GetError());
            } else {
                TTF_SetFontKerning(entry.font, 0);
                TTF_SetFontStyle(entry.font, style);
            }
        }
        found = fonts_.emplace(key, entry).first;
    }
    found->second.lastUsed = frame_;
    return found->second.font;
}

const TextCache::Run* TextCache::Get(const std::string& facePath, bool bold, bool italic, int pixels,
                                     const std::string& text) {
    if (facePath.empty() || text.empty()) {
        return nullptr;
    }
    pixels = std::clamp(pixels, 1, MaximumPixels);
    const int style = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
    const RunKey key{facePath, style, pixels, text};
    auto found = runs_.find(key);
    if (found != runs_.end()) {
        found->second.lastUsed = frame_;
        FontAt(facePath, style, pixels);
        return found->second.run.texture != nullptr ? &found->second.run : nullptr;
    }
    RunEntry entry;
    entry.lastUsed = frame_;
    if (TTF_Font* font = FontAt(facePath, style, pixels)) {
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (surface != nullptr && padded_) {
            SDL_Surface* wider = SDL_CreateRGBSurfaceWithFormat(0, surface->w + 1, surface->h + 1, 32,
                                                                SDL_PIXELFORMAT_ARGB8888);
            if (wider != nullptr) {
                SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
                SDL_BlitSurface(surface, nullptr, wider, nullptr);
            }
            SDL_FreeSurface(surface);
            surface = wider;
        }
        if (surface != nullptr) {
            entry.run.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            entry.run.width = surface->w - (padded_ ? 1 : 0);
            entry.run.height = surface->h - (padded_ ? 1 : 0);
            entry.run.ascent = TTF_FontAscent(font);
            SDL_FreeSurface(surface);
            if (entry.run.texture != nullptr) {
                SDL_SetTextureBlendMode(entry.run.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(entry.run.texture, SDL_ScaleModeLinear);
            }
        }
    }
    found = runs_.emplace(key, entry).first;
    return found->second.run.texture != nullptr ? &found->second.run : nullptr;
}

void TextCache::EndFrame() {
    ++frame_;
    for (auto it = runs_.begin(); it != runs_.end();) {
        if (frame_ - it->second.lastUsed > EvictAfterFrames) {
            if (it->second.run.texture != nullptr) {
                SDL_DestroyTexture(it->second.run.texture);
            }
            it = runs_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = fonts_.begin(); it != fonts_.end();) {
        if (frame_ - it->second.lastUsed > EvictAfterFrames) {
            if (it->second.font != nullptr) {
                TTF_CloseFont(it->second.font);
            }
            it = fonts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Tovak::Engine
