#include "platform/engine/render/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/core/Console.h"
#include "platform/engine/graphics/Texture.h"

namespace Tovak::Engine {

TextureCache::~TextureCache() {
    for (auto& [key, entry] : entries_) {
        if (entry.texture != nullptr) {
            SDL_DestroyTexture(entry.texture);
        }
    }
}

SDL_Texture* TextureCache::Get(const std::shared_ptr<Texture>& texture) {
    if (!IsAlive(texture) || texture->Width() <= 0 || texture->Height() <= 0) {
        return nullptr;
    }
    Entry& entry = entries_[texture.get()];
    const bool same = !entry.source.expired() && entry.source.lock() == texture;
    if (same && entry.texture != nullptr && entry.version == texture->Version() &&
        entry.width == texture->Width() && entry.height == texture->Height()) {
        return entry.texture;
    }
    if (entry.texture != nullptr && (entry.width != texture->Width() || entry.height != texture->Height())) {
        SDL_DestroyTexture(entry.texture);
        entry.texture = nullptr;
    }
    entry.source = texture;
    entry.version = texture->Version();
    entry.width = texture->Width();
    entry.height = texture->Height();
    if (entry.texture == nullptr) {
        const int pad = padded_ ? 1 : 0;
        // The software renderer blends ARGB8888 fastest; others take the bytes as they are.
        entry.texture =
            SDL_CreateTexture(renderer_, padded_ ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_ABGR8888,
                              SDL_TEXTUREACCESS_STATIC, entry.width + pad, entry.height + pad);
        if (entry.texture == nullptr) {
            Core::Console::Error("The texture \"" + texture->Name() +
                                 "\" cannot be drawn: " + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    }
    if (!padded_) {
        SDL_UpdateTexture(entry.texture, nullptr, texture->Pixels().data(), entry.width * 4);
        return entry.texture;
    }
    // The picture as ARGB8888 words, with its last column and row repeated once.
    const auto width = static_cast<std::size_t>(entry.width);
    staging_.resize((width + 1) * static_cast<std::size_t>(entry.height + 1));
    const std::uint8_t* source = texture->Pixels().data();
    for (int y = 0; y <= entry.height; ++y) {
        const std::uint8_t* from =
            source + width * 4 * static_cast<std::size_t>(std::min(y, entry.height - 1));
        std::uint32_t* to = staging_.data() + (width + 1) * static_cast<std::size_t>(y);
        for (std::size_t x = 0; x <= width; ++x) {
            const std::uint8_t* pixel = from + std::min(x, width - 1) * 4;
            to[x] = (std::uint32_t{pixel[3]} << 24) | (std::uint32_t{pixel[0]} << 16) |
                    (std::uint32_t{pixel[1]} << 8) | pixel[2];
        }
    }
    SDL_UpdateTexture(entry.texture, nullptr, staging_.data(), static_cast<int>((width + 1) * 4));
    return entry.texture;
}

void TextureCache::Prune() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.source.expired() || it->second.source.lock()->IsDestroyed()) {
            if (it->second.texture != nullptr) {
                SDL_DestroyTexture(it->second.texture);
            }
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Tovak::Engine
