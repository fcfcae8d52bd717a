// Blended unscaled copies drawn by our own blend give SDL's software renderer's pixels byte for byte.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/engine/render/BlendedCopies.h"
#include "platform/engine/render/DrawList.h"
#include "platform/engine/render/HeadlessTarget.h"
#include "platform/engine/render/SdlColor.h"
#include "platform/engine/render/SdlComparison.h"
#include "platform/engine/testing/DrawnBySdlAndByOwn.h"

namespace Tovak::Engine {
namespace {
namespace Copies {

// The sizes decide what the cases below can test: a 43x29 texture placed at 9,7 ends at column 51
// and row 35, inside the surface, while one placed at -11,33 runs off the left and bottom edges.
constexpr int SurfaceWidth = 70;
constexpr int SurfaceHeight = 50;

// Steps the caller's state, wrapping at 32 bits, and returns its upper 24 bits, because the low
// bits of such a generator repeat quickly. The same starting state gives the same numbers on each
// run.
std::uint32_t Next(std::uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

// Texels see-through, opaque and in between, in runs of every length and alone; ARGB words.
std::vector<std::uint32_t> Picture(int width, int height) {
    std::uint32_t state = 3;
    std::vector<std::uint32_t> words(static_cast<std::size_t>(width * height));
    for (std::size_t at = 0; at < words.size(); ++at) {
        // The two divisions step at different places, which makes the runs uneven: texels 0 to 2
        // are see-through, 3 and 4 opaque, 5 to 8 of varying alpha, and 9 is see-through alone.
        const std::uint32_t kind = (at / 5 + at / 3) % 4;
        const std::uint32_t alpha = kind == 0 ? 0 : kind == 1 ? 255 : Next(state) & 0xFF;
        // The colour bits are random even where alpha is 0, so a blend that let a see-through
        // texel's colour through would show up as a difference.
        words[at] = (alpha << 24) | (Next(state) & 0xFFFFFF);
    }
    return words;
}

TEST(BlendedCopiesTests, CopiesBlendToTheSoftwareRenderersPixelsByteForByte) {
    ASSERT_TRUE(BlendedCopies::AgreesWithSdl());
    constexpr int TextureWidth = 43;
    constexpr int TextureHeight = 29;
    const std::vector<std::uint32_t> texels = Picture(TextureWidth, TextureHeight);
    // A background of every alpha, as a picture composed over see-through pixels has.
    std::vector<std::uint32_t> background(static_cast<std::size_t>(SurfaceWidth * SurfaceHeight));
    std::uint32_t state = 11;
    for (std::uint32_t& pixel : background) {
        // One call fills the low 24 bits; of the other only the low byte survives the shift and
        // becomes the alpha.
        pixel = Next(state) | (Next(state) << 24);
    }
    // Source and target have the same size in each case, as these copies are unscaled. The
    // modulation's colour tints the texels and its alpha fades them.
    struct Case {
        const char* what;
        SDL_Rect source;
        SDL_Rect target;
        SDL_Rect clip;
        SDL_Color modulation;
    };
    const SDL_Rect whole{0, 0, SurfaceWidth, SurfaceHeight};
    const SDL_Color white{255, 255, 255, 255};
    // Cuts on the left or top must move the first texel read as well as the first pixel written.
    // In the last case the target starts at -4,-3 and the clip at 3,2, so the first texel drawn is
    // column 7, row 5. In "clipped away" the clip misses the target and the background has to stay
    // as it was.
    const Case cases[] = {
        {"the whole texture",
         {0, 0, TextureWidth, TextureHeight},
         {9, 7, TextureWidth, TextureHeight},
         whole,
         white},
        {"a part, an odd width", {5, 3, 17, 11}, {30, 20, 17, 11}, whole, white},
        {"one texel", {7, 7, 1, 1}, {3, 3, 1, 1}, whole, white},
        {"cut by a clip",
         {0, 0, TextureWidth, TextureHeight},
         {9, 7, TextureWidth, TextureHeight},
         {20, 12, 13, 9},
         white},
        {"off the surface's edges",
         {0, 0, TextureWidth, TextureHeight},
         {-11, 33, TextureWidth, TextureHeight},
         whole,
         white},
        {"clipped away", {0, 0, 10, 10}, {0, 0, 10, 10}, {40, 40, 10, 10}, white},
        {"faded",
         {0, 0, TextureWidth, TextureHeight},
         {13, 5, TextureWidth, TextureHeight},
         whole,
         {255, 255, 255, 140}},
        {"tinted", {2, 1, 33, 20}, {13, 5, 33, 20}, whole, {200, 120, 255, 255}},
        {"tinted, faded and clipped",
         {0, 0, TextureWidth, TextureHeight},
         {-4, -3, TextureWidth, TextureHeight},
         {3, 2, 30, 20},
         {90, 250, 31, 200}},
    };
    for (const Case& c : cases) {
        for (const SDL_BlendMode blend : {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_NONE}) {
            // Unblended, an unmodulated copy is the texels copied.
            if (blend == SDL_BLENDMODE_NONE && !White(c.modulation)) {
                // Modulated cases are therefore compared with blending only.
                continue;
            }
            // Built anew for each case and blend mode, so both sides start from the same
            // background and nothing drawn earlier lies under the copy.
            SdlComparison sides(SurfaceWidth, SurfaceHeight, background, TextureWidth, TextureHeight, texels);
            ASSERT_TRUE(sides.Ready());
            sides.CopyBySdl(c.clip, c.source, c.target, c.modulation, blend);
            // Only the target's corner is passed, and the size comes from the source. A case whose
            // target had another size would have SDL scale while this draw did not.
            BlendedCopies::Draw(sides.ours, c.clip,
                                {texels.data(), TextureWidth, TextureWidth, TextureHeight}, c.source,
                                c.target.x, c.target.y, c.modulation, blend);
            EXPECT_TRUE(sides.Same()) << c.what << (blend == SDL_BLENDMODE_NONE ? ", unblended" : "");
        }
    }
}

// The commands overlap and most of them blend, so one drawn out of its turn changes the pixels.
// That is how comparing the finished pictures also checks the order.
TEST(BlendedCopiesTests, ADrawListsOwnCopiesKeepTheirTurnAmongSdlsCommands) {
    constexpr int Size = 40;
    const std::vector<std::uint32_t> texels = Picture(Size, Size);
    const SDL_Rect screen{0, 0, 120, 90};
    const SDL_Color white{255, 255, 255, 255};
    const auto drawn = Testing::DrawnBySdlAndByOwn(
        screen.w, screen.h, texels, Size, Size, SDL_ScaleModeNearest,
        [&](DrawList& list, SDL_Texture* streaming) {
            // Copies blended, faded, flipped and scaled (SDL's), and fills between them.
            list.Fill(screen, screen, {20, 40, 60, 255}, SDL_BLENDMODE_NONE);
            list.Copy(screen, streaming, {0, 0, Size, Size}, {10, 10, Size, Size}, 0, white,
                      SDL_BLENDMODE_BLEND, {});
            // Covers columns 30 to 49 and rows 20 to 49 of the copy before it, and the next copy
            // lands partly on the fill, so a swap of either pair would show.
            list.Fill(screen, {30, 20, 40, 30}, {200, 30, 30, 120}, SDL_BLENDMODE_BLEND);
            // The clip differs from the screen but ends on row 54, the copy's own last row, so it
            // takes nothing off the 30x30 copy.
            list.Copy({25, 15, 60, 40}, streaming, {3, 4, 30, 30}, {30, 25, 30, 30}, 0, {255, 255, 255, 150},
                      SDL_BLENDMODE_BLEND, {});
            list.Copy(screen, streaming, {0, 0, Size, Size}, {70, 40, Size, Size}, SDL_FLIP_HORIZONTAL, white,
                      SDL_BLENDMODE_BLEND, {});
            list.Copy(screen, streaming, {0, 0, Size, Size}, {50, 5, 25, 33}, 0, white, SDL_BLENDMODE_BLEND,
                      {});
            // Lies partly on the flipped copy (columns 70 to 79, rows 60 to 79), so an unscaled
            // copy has to wait for a flipped one queued before it.
            list.Copy(screen, streaming, {5, 5, 20, 20}, {60, 60, 20, 20}, 0, white, SDL_BLENDMODE_BLEND, {});
            // Unblended, plain and faded.
            list.Copy(screen, streaming, {2, 3, 20, 20}, {95, 2, 20, 20}, 0, white, SDL_BLENDMODE_NONE, {});
            // With no blending the alpha of 90 still modulates the texels, so this copy is not the
            // plain texels that the one before it writes.
            list.Copy(screen, streaming, {2, 3, 20, 20}, {95, 62, 20, 20}, 0, {255, 255, 255, 90},
                      SDL_BLENDMODE_NONE, {});
            // A source past the texture's edge, which SDL cuts and stretches.
            list.Copy(screen, streaming, {30, 20, 30, 30}, {2, 50, 30, 30}, 0, white, SDL_BLENDMODE_BLEND,
                      {});
        });
    EXPECT_EQ(drawn[0], drawn[1]);
}

// A copy of texels all of one colour (a flat strip: a fading panel's middle, a rim) blends to SDL's bytes
// with the texel's part worked out once: see-through, faint, in between and opaque texels, plain, faded and
// tinted, inside the surface, cut by a clip and off its edges. So too in a draw list's flat copies, drawn on
// the surface or by SDL.
TEST(BlendedCopiesTests, FlatCopiesBlendToTheSoftwareRenderersPixelsByteForByte) {
    ASSERT_TRUE(BlendedCopies::AgreesWithSdl());
    constexpr int StripWidth = 45;
    constexpr int StripHeight = 23;
    constexpr int Size = 64;
    SdlComparison sides(Size, StripWidth, StripHeight, 17, 5, 3);
    ASSERT_TRUE(sides.Ready());
    const SDL_Rect whole{0, 0, Size, Size};
    // The source is made from the target's size, starting at the texture's corner, so a target
    // must be no larger than the 45x23 strip or the source would run past the texture.
    struct Place {
        SDL_Rect target;
        SDL_Rect clip;
    };
    // The fourth place loses 11 columns on the left and keeps 14 of its 23 rows above the bottom
    // edge. The last is a single column that loses its top 5 rows.
    const Place places[] = {{{9, 7, StripWidth, StripHeight}, whole},
                            {{3, 2, 13, 5}, whole},
                            {{9, 7, StripWidth, StripHeight}, {20, 12, 13, 9}},
                            {{-11, 50, StripWidth, StripHeight}, whole},
                            {{40, -5, 1, StripHeight}, whole}};
    const SDL_Color modulations[] = {
        {255, 255, 255, 255}, {255, 255, 255, 140}, {255, 213, 79, 200}, {90, 250, 31, 255}};
    SDL_SetTextureBlendMode(sides.texture, SDL_BLENDMODE_BLEND);
    // The alphas are 0, 5, 140 and 255. The first texel has a colour but no alpha, so blending it
    // must leave the surface's colours alone.
    for (const std::uint32_t texel : {0x00A0B0C0u, 0x05FFFFFFu, 0x8C3A7FD2u, 0xFFD54F19u}) {
        std::fill(sides.texels.begin(), sides.texels.end(), texel);
        // SDL draws from the texture while our side is given the texel's value, so the texture has
        // to be refreshed for each texel or the two would draw different colours.
        sides.Upload();
        for (const SDL_Color& modulation : modulations) {
            SDL_SetTextureColorMod(sides.texture, modulation.r, modulation.g, modulation.b);
            SDL_SetTextureAlphaMod(sides.texture, modulation.a);
            for (const Place& place : places) {
                // Blending depends on what is already there, so each place starts from the reset
                // surfaces and not from the last place's result.
                sides.Reset();
                const SDL_Rect source{0, 0, place.target.w, place.target.h};
                SDL_RenderSetClipRect(sides.renderer, &place.clip);
                SDL_RenderCopy(sides.renderer, sides.texture, &source, &place.target);
                // SDL may hold render commands in a queue; the flush makes it draw them before the
                // pixels are compared.
                SDL_RenderFlush(sides.renderer);
                BlendedCopies::DrawFlat(sides.ours, place.clip, texel, place.target, modulation);
                // The channels are bytes, which a stream would print as characters, hence the int
                // conversions.
                EXPECT_TRUE(sides.Same())
                    << std::hex << texel << std::dec << " modulated " << int{modulation.r} << ","
                    << int{modulation.g} << "," << int{modulation.b} << "," << int{modulation.a} << " at "
                    << place.target.x << "," << place.target.y;
            }
        }
    }

    // A dimmer's and a fading rim's flat copies in a draw list, over a picture.
    std::vector<std::uint8_t> drawn[2];
    // The first pass gives Submit no surface and the second gives it the target's own. Each pass
    // has a new target and textures, so the second does not start from the first one's pixels.
    for (int own = 0; own < 2; ++own) {
        auto target = HeadlessTarget::Create(SurfaceWidth, SurfaceHeight);
        ASSERT_NE(target, nullptr);
        SDL_Renderer* renderer = target->Renderer();
        const std::vector<std::uint32_t> texels = Picture(SurfaceWidth, SurfaceHeight);
        SDL_Texture* picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                 SDL_TEXTUREACCESS_STREAMING, SurfaceWidth, SurfaceHeight);
        SDL_UpdateTexture(picture, nullptr, texels.data(), SurfaceWidth * 4);
        SDL_Texture* strip = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                               SDL_TEXTUREACCESS_STREAMING, StripWidth, StripHeight);
        // The words are opaque with red 255, green 213 and blue 79, the colour given to CopyFlat
        // below. The two must match, since a flat copy can be drawn from either the texture or
        // that colour.
        const std::vector<std::uint32_t> gold(static_cast<std::size_t>(StripWidth * StripHeight),
                                              0xFFFFD54Fu);
        SDL_UpdateTexture(strip, nullptr, gold.data(), StripWidth * 4);
        const SDL_Rect screen{0, 0, SurfaceWidth, SurfaceHeight};
        DrawList list;
        // Unblended and as large as the screen, so it replaces whatever the new target held and
        // gives both passes the same pixels to blend over.
        list.Copy(screen, picture, screen, screen, 0, {255, 255, 255, 255}, SDL_BLENDMODE_NONE, {});
        list.CopyFlat(screen, strip, {255, 213, 79, 255}, {0, 0, 40, 20}, {5, 5, 40, 20},
                      {255, 255, 255, 120}, SDL_BLENDMODE_BLEND, {});
        // The clip ends at column 59 and row 39, so this 12x23 copy at 50,20 loses 2 columns and 3
        // rows.
        list.CopyFlat({0, 0, 60, 40}, strip, {255, 213, 79, 255}, {0, 0, 12, 23}, {50, 20, 12, 23},
                      {200, 180, 255, 171}, SDL_BLENDMODE_BLEND, {});
        list.Submit(renderer, own == 1 ? target->SoftwareSurface() : nullptr);
        // The surface's bytes are read directly below, so SDL's queued commands must have been
        // carried out first.
        SDL_RenderFlush(renderer);
        SDL_Surface* surface = target->SoftwareSurface();
        const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
        // The bytes are copied out because the surface goes away with the target at the end of the
        // pass.
        drawn[own].assign(bytes, bytes + static_cast<std::ptrdiff_t>(surface->pitch) * surface->h);
        // Textures belong to the renderer, so they are destroyed while the target that holds it
        // still lives.
        SDL_DestroyTexture(strip);
        SDL_DestroyTexture(picture);
    }
    EXPECT_EQ(drawn[0], drawn[1]);
}

}  // namespace Copies
}  // namespace
}  // namespace Tovak::Engine
