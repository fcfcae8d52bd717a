// Scaled copies drawn by our own stretch and blend give SDL's software renderer's pixels byte for byte.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/engine/render/DrawList.h"
#include "platform/engine/render/HeadlessTarget.h"
#include "platform/engine/render/ScaledCopies.h"
#include "platform/engine/render/SdlComparison.h"
#include "platform/engine/testing/DrawnBySdlAndByOwn.h"

namespace Tovak::Engine {
namespace {
namespace Scaled {

// The surface and texture sizes share no simple ratio, so the stretches below land between texels
// rather than on them.
constexpr int SurfaceWidth = 90;
constexpr int SurfaceHeight = 70;
constexpr int TextureWidth = 41;
constexpr int TextureHeight = 23;

std::uint32_t Next(std::uint32_t& state) {
    // Unsigned arithmetic wraps at 32 bits, which this generator relies on. The low eight bits are
    // dropped, as they repeat after short cycles, so a call yields 24 bits.
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

// Texels see-through, opaque and in between, some in a block of one colour (a text's clear margin, a
// panel's middle); ARGB words.
std::vector<std::uint32_t> Picture() {
    // A fixed seed gives the same picture on each run, so a failing pixel can be found again.
    std::uint32_t state = 7;
    std::vector<std::uint32_t> words(static_cast<std::size_t>(TextureWidth * TextureHeight));
    for (std::size_t at = 0; at < words.size(); ++at) {
        // Two strides of different length give uneven stretches: texels 0 to 2 are kind 0 and
        // clear, 3 to 5 are kind 1 and opaque, and 6 to 8 are kinds 2 and 3, which take a random
        // alpha.
        const std::uint32_t kind = (at / 3 + at / 7) % 4;
        const std::uint32_t alpha = kind == 0 ? 0 : kind == 1 ? 255 : Next(state) & 0xFF;
        // Columns 31 to 40 of each row are zero, the block of one colour.
        words[at] = at % TextureWidth > 30 ? 0u : (alpha << 24) | (Next(state) & 0xFFFFFF);
    }
    return words;
}

// A background of every alpha, as a picture composed over see-through pixels has.
std::vector<std::uint32_t> Background() {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(SurfaceWidth * SurfaceHeight));
    std::uint32_t state = 13;
    for (std::uint32_t& pixel : pixels) {
        // One draw fills the 24 colour bits, and the low byte of another is shifted up to become
        // the alpha.
        pixel = Next(state) | (Next(state) << 24);
    }
    return pixels;
}

TEST(ScaledCopiesTests, ScaledCopiesInsideTheirClipGiveTheSoftwareRenderersPixelsAndCutOnesAreLeftToIt) {
    // There is no point in comparing pixels where the module itself reports that it does not match
    // SDL.
    ASSERT_TRUE(ScaledCopies::AgreesWithSdl());
    const std::vector<std::uint32_t> texels = Picture();
    const std::vector<std::uint32_t> background = Background();
    struct Case {
        const char* what;
        SDL_Rect source;
        SDL_Rect target;
        SDL_Rect clip;
        SDL_Color modulation;
        SDL_BlendMode blend;
        // Whether ours draws it (else SDL must).
        bool drawn;
    };
    const SDL_Rect whole{0, 0, SurfaceWidth, SurfaceHeight};
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Rect all{0, 0, TextureWidth, TextureHeight};
    // The drawn cases have targets wholly inside their clip: the first spans x 4 to 87 and y 6 to
    // 57 on a surface of 90 by 70. A cut target, one starting at x -9, and a faded copy without
    // blending must be refused.
    const Case cases[] = {
        {"up", all, {4, 6, 83, 51}, whole, white, SDL_BLENDMODE_BLEND, true},
        {"down", all, {10, 9, 19, 11}, whole, white, SDL_BLENDMODE_BLEND, true},
        {"a text a pixel narrower and taller",
         all,
         {20, 30, 40, 24},
         whole,
         white,
         SDL_BLENDMODE_BLEND,
         true},
        {"a corner piece", {0, 0, 9, 9}, {50, 3, 8, 8}, whole, white, SDL_BLENDMODE_BLEND, true},
        {"faded", {3, 2, 30, 17}, {7, 40, 33, 19}, whole, {255, 255, 255, 120}, SDL_BLENDMODE_BLEND, true},
        {"tinted and faded",
         all,
         {30, 20, 50, 29},
         {28, 18, 60, 40},
         {90, 250, 31, 200},
         SDL_BLENDMODE_BLEND,
         true},
        {"unblended", all, {1, 1, 60, 30}, whole, white, SDL_BLENDMODE_NONE, true},
        {"cut by the clip", all, {4, 6, 83, 51}, {20, 12, 30, 20}, white, SDL_BLENDMODE_BLEND, false},
        {"off the surface's edge", all, {-9, 40, 50, 30}, whole, white, SDL_BLENDMODE_BLEND, false},
        {"unblended and faded", all, {1, 1, 60, 30}, whole, {255, 255, 255, 90}, SDL_BLENDMODE_NONE, false},
    };
    for (const Case& c : cases) {
        // Both sides start again from the same background in each case, so no case sees what an
        // earlier one drew.
        SdlComparison sides(SurfaceWidth, SurfaceHeight, background, TextureWidth, TextureHeight, texels);
        ASSERT_TRUE(sides.Ready());
        // The mode belongs to SDL's texture and must be set before SDL copies; our own Draw is
        // given no mode.
        SDL_SetTextureScaleMode(sides.texture, SDL_ScaleModeLinear);
        sides.CopyBySdl(c.clip, c.source, c.target, c.modulation, c.blend);
        const bool drawn =
            ScaledCopies::Draw(sides.ours, c.clip, {texels.data(), TextureWidth, TextureWidth, TextureHeight},
                               c.source, c.target, c.modulation, c.blend);
        EXPECT_EQ(drawn, c.drawn) << c.what;
        if (drawn) {
            EXPECT_TRUE(sides.Same()) << c.what;
        } else {
            // A refusal must come before the first pixel is written, since SDL is then to draw
            // over an untouched surface.
            EXPECT_EQ(std::memcmp(sides.ours->pixels, background.data(), background.size() * 4), 0) << c.what;
        }
    }
}

// A draw list's scaled copies of a linear-scaled texture, inside their clips and cut by them, among SDL's
// commands: drawn on the software surface by ours where they can be, the frame is SDL's to the byte.
TEST(ScaledCopiesTests, ADrawListsScaledCopiesDrawTheFrameSdlDraws) {
    const std::vector<std::uint32_t> texels = Picture();
    const SDL_Rect screen{0, 0, 120, 90};
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Rect all{0, 0, TextureWidth, TextureHeight};
    // Both frames come from this one lambda, so the two sides get the same commands in the same
    // order.
    const auto drawn = Testing::DrawnBySdlAndByOwn(
        screen.w, screen.h, texels, TextureWidth, TextureHeight, SDL_ScaleModeLinear,
        [&](DrawList& list, SDL_Texture* streaming) {
            // An opaque fill without blending comes first, so what the surface held before cannot
            // show through.
            list.Fill(screen, screen, {20, 40, 60, 255}, SDL_BLENDMODE_NONE);
            list.Copy(screen, streaming, all, {10, 10, 40, 22}, 0, white, SDL_BLENDMODE_BLEND, {});
            // This half-clear fill overlaps the copy before it and lies under part of the next, so
            // a copy drawn out of its turn would change the frame.
            list.Fill(screen, {30, 20, 40, 30}, {200, 30, 30, 120}, SDL_BLENDMODE_BLEND);
            list.Copy(screen, streaming, {2, 3, 30, 15}, {40, 30, 61, 33}, 0, {255, 255, 255, 150},
                      SDL_BLENDMODE_BLEND, {});
            // The clip ends at y 55 and the target starts at y 50, so five rows remain: this copy
            // is cut, and falls to SDL in the middle of the list.
            list.Copy({25, 15, 60, 40}, streaming, all, {20, 50, 70, 30}, 0, white, SDL_BLENDMODE_BLEND, {});
            list.Copy(screen, streaming, all, {80, 5, 39, 24}, 0, white, SDL_BLENDMODE_NONE, {});
        });
    EXPECT_EQ(drawn[0], drawn[1]);
}

}  // namespace Scaled
}  // namespace
}  // namespace Tovak::Engine
