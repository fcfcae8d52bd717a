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
        entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                          entry.width + pad, entry.height + pad);
        if (entry.texture == nullptr) {
            Core::Console::Error("The texture \"" + texture->Name() + "\" cannot be drawn: " + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    }
    if (!padded_) {
        SDL_UpdateTexture(entry.texture, nullptr, texture->Pixels().data(), entry.width * 4);
        return entry.texture;
    }
    // The picture with its last column and row repeated once.
    const std::size_t row = static_cast<std::size_t>(entry.width) * 4;
    const std::size_t paddedRow = row + 4;
    staging_.resize(paddedRow * static_cast<std::size_t>(entry.height + 1));
    const std::uint8_t* source = texture->Pixels().data();
    for (int y = 0; y <= entry.height; ++y) {
        const std::uint8_t* from = source + row * static_cast<std::size_t>(std::min(y, entry.height - 1));
        std::uint8_t* to = staging_.data() + paddedRow * static_cast<std::size_t>(y);
        std::copy(from, from + row, to);
        std::copy(from + row - 4, from + row, to + row);
    }
    SDL_UpdateTexture(entry.texture, nullptr, staging_.data(), static_cast<int>(paddedRow));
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
