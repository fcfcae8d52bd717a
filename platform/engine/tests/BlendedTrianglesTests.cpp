// Blended textured triangles drawn by our own steps give SDL's software renderer's pixels byte for byte.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/engine/render/BlendedTriangles.h"
#include "platform/engine/render/DrawList.h"
#include "platform/engine/render/HeadlessTarget.h"
#include "platform/engine/render/SdlComparison.h"
#include "platform/engine/render/TriangleBands.h"

namespace Tovak::Engine {
namespace {

// Large enough for the loop's largest picture at any angle: at scale 2.3 the half diagonal is
// about 74.3 pixels, so around the centre 80.3,74.7 it reaches from about row 0.4 to row 149.
constexpr int SurfaceWidth = 160;
constexpr int SurfaceHeight = 150;

// A small generator, so the pictures are the same run to run.
struct Noise {
    std::uint32_t state;
    // Unsigned arithmetic wraps at 32 bits. The low 8 bits, which repeat soonest in such a
    // generator, are dropped, leaving a number below 2^24.
    std::uint32_t Next() {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
};

// Texels see-through, opaque and in between, in patches as a picture's edges are; ARGB words.
std::vector<std::uint32_t> Picture(int width, int height) {
    Noise noise{7};
    std::vector<std::uint32_t> words(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Patches are 5 texels wide and 3 high, and the kind moves on by one from patch to
            // patch in both directions. Texel 12,7 gives 2 + 2 = 4, which is kind 0, see-through.
            // Kinds 2 and 3 both take a random alpha for each texel.
            const std::uint32_t kind = ((x / 5 + y / 3) % 4);
            const std::uint32_t alpha = kind == 0 ? 0 : kind == 1 ? 255 : noise.Next() & 0xFF;
            words[static_cast<std::size_t>(y * width + x)] = (alpha << 24) | (noise.Next() & 0xFFFFFF);
        }
    }
    return words;
}

// One way to draw the whole picture. The colour is the same at all its corners, because
// BlendedTriangles::Draw turns down corners that differ.
struct Case {
    float degrees;
    float scale;
    SDL_Color color;
    SDL_Rect clip;
};

// Names the failing case in a test's message. The triangle is 0 or 1, the half of the picture
// being drawn; the colour's bytes print as numbers because to_string takes them as integers.
std::string Describe(const Case& c, int triangle) {
    return std::to_string(c.degrees) + " degrees, scale " + std::to_string(c.scale) + ", colour " +
           std::to_string(c.color.r) + "," + std::to_string(c.color.g) + "," + std::to_string(c.color.b) +
           "," + std::to_string(c.color.a) + ", clip " + std::to_string(c.clip.x) + "," +
           std::to_string(c.clip.y) + " " + std::to_string(c.clip.w) + "x" + std::to_string(c.clip.h) +
           ", triangle " + std::to_string(triangle);
}

TEST(BlendedTrianglesTests, TurnedPicturesBlendToTheSoftwareRenderersPixelsByteForByte) {
    constexpr int TextureWidth = 37;
    constexpr int TextureHeight = 53;
    const std::vector<std::uint32_t> texels = Picture(TextureWidth, TextureHeight);
    // A background of every alpha, as a picture composed over see-through pixels has.
    std::vector<std::uint32_t> background(static_cast<std::size_t>(SurfaceWidth * SurfaceHeight));
    Noise noise{11};
    for (std::uint32_t& pixel : background) {
        // The second number keeps only its low byte after the shift, which becomes the alpha above
        // the first one's 24 bits of colour.
        pixel = noise.Next() | (noise.Next() << 24);
    }

    const SDL_Color white{255, 255, 255, 255};
    const SDL_Color tinted{200, 120, 255, 255};
    const SDL_Color faded{255, 255, 255, 128};
    const SDL_Color both{90, 250, 31, 200};
    const SDL_Rect whole{0, 0, SurfaceWidth, SurfaceHeight};
    // Rows 37 to 52, above the picture's centre. The larger pictures are cut by it, while one at
    // scale 0.41 reaches up only to about row 61 and misses it altogether.
    const SDL_Rect band{20, 37, 90, 16};
    std::vector<Case> cases;
    // Ten angles, three scales and five pairs of colour and clip make 150 cases. Right angles keep
    // the edges parallel to the pixel grid, the others slant them.
    for (const float degrees : {0.0f, 7.0f, 30.0f, 45.0f, 90.0f, 133.3f, 180.0f, 200.5f, 271.0f, 333.0f}) {
        for (const float scale : {1.0f, 0.41f, 2.3f}) {
            for (const SDL_Color color : {white, tinted, faded, both}) {
                cases.push_back({degrees, scale, color, whole});
            }
            cases.push_back({degrees, scale, white, band});
        }
    }
    // Off the surface's edges.
    cases.push_back({15.0f, 4.0f, white, whole});

    for (const Case& c : cases) {
        SdlComparison sides(SurfaceWidth, SurfaceHeight, background, TextureWidth, TextureHeight, texels);
        ASSERT_TRUE(sides.Ready());
        // SDL_RenderGeometry takes its blend mode from the texture, so it is set before any
        // triangle is drawn.
        SDL_SetTextureBlendMode(sides.texture, SDL_BLENDMODE_BLEND);

        // The picture's corners turned about a point off the pixels' grid.
        const float turn = c.degrees * 3.14159265f / 180.0f;
        const float cosine = std::cos(turn), sine = std::sin(turn);
        const float halfWidth = TextureWidth * c.scale / 2, halfHeight = TextureHeight * c.scale / 2;
        // Corners run from the top left round to the bottom left, about the picture's centre, and
        // the texture coordinates below follow the same order.
        const float corners[4][2] = {{-halfWidth, -halfHeight},
                                     {halfWidth, -halfHeight},
                                     {halfWidth, halfHeight},
                                     {-halfWidth, halfHeight}};
        const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        SDL_Vertex quad[4];
        for (int at = 0; at < 4; ++at) {
            // Turns the corner about the origin, then moves it to the centre. With y pointing down
            // this is clockwise: at 90 degrees and scale 1 the top left corner (-18.5, -26.5)
            // lands at about 106.8, 56.2, the top right of the turned picture.
            quad[at].position = {80.3f + corners[at][0] * cosine - corners[at][1] * sine,
                                 74.7f + corners[at][0] * sine + corners[at][1] * cosine};
            quad[at].color = c.color;
            quad[at].tex_coord = {uv[at][0], uv[at][1]};
        }
        // The two triangles share the diagonal from corner 0 to corner 2. Each is drawn and
        // compared by itself, so a wrong pixel along that edge cannot be covered by the other.
        const int triangles[2][3] = {{0, 1, 2}, {2, 3, 0}};
        for (int triangle = 0; triangle < 2; ++triangle) {
            sides.Reset();
            const SDL_Vertex corners3[3] = {quad[triangles[triangle][0]], quad[triangles[triangle][1]],
                                            quad[triangles[triangle][2]]};
            SDL_RenderSetClipRect(sides.renderer, &c.clip);
            SDL_RenderGeometry(sides.renderer, sides.texture, corners3, 3, nullptr, 0);
            // Makes SDL carry out its queued triangle now, before its surface is compared.
            SDL_RenderFlush(sides.renderer);
            // A false return means the triangle was left undrawn for SDL, which must not happen
            // here as the corners share one colour.
            ASSERT_TRUE(BlendedTriangles::Draw(
                sides.ours, c.clip, {texels.data(), TextureWidth, TextureWidth, TextureHeight}, corners3));
            const bool same = sides.Same();
            // Checks that SDL changed something, since two untouched surfaces would also be the
            // same. The comparison reads the surface as packed rows of 160 words, like the
            // background.
            bool drew = std::memcmp(sides.sdl->pixels, background.data(), background.size() * 4) != 0;
            EXPECT_TRUE(same) << Describe(c, triangle);
            // Only cases clipped to the band, 90 pixels wide, may draw nothing, because a small
            // picture can lie wholly outside it.
            EXPECT_TRUE(drew || c.clip.w < SurfaceWidth) << Describe(c, triangle);
        }
    }
}

TEST(BlendedTrianglesTests, CornersOfDifferentColoursAreLeftToSdl) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    const std::uint32_t texel = 0xFF102030u;
    // The third corner has no green while the other two are white, and that one channel is enough
    // for Draw to have to return false.
    SDL_Vertex triangle[3] = {{{0, 0}, {255, 255, 255, 255}, {0, 0}},
                              {{8, 0}, {255, 255, 255, 255}, {1, 0}},
                              {{0, 8}, {255, 0, 255, 255}, {0, 1}}};
    EXPECT_FALSE(BlendedTriangles::Draw(surface, {0, 0, 8, 8}, {&texel, 1, 1, 1}, triangle));
    SDL_FreeSurface(surface);
}

TEST(BlendedTrianglesTests, ADrawListsOwnTrianglesKeepTheirTurnAmongSdlsCommands) {
    constexpr int Size = 40;
    auto target = HeadlessTarget::Create(200, 160);
    ASSERT_NE(target, nullptr);
    // Without a surface the later Submit would have nothing of its own to draw on, and SDL's
    // picture would be compared with itself.
    ASSERT_NE(target->SoftwareSurface(), nullptr);
    SDL_Renderer* renderer = target->Renderer();
    const std::vector<std::uint32_t> texels = Picture(Size, Size);
    SDL_Texture* turned =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, Size, Size);
    SDL_UpdateTexture(turned, nullptr, texels.data(), Size * 4);
    SDL_Texture* plain =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, Size, Size);
    SDL_UpdateTexture(plain, nullptr, texels.data(), Size * 4);
    VisibleRows visible;
    visible.width = Size;
    visible.height = Size;
    // The division rounds up so that a last, partly filled group gets an entry too. Each entry
    // spans columns 0 to 39, the full width, so no part of the picture counts as empty.
    visible.groups.assign((Size + VisibleRows::Group - 1) / VisibleRows::Group, {0, Size - 1});

    const SDL_Rect screen{0, 0, 200, 160};
    const SDL_Color white{255, 255, 255, 255};
    // Writes the four corners of a 60x60 square turned about x,y, so into must have room for four
    // vertices. The 40x40 texture is thereby enlarged by half.
    const auto quad = [](float x, float y, float degrees, SDL_Color color, SDL_Vertex* into) {
        const float turn = degrees * 3.14159265f / 180.0f;
        const float corners[4][2] = {{-30, -30}, {30, -30}, {30, 30}, {-30, 30}};
        const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int at = 0; at < 4; ++at) {
            into[at] = {{x + corners[at][0] * std::cos(turn) - corners[at][1] * std::sin(turn),
                         y + corners[at][0] * std::sin(turn) + corners[at][1] * std::cos(turn)},
                        color,
                        {uv[at][0], uv[at][1]}};
        }
    };
    SDL_Vertex first[4];
    SDL_Vertex second[4];
    SDL_Vertex added[4];
    quad(80.5f, 70.2f, 33, white, first);
    quad(110.1f, 90.7f, 250, {180, 255, 90, 170}, second);
    quad(95, 80, 10, white, added);
    const int indices[6] = {0, 1, 2, 2, 3, 0};
    // Under, between and over the turned pictures: copies and fills SDL draws in the list's order, a
    // triangle added rather than blended, one drawn whole as a mesh.
    DrawList list;
    // Covers the whole screen without blending, so the same list can be submitted again and again
    // and each full frame starts from the same pixels.
    list.Fill(screen, screen, {20, 40, 60, 255}, SDL_BLENDMODE_NONE);
    list.Copy(screen, plain, {0, 0, Size, Size}, {60, 50, 70, 70}, 0, white, SDL_BLENDMODE_BLEND, {});
    TriangleBands::Append(list, screen, turned, Size, Size, visible, first, indices, 6);
    list.Copy(screen, plain, {0, 0, Size, Size}, {90, 60, 50, 50}, 0, {255, 255, 255, 140},
              SDL_BLENDMODE_BLEND, {});
    list.Fill(screen, {70, 90, 40, 30}, {200, 30, 30, 120}, SDL_BLENDMODE_BLEND);
    TriangleBands::Append(list, {50, 40, 120, 90}, turned, Size, Size, visible, second, indices, 6);
    // Only the first three indices are used, so this adds a single triangle, half of the square.
    list.Geometry(screen, turned, added, 4, indices, 3, SDL_BLENDMODE_ADD);
    list.Geometry(screen, turned, second, 4, indices, 6);

    list.Submit(renderer);
    // ReadPixels gives a copy that outlasts the next Submit, which draws over the same target.
    const std::vector<std::uint8_t> bySdl = target->ReadPixels();
    list.Submit(renderer, target->SoftwareSurface());
    EXPECT_TRUE(target->ReadPixels() == bySdl);
    // The first turned picture spans about rows 29 to 111, so it is cut at rows 40, 70 and 100,
    // and triangles have to come out the same when only parts of them are redrawn.
    const std::vector<SDL_Rect> bands = {{0, 40, 200, 30}, {0, 100, 200, 40}};
    // The bands again over the whole frame, by SDL alone and with the list's own triangles.
    list.Submit(renderer, bands);
    const std::vector<std::uint8_t> bandsBySdl = target->ReadPixels();
    // Puts back the whole frame, so that the second run of the bands starts from a full picture as
    // the first did and not from the bands just drawn.
    list.Submit(renderer);
    list.Submit(renderer, bands, target->SoftwareSurface());
    EXPECT_TRUE(target->ReadPixels() == bandsBySdl);
    // The textures go before the target, whose renderer made them.
    SDL_DestroyTexture(plain);
    SDL_DestroyTexture(turned);
}

}  // namespace
}  // namespace Tovak::Engine
