#include "platform/engine/render/FlatStrips.h"

#include <SDL.h>

#include <vector>

namespace Tovak::Engine {

FlatStrips::FlatStrips(SDL_Renderer* renderer) : renderer_(renderer) {}

FlatStrips::~FlatStrips() {
    Clear();
}

void FlatStrips::Clear() {
    for (auto& [rgba, strip] : strips_) {
        SDL_DestroyTexture(strip.texture);
    }
    strips_.clear();
}

SDL_Texture* FlatStrips::Get(std::uint32_t rgba, int width) {
    if (width <= 0) {
        return nullptr;
    }
    if (auto found = strips_.find(rgba); found != strips_.end()) {
        if (found->second.width >= width) {
            return found->second.texture;
        }
        SDL_DestroyTexture(found->second.texture);
        strips_.erase(found);
    }
    if (strips_.size() >= MaxStrips) {
        Clear();
    }
    int outputWidth = 0;
    int outputHeight = 0;
    if (SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight) == 0 && outputWidth > width) {
        width = outputWidth;
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, Rows);
    if (texture == nullptr) {
        return nullptr;
    }
    const std::uint32_t argb = (rgba << 24) | (rgba >> 8);
    const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * Rows, argb);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    strips_[rgba] = {texture, width};
    return texture;
}

}  // namespace Tovak::Engine
