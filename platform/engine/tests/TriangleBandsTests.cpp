// Turned pictures drawn triangle by triangle in bands where they show: the pixels of their whole triangles,
// over less of the screen.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/render/DrawList.h"
#include "platform/engine/render/HeadlessTarget.h"
#include "platform/engine/render/TriangleBands.h"

namespace Tovak::Engine {
namespace {

constexpr float Pi = 3.14159265f;
constexpr int Width = 61;
constexpr int Height = 120;

// A wheel's wedge: its point at the bottom middle, its arc along the top, its edge faded over two texels,
// with a stray visible texel in a see-through corner. RGBA bytes, rows from the top.
std::vector<std::uint8_t> Wedge() {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(Width * Height * 4), 0);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - Width / 2.0f;
            const float up = static_cast<float>(Height - y) - 0.5f;
            const float outside =
                std::max(std::hypot(dx, up) - (Height - 2.0f), (std::fabs(dx) - up * 0.25f) * 0.97f);
            const float alpha = std::clamp(1 - outside / 2, 0.0f, 1.0f);
            std::uint8_t* texel = &rgba[static_cast<std::size_t>((y * Width + x) * 4)];
            texel[0] = static_cast<std::uint8_t>(40 + x * 3);
            texel[1] = static_cast<std::uint8_t>(200 - y);
            texel[2] = 180;
            texel[3] = static_cast<std::uint8_t>(std::lround(alpha * 255));
        }
    }
    rgba[static_cast<std::size_t>((3 * Width + 2) * 4 + 3)] = 255;
    return rgba;
}

// The picture as the software renderer keeps it: ARGB, a texel wider and higher, the last column and row
// repeated.
SDL_Texture* Padded(SDL_Renderer* renderer, const std::vector<std::uint8_t>& rgba) {
    std::vector<std::uint32_t> texels(static_cast<std::size_t>((Width + 1) * (Height + 1)));
    for (int y = 0; y <= Height; ++y) {
        for (int x = 0; x <= Width; ++x) {
            const std::uint8_t* p = &rgba[static_cast<std::size_t>(
                (std::min(y, Height - 1) * Width + std::min(x, Width - 1)) * 4)];
            texels[static_cast<std::size_t>(y * (Width + 1) + x)] =
                (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
        }
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             Width + 1, Height + 1);
    SDL_UpdateTexture(texture, nullptr, texels.data(), (Width + 1) * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

struct Turn {
    std::string name;
    float degrees;
    float scale;
    SDL_Color tint;
    SDL_Rect clip;
};

TEST(TriangleBandsTests, ATurnedPictureDrawnInBandsLeavesThePixelsOfItsWholeTrianglesOverLessOfTheScreen) {
    auto target = HeadlessTarget::Create(400, 400);
    SDL_Renderer* renderer = target->Renderer();
    const std::vector<std::uint8_t> rgba = Wedge();
    const VisibleRows visible = VisibleRows::Of(rgba.data(), Width, Height);
    SDL_Texture* texture = Padded(renderer, rgba);
    const SDL_Rect screen{0, 0, 400, 400};
    const SDL_Color white{255, 255, 255, 255};
    const std::vector<Turn> turns = {
        {"a few degrees", 7, 1, white, screen},
        {"a twelfth", 30, 1, white, screen},
        {"a diagonal", 45, 1, white, screen},
        {"a quarter, on the axes", 90, 1, white, screen},
        {"upside down, past the half", 200.5f, 1, white, screen},
        {"enlarged", 137.5f, 2.4f, white, screen},
        {"shrunk", 300, 0.45f, white, screen},
        {"tinted and faded", 63, 1.3f, {250, 120, 60, 140}, screen},
        {"cut by its clip", 21, 2, white, {150, 90, 130, 110}},
    };
    for (const Turn& turn : turns) {
        // The quad about its point at the middle of the screen, as a turned image's mesh gives it.
        const float angle = turn.degrees * Pi / 180;
        const float corners[4][2] = {
            {-Width / 2.0f, 0}, {Width / 2.0f, 0}, {Width / 2.0f, Height}, {-Width / 2.0f, Height}};
        const float uv[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        SDL_Vertex vertices[4];
        for (int at = 0; at < 4; ++at) {
            const float x = corners[at][0] * turn.scale;
            const float y = corners[at][1] * turn.scale;
            vertices[at].position = {200.3f + x * std::cos(angle) - y * std::sin(angle),
                                     210.6f - x * std::sin(angle) - y * std::cos(angle)};
            vertices[at].color = turn.tint;
            vertices[at].tex_coord = {uv[at][0], uv[at][1]};
        }
        const int indices[6] = {0, 1, 2, 2, 3, 0};
        DrawList whole;
        DrawList banded;
        whole.Fill(screen, screen, {20, 40, 60, 255}, SDL_BLENDMODE_NONE);
        banded.Fill(screen, screen, {20, 40, 60, 255}, SDL_BLENDMODE_NONE);
        for (int first = 0; first < 6; first += 3) {
            whole.Geometry(turn.clip, texture, vertices, 4, indices + first, 3);
        }
        TriangleBands::Append(banded, turn.clip, texture, Width, Height, visible, vertices, indices, 6);
        whole.Submit(renderer);
        const std::vector<std::uint8_t> expected = target->ReadPixels();
        banded.Submit(renderer);
        EXPECT_TRUE(target->ReadPixels() == expected) << turn.name;

        // What SDL works over: each triangle's box against the bands' clips.
        const auto area = [](const DrawList& list) {
            long pixels = 0;
            for (const DrawList::Command& command : list.Commands()) {
                if (command.kind == DrawList::Command::Kind::Geometry) {
                    const SDL_Rect shown = DrawList::Intersect(command.target, command.clip);
                    pixels += DrawList::Empty(shown) ? 0 : long{shown.w} * shown.h;
                }
            }
            return pixels;
        };
        EXPECT_LT(area(banded), area(whole) * 3 / 4) << turn.name;
    }
    SDL_DestroyTexture(texture);
}

}  // namespace
}  // namespace Tovak::Engine
