/*
 * Maps each packed colour to a filled texture, so that repeated requests for a colour reuse one
 * fill. Get marks a strip as drawn or makes one; EndFrame runs after a frame's requests, resets
 * the marks, drops unmarked strips and moves let-go textures from retiring_ to retired_. The
 * textures stay owned here, so a caller of Get must not destroy them.
 */
#include "platform/engine/render/FlatStrips.h"

#include <SDL.h>

#include <algorithm>

namespace Tovak::Engine {

FlatStrips::FlatStrips(SDL_Renderer* renderer) : renderer_(renderer) {}

// Must run while the renderer still lives, since SDL frees a renderer's textures with it. Clear
// first moves the strips' textures to retiring_, so the loop below reaches them too.
FlatStrips::~FlatStrips() {
    Clear();
    for (const auto* list : {&retiring_, &retired_}) {
        for (SDL_Texture* texture : *list) {
            SDL_DestroyTexture(texture);
        }
    }
}

void FlatStrips::Clear() {
    for (auto& [rgba, strip] : strips_) {
        retiring_.push_back(strip.texture);
    }
    strips_.clear();
}

SDL_Texture* FlatStrips::Get(std::uint32_t rgba, int width) {
    if (width <= 0) {
        return nullptr;
    }
    if (auto found = strips_.find(rgba); found != strips_.end()) {
        if (found->second.width >= width) {
            found->second.drawn = true;
            return found->second.texture;
        }
        retiring_.push_back(found->second.texture);
        strips_.erase(found);
    }
    if (strips_.size() >= MaxStrips) {
        Clear();
    }
    // Rounded up, so that rectangles of a colour a little wider than the first (a button's middle, then a
    // panel's) share its strip; never wider than the target needs.
    int outputWidth = 0;
    int outputHeight = 0;
    // A width of 300 becomes 512; 1070 becomes 1280, then 1080 on an output that wide. A request
    // wider than the output keeps its own width.
    const int rounded = (width + WidthStep - 1) / WidthStep * WidthStep;
    if (SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight) == 0 && outputWidth > 0) {
        width = std::max(width, std::min(rounded, outputWidth));
    } else {
        width = rounded;
    }
    // Filled in place, with no copy of the strip in between.
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, Rows);
    void* pixels = nullptr;
    int pitch = 0;
    if (texture == nullptr || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
        if (texture != nullptr) {
            SDL_DestroyTexture(texture);
        }
        return nullptr;
    }
    // Alpha moves from the lowest byte to the highest: 0x112233FF becomes 0xFF112233.
    const std::uint32_t argb = (rgba << 24) | (rgba >> 8);
    for (int y = 0; y < Rows; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + y * pitch);
        std::fill(row, row + width, argb);
    }
    SDL_UnlockTexture(texture);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // The drawn mark keeps its default of true, so a new strip outlives the EndFrame of the frame
    // that asked for it.
    strips_[rgba] = {texture, width};
    ++made_;
    return texture;
}

void FlatStrips::EndFrame() {
    for (SDL_Texture* texture : retired_) {
        SDL_DestroyTexture(texture);
    }
    // After the swap retiring_ holds the pointers just destroyed, so it is emptied without
    // destroying them again.
    retired_.swap(retiring_);
    retiring_.clear();
    for (auto it = strips_.begin(); it != strips_.end();) {
        if (!it->second.drawn) {
            SDL_DestroyTexture(it->second.texture);
            it = strips_.erase(it);
        } else {
            it->second.drawn = false;
            ++it;
        }
    }
}

}  // namespace Tovak::Engine
