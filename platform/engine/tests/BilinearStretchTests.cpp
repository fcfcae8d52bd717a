// Our bilinear stretch gives SDL's software stretch's bytes on each instruction set it runs (SSE2, AVX2 where
// the processor has it), and a scale of 1 gives the texels themselves.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <string>
#include <tuple>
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

// The instruction sets this processor runs.
std::vector<BilinearStretch::Instructions> InstructionSets() {
    std::vector<BilinearStretch::Instructions> sets{BilinearStretch::Instructions::Baseline};
    if (BilinearStretch::Widest() == BilinearStretch::Instructions::Avx2) {
        sets.push_back(BilinearStretch::Instructions::Avx2);
    }
    return sets;
}

TEST(BilinearStretchTests, StretchesToSdlsBytesAtEveryScaleAndLeavesTheRestOfTheTarget) {
    ASSERT_TRUE(BilinearStretch::AgreesWithSdl());
    for (const BilinearStretch::Instructions instructions : InstructionSets()) {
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
                {{0, 0, Width, Height}, 9, 60},    // to less than half its width, taller
                {{1, 1, 29, 17}, 41, 23},          // up by less than half, an odd width
            };
            // The target sits inside a larger buffer whose other words stay as they were.
            constexpr int Pitch = 120;
            constexpr int Rows = 70;
            constexpr std::uint32_t Untouched = 0x5A5A5A5Au;
            for (const Case& c : cases) {
                const std::string what =
                    std::string(kind) + ", " +
                    (instructions == BilinearStretch::Instructions::Avx2 ? "AVX2, " : "") +
                    std::to_string(c.source.w) + "x" + std::to_string(c.source.h) + " to " +
                    std::to_string(c.width) + "x" + std::to_string(c.height);
                SDL_Surface* from =
                    SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(texels.data()), Width,
                                                       Height, 32, Width * 4, SDL_PIXELFORMAT_ARGB8888);
                SDL_Surface* sdl =
                    SDL_CreateRGBSurfaceWithFormat(0, c.width, c.height, 32, SDL_PIXELFORMAT_ARGB8888);
                ASSERT_NE(from, nullptr);
                ASSERT_NE(sdl, nullptr);
                SDL_Rect in = c.source;
                SDL_Rect out{0, 0, c.width, c.height};
                ASSERT_EQ(SDL_SoftStretchLinear(from, &in, sdl, &out), 0) << SDL_GetError();
                std::vector<std::uint32_t> ours(static_cast<std::size_t>(Pitch * Rows), Untouched);
                BilinearStretch::Draw({texels.data(), Width, Width, Height}, c.source,
                                      ours.data() + Pitch * 3 + 5, Pitch, c.width, c.height, instructions);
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
                        const auto* row =
                            static_cast<const std::uint8_t*>(sdl->pixels) + (y - 3) * sdl->pitch;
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
}

// AVX2 stretches eight pixels at a time where SSE2 does four and four columns where it does two: each leaves
// the baseline's bytes, on a card's picture (a ring, its inside see-through, on texels that all differ) at
// the sizes a drag takes it through, and at widths that leave every remainder of eight.
TEST(BilinearStretchTests, Avx2LeavesTheBaselinesBytes) {
    if (BilinearStretch::Widest() != BilinearStretch::Instructions::Avx2) {
        GTEST_SKIP() << "this processor has no AVX2";
    }
    constexpr int Side = 129;
    std::vector<std::uint32_t> texels(static_cast<std::size_t>(Side * Side));
    std::uint32_t state = 5;
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            state = state * 1664525u + 1013904223u;
            const int r = (x - 64) * (x - 64) + (y - 64) * (y - 64);
            texels[static_cast<std::size_t>(y * Side + x)] = r < 40 * 40   ? 0u
                                                             : r < 56 * 56 ? 0xFFE53935u
                                                                           : state ^ (state >> 7);
        }
    }
    std::vector<std::pair<SDL_Rect, SDL_Point>> cases;
    for (int size = 90; size <= 190; size += 7) {
        cases.push_back({{0, 0, Side, Side}, {size, size + 1}});
    }
    for (int width = 1; width <= 17; ++width) {
        cases.push_back({{3, 5, width + 2, 9}, {width, 13}});
        cases.push_back({{3, 5, 11, 9}, {width, 4}});
    }
    for (const auto& [source, size] : cases) {
        std::vector<std::uint32_t> baseline(static_cast<std::size_t>(size.x * size.y));
        std::vector<std::uint32_t> wide(baseline.size(), 0x5A5A5A5Au);
        BilinearStretch::Draw({texels.data(), Side, Side, Side}, source, baseline.data(), size.x, size.x,
                              size.y, BilinearStretch::Instructions::Baseline);
        BilinearStretch::Draw({texels.data(), Side, Side, Side}, source, wide.data(), size.x, size.x, size.y,
                              BilinearStretch::Instructions::Avx2);
        EXPECT_EQ(baseline, wide) << source.w << "x" << source.h << " to " << size.x << "x" << size.y;
    }
}

// Stretched a row at a time, each row is the one the whole stretch writes, handed over once, top to bottom,
// before the next is made (a scaled copy blends it there and then).
TEST(BilinearStretchTests, ARowAtATimeGivesTheWholeStretchsRowsInTurn) {
    const std::vector<std::uint32_t> texels = Blocks();
    for (const auto& [source, width, height] :
         {std::tuple{SDL_Rect{0, 0, Width, Height}, 45, 33}, std::tuple{SDL_Rect{2, 3, 25, 14}, 9, 40}}) {
        std::vector<std::uint32_t> whole(static_cast<std::size_t>(width * height));
        BilinearStretch::Draw({texels.data(), Width, Width, Height}, source, whole.data(), width, width,
                              height);
        std::vector<std::uint32_t> row(static_cast<std::size_t>(width));
        std::vector<int> handed;
        BilinearStretch::DrawByRow(
            {texels.data(), Width, Width, Height}, source, row.data(), width, height, [&](int y) {
                handed.push_back(y);
                EXPECT_TRUE(std::equal(row.begin(), row.end(),
                                       whole.begin() + static_cast<std::ptrdiff_t>(y) * width))
                    << "row " << y << " of " << width << "x" << height;
                std::fill(row.begin(), row.end(), 0x5A5A5A5Au);
            });
        std::vector<int> rows(static_cast<std::size_t>(height));
        std::iota(rows.begin(), rows.end(), 0);
        EXPECT_EQ(handed, rows);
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
