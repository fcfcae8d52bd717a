#include "platform/engine/render/ScaledCopies.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/engine/render/BilinearStretch.h"
#include "platform/engine/render/BlendedCopies.h"

namespace Tovak::Engine::ScaledCopies {
namespace {

// The stretched copy, kept from copy to copy (main thread only).
std::vector<std::uint32_t>& Stretched() {
    static std::vector<std::uint32_t> words;
    return words;
}

bool Inside(const SDL_Rect& inner, const SDL_Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

bool Check() {
    constexpr int Width = 37;
    constexpr int Height = 13;
    constexpr int Size = 64;
    // Texels see-through, opaque and in between, some in blocks of one colour; a background of every alpha.
    std::vector<std::uint32_t> texels(static_cast<std::size_t>(Width * Height));
    std::vector<std::uint32_t> background(static_cast<std::size_t>(Size * Size));
    std::uint32_t state = 17;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    for (std::size_t at = 0; at < texels.size(); ++at) {
        const std::uint32_t kind = (at / 5 + at / 11) % 4;
        const std::uint32_t alpha = kind == 0 ? 0 : kind == 1 ? 255 : next() & 0xFF;
        texels[at] = at % Width < 8 ? 0xFF3366CCu : (alpha << 24) | (next() & 0xFFFFFF);
    }
    for (std::uint32_t& pixel : background) {
        pixel = next() | (next() << 24);
    }
    SDL_Surface* sdl = SDL_CreateRGBSurfaceWithFormat(0, Size, Size, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, Size, Size, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = sdl != nullptr ? SDL_CreateSoftwareRenderer(sdl) : nullptr;
    SDL_Texture* texture = renderer != nullptr ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                                   SDL_TEXTUREACCESS_STREAMING, Width, Height)
                                               : nullptr;
    bool agrees = texture != nullptr && ours != nullptr && sdl->pitch == Size * 4 &&
                  ours->pitch == Size * 4 && BilinearStretch::AgreesWithSdl() &&
                  BlendedCopies::AgreesWithSdl();
    if (agrees) {
        SDL_UpdateTexture(texture, nullptr, texels.data(), Width * 4);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        const SDL_Rect clip{1, 2, Size - 3, Size - 4};
        struct Kind {
            SDL_Color modulation;
            SDL_BlendMode blend;
            SDL_Rect source;
            SDL_Rect target;
        };
        const Kind kinds[] = {
            {{255, 255, 255, 255}, SDL_BLENDMODE_BLEND, {0, 0, Width, Height}, {3, 4, 52, 19}},
            {{255, 255, 255, 255}, SDL_BLENDMODE_BLEND, {2, 1, 30, 11}, {5, 3, 29, 10}},
            {{255, 255, 255, 255}, SDL_BLENDMODE_NONE, {0, 0, Width, Height}, {2, 9, 40, 50}},
            {{255, 255, 255, 140}, SDL_BLENDMODE_BLEND, {4, 2, 21, 9}, {6, 7, 23, 9}},
            {{90, 250, 31, 200}, SDL_BLENDMODE_BLEND, {0, 0, Width, Height}, {1, 2, 18, 7}}};
        for (const Kind& kind : kinds) {
            if (!agrees) {
                break;
            }
            const SDL_Color m = kind.modulation;
            SDL_SetTextureColorMod(texture, m.r, m.g, m.b);
            SDL_SetTextureAlphaMod(texture, m.a);
            SDL_SetTextureBlendMode(texture, kind.blend);
            std::memcpy(sdl->pixels, background.data(), background.size() * 4);
            std::memcpy(ours->pixels, background.data(), background.size() * 4);
            SDL_RenderSetClipRect(renderer, &clip);
            SDL_RenderCopy(renderer, texture, &kind.source, &kind.target);
            SDL_RenderFlush(renderer);
            agrees = Draw(ours, clip, {texels.data(), Width, Width, Height}, kind.source, kind.target, m,
                          kind.blend) &&
                     std::memcmp(sdl->pixels, ours->pixels, background.size() * 4) == 0;
        }
    }
    if (texture != nullptr) {
        SDL_DestroyTexture(texture);
    }
    if (renderer != nullptr) {
        SDL_DestroyRenderer(renderer);
    }
    SDL_FreeSurface(ours);
    SDL_FreeSurface(sdl);
    return agrees;
}

}  // namespace

bool Draw(SDL_Surface* surface, const SDL_Rect& clip, const BlendedTriangles::Texels& texels,
          const SDL_Rect& source, const SDL_Rect& target, SDL_Color modulation, SDL_BlendMode blend) {
    const bool white =
        modulation.r == 255 && modulation.g == 255 && modulation.b == 255 && modulation.a == 255;
    if (surface == nullptr || (blend != SDL_BLENDMODE_BLEND && !(blend == SDL_BLENDMODE_NONE && white)) ||
        target.w <= 0 || target.h <= 0 || source.w <= 0 || source.h <= 0 || source.x < 0 || source.y < 0 ||
        source.x + source.w > texels.width || source.y + source.h > texels.height || !Inside(target, clip) ||
        !Inside(target, {0, 0, surface->w, surface->h})) {
        return false;
    }
    std::vector<std::uint32_t>& words = Stretched();
    words.resize(static_cast<std::size_t>(target.w) * static_cast<std::size_t>(target.h));
    BilinearStretch::Draw(texels, source, words.data(), target.w, target.w, target.h);
    BlendedCopies::Draw(surface, clip, {words.data(), target.w, target.w, target.h},
                        {0, 0, target.w, target.h}, target.x, target.y, modulation, blend);
    return true;
}

bool AgreesWithSdl() {
    static const bool agrees = Check();
    return agrees;
}

}  // namespace Tovak::Engine::ScaledCopies
