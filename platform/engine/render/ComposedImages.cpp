#include "platform/engine/render/ComposedImages.h"

#include <SDL.h>

namespace Tovak::Engine {

ComposedImages::ComposedImages(SDL_Renderer* renderer)
    : renderer_(renderer),
      available_(renderer != nullptr && SDL_RenderTargetSupported(renderer) == SDL_TRUE) {}

ComposedImages::~ComposedImages() {
    for (auto& [drawer, entry] : entries_) {
        if (entry.texture != nullptr) {
            SDL_DestroyTexture(entry.texture);
        }
    }
}

SDL_Texture* ComposedImages::Get(const void* drawer, SDL_Texture* source, const Stamp& stamp, int width,
                                 int height, const std::vector<Piece>& pieces) {
    if (!available_ || source == nullptr || width <= 0 || height <= 0) {
        return nullptr;
    }
    Entry& entry = entries_[drawer];
    entry.lastUsed = frame_;
    if (entry.texture != nullptr && entry.source == source && entry.stamp == stamp && entry.width == width &&
        entry.height == height && entry.pieces == pieces) {
        return entry.texture;
    }
    if (entry.texture != nullptr && (entry.width != width || entry.height != height)) {
        SDL_DestroyTexture(entry.texture);
        entry.texture = nullptr;
    }
    if (entry.texture == nullptr) {
        entry.texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        if (entry.texture == nullptr) {
            entries_.erase(drawer);
            return nullptr;
        }
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    }
    entry.source = source;
    entry.stamp = stamp;
    entry.width = width;
    entry.height = height;
    entry.pieces = pieces;
    ++made_;

    // The pieces do not overlap, so copying them as they are (no blending) gives the picture that drawing
    // them one by one over the frame would leave.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, entry.texture);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(source, &mode);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    for (const Piece& piece : pieces) {
        if (piece.flip == 0) {
            SDL_RenderCopy(renderer_, source, &piece.source, &piece.target);
        } else {
            SDL_RenderCopyEx(renderer_, source, &piece.source, &piece.target, 0, nullptr,
                             static_cast<SDL_RendererFlip>(piece.flip));
        }
    }
    SDL_SetTextureBlendMode(source, mode);
    SDL_SetRenderTarget(renderer_, previous);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    return entry.texture;
}

void ComposedImages::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > EvictAfterFrames) {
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
