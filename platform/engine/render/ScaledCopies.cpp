/*
 * Draws a scaled copy of texels onto a surface in one pass: Draw checks its input, then has each
 * target row stretched into a shared buffer and blended from there before the next row overwrites
 * it. That buffer is the only state kept between copies, so two copies must not run at once.
 * AgreesWithSdl runs Check, which puts the same copies through SDL and through Draw and compares
 * the results. Draw does not consult that answer itself, so a caller that needs SDL's exact bytes
 * asks first.
 */
#include "platform/engine/render/ScaledCopies.h"

#include <cstdint>
#include <vector>

#include "platform/engine/render/BilinearStretch.h"
#include "platform/engine/render/BlendedCopies.h"
#include "platform/engine/render/SdlColor.h"
#include "platform/engine/render/SdlComparison.h"

namespace Tovak::Engine::ScaledCopies {
namespace {

// A row of the stretched copy, kept from copy to copy (main thread only).
std::vector<std::uint32_t>& Stretched() {
    static std::vector<std::uint32_t> words;
    return words;
}

// Edges may touch: an inner rectangle ending at x 62 fits an outer one that ends there too.
bool Inside(const SDL_Rect& inner, const SDL_Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

bool Check() {
    constexpr int Width = 37;
    constexpr int Height = 13;
    constexpr int Size = 64;
    SdlComparison sides(Size, Width, Height, 17, 5, 11);
    bool agrees = sides.Ready() && BilinearStretch::AgreesWithSdl() && BlendedCopies::AgreesWithSdl();
    if (agrees) {
        // Some texels in a block of one colour.
        for (std::size_t at = 0; at < sides.texels.size(); ++at) {
            sides.texels[at] = at % Width < 8 ? 0xFF3366CCu : sides.texels[at];
        }
        sides.Upload();
        SDL_SetTextureScaleMode(sides.texture, SDL_ScaleModeLinear);
        // The clip spans x 1 to 62 and y 2 to 62, ends excluded. Each target below must stay
        // within it, since Draw refuses one that does not and the whole check would then fail.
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
            sides.CopyBySdl(clip, kind.source, kind.target, kind.modulation, kind.blend);
            agrees = Draw(sides.ours, clip, {sides.texels.data(), Width, Width, Height}, kind.source,
                          kind.target, kind.modulation, kind.blend) &&
                     sides.Same();
        }
    }
    return agrees;
}

}  // namespace

bool Draw(SDL_Surface* surface, const SDL_Rect& clip, const BlendedTriangles::Texels& texels,
          const SDL_Rect& source, const SDL_Rect& target, SDL_Color modulation, SDL_BlendMode blend) {
    // The null test comes first because the last test reads the surface's size. The source bounds
    // keep the stretcher within the texels.
    if (surface == nullptr ||
        (blend != SDL_BLENDMODE_BLEND && !(blend == SDL_BLENDMODE_NONE && White(modulation))) ||
        target.w <= 0 || target.h <= 0 || source.w <= 0 || source.h <= 0 || source.x < 0 || source.y < 0 ||
        source.x + source.w > texels.width || source.y + source.h > texels.height || !Inside(target, clip) ||
        !Inside(target, {0, 0, surface->w, surface->h})) {
        return false;
    }
    // Each row blended as soon as it is stretched, while it is in the cache.
    std::vector<std::uint32_t>& row = Stretched();
    row.resize(static_cast<std::size_t>(target.w));
    BilinearStretch::DrawByRow(texels, source, row.data(), target.w, target.h, [&](int y) {
        // The buffer passes as a picture one row high. For a target at y 3, row 9 lands on surface
        // row 12.
        BlendedCopies::Draw(surface, clip, {row.data(), target.w, target.w, 1}, {0, 0, target.w, 1}, target.x,
                            target.y + y, modulation, blend);
    });
    return true;
}

bool AgreesWithSdl() {
    // Check runs at the first call only. It must not call this function, as re-entering a static's
    // initialisation is undefined.
    static const bool agrees = Check();
    return agrees;
}

}  // namespace Tovak::Engine::ScaledCopies
