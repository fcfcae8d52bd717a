// Our bilinear stretch gives SDL's software stretch's bytes, and a scale of 1 gives the texels themselves.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/engine/render/BilinearStretch.h"

namespace Tovak::Engine {
namespace {
namespace Stretch {

constexpr int Width = 31;
constexpr int Height = 19;

// Texels of every alpha and colour, with see-through and opaque runs beside each other (a picture's edges).
std::vector<std::uint32_t> Picture() {
    std::vector<std::uint32_t> words(static_cast<std::size_t>(Width * Height));
    std::uint32_t state = 21;
    for (std::size_t at = 0; at < words.size(); ++at) {
        state = state * 1664525u + 1013904223u;
        const std::uint32_t kind = (at / 4 + at / 9) % 3;
        const std::uint32_t alpha = kind == 0 ? 0 : kind == 1 ? 255 : (state >> 24);
        words[at] = (alpha << 24) | ((state >> 4) & 0xFFFFFF);
    }
    return words;
}

// Blocks of one colour beside each other and beside texels that all differ (a ring: its see-through inside,
// its rim, its corners), where the stretch writes a flat block's colour as it is.
std::vector<std::uint32_t> Blocks() {
    std::vector<std::uint32_t> words = Picture();
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const bool inside = (x - 15) * (x - 15) + (y - 9) * (y - 9) < 40;
            const bool rim = !inside && x > 4 && x < 26;
            if (inside || rim || y < 3) {
                words[static_cast<std::size_t>(y * Width + x)] = inside ? 0u
                                                                 : rim  ? 0xFFD54F19u
                                                                        : 0xFF1B0F33u;
            }
        }
    }
    return words;
}

TEST(BilinearStretchTests, StretchesToSdlsBytesAtEveryScaleAndLeavesTheRestOfTheTarget) {
    ASSERT_TRUE(BilinearStretch::AgreesWithSdl());
    for (const auto& [kind, texels] :
         {std::pair{"texels that differ", Picture()}, std::pair{"blocks of one colour", Blocks()}}) {
        struct Case {
            SDL_Rect source;
            int width;
            int height;
        };
        const Case cases[] = {
            {{0, 0, Width, Height}, 100, 64},  // up
            {{0, 0, Width, Height}, 12, 7},    // down
            {{4, 3, 20, 11}, 27, 11},          // wider only
            {{4, 3, 20, 11}, 20, 30},          // taller only
            {{6, 2, 1, 5}, 9, 13},             // one texel wide
            {{6, 2, 8, 1}, 3, 4},              // one texel high
            {{0, 0, 2, 2}, 57, 41},            // a corner piece, far up
            {{10, 5, 17, 13}, 16, 12},         // a pixel smaller, as a card shrinks
        };
        // The target sits inside a larger buffer whose other words stay as they were.
        constexpr int Pitch = 120;
        constexpr int Rows = 70;
        constexpr std::uint32_t Untouched = 0x5A5A5A5Au;
        for (const Case& c : cases) {
            const std::string what = std::string(kind) + ", " + std::to_string(c.source.w) + "x" +
                                     std::to_string(c.source.h) + " to " + std::to_string(c.width) + "x" +
                                     std::to_string(c.height);
            SDL_Surface* from =
                SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(texels.data()), Width, Height,
                                                   32, Width * 4, SDL_PIXELFORMAT_ARGB8888);
            SDL_Surface* sdl =
                SDL_CreateRGBSurfaceWithFormat(0, c.width, c.height, 32, SDL_PIXELFORMAT_ARGB8888);
            ASSERT_NE(from, nullptr);
            ASSERT_NE(sdl, nullptr);
            SDL_Rect in = c.source;
            SDL_Rect out{0, 0, c.width, c.height};
            ASSERT_EQ(SDL_SoftStretchLinear(from, &in, sdl, &out), 0) << SDL_GetError();
            std::vector<std::uint32_t> ours(static_cast<std::size_t>(Pitch * Rows), Untouched);
            BilinearStretch::Draw({texels.data(), Width, Width, Height}, c.source,
                                  ours.data() + Pitch * 3 + 5, Pitch, c.width, c.height);
            int differ = 0;
            int spilled = 0;
            for (int y = 0; y < Rows; ++y) {
                for (int x = 0; x < Pitch; ++x) {
                    const std::uint32_t word = ours[static_cast<std::size_t>(y * Pitch + x)];
                    const bool inside = x >= 5 && x < 5 + c.width && y >= 3 && y < 3 + c.height;
                    if (!inside) {
                        spilled += word != Untouched ? 1 : 0;
                        continue;
                    }
                    const auto* row = static_cast<const std::uint8_t*>(sdl->pixels) + (y - 3) * sdl->pitch;
                    std::uint32_t expected = 0;
                    std::memcpy(&expected, row + (x - 5) * 4, 4);
                    differ += word != expected ? 1 : 0;
                }
            }
            EXPECT_EQ(differ, 0) << what;
            EXPECT_EQ(spilled, 0) << what;
            SDL_FreeSurface(sdl);
            SDL_FreeSurface(from);
        }
    }
}

TEST(BilinearStretchTests, AScaleOfOneGivesTheTexels) {
    const std::vector<std::uint32_t> texels = Picture();
    const SDL_Rect source{3, 2, 17, 9};
    std::vector<std::uint32_t> ours(static_cast<std::size_t>(source.w * source.h));
    BilinearStretch::Draw({texels.data(), Width, Width, Height}, source, ours.data(), source.w, source.w,
                          source.h);
    for (int y = 0; y < source.h; ++y) {
        for (int x = 0; x < source.w; ++x) {
            ASSERT_EQ(ours[static_cast<std::size_t>(y * source.w + x)],
                      texels[static_cast<std::size_t>((source.y + y) * Width + source.x + x)])
                << x << "," << y;
        }
    }
}

}  // namespace Stretch
}  // namespace
}  // namespace Tovak::Engine
