// The frame's draw list: what culling leaves out and keeps, a recorded frame replayed with SDL alone, and a
// window's frames that repeat the one it shows.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/camera/Camera.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/render/DrawList.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/render/HeadlessTarget.h"
#include "platform/engine/render/ReplayFloor.h"
#include "platform/engine/scene/Looks.h"
#include "platform/engine/testing/RenderTesting.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/widgets/RectMask2D.h"

namespace Tovak::Engine {
namespace {

using Kind = DrawList::Command::Kind;
using Testing::RenderFixture;
using Testing::UiFixture;

// A texture of the size whose texels the function gives (ARGB), on the renderer.
SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height,
                         std::uint32_t (*texel)(int x, int y)) {
    std::vector<std::uint32_t> texels(static_cast<std::size_t>(width * height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            texels[static_cast<std::size_t>(y * width + x)] = texel(x, y);
        }
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_UpdateTexture(texture, nullptr, texels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

std::size_t CountOf(const DrawList& list, Kind kind) {
    std::size_t count = 0;
    for (const DrawList::Command& command : list.Commands()) {
        count += command.kind == kind ? 1 : 0;
    }
    return count;
}

// The pixels the list leaves on the target cleared to the colour.
std::vector<std::uint8_t> DrawnOn(HeadlessTarget& target, const DrawList& list, SDL_Color clear) {
    SDL_SetRenderDrawColor(target.Renderer(), clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(target.Renderer());
    list.Submit(target.Renderer());
    return target.ReadPixels();
}

// The list fill makes drawn whole, then culled (into culled) over a cleared target: the same pixels.
void ExpectCullingKeepsThePixels(HeadlessTarget& target, const std::function<void(DrawList&)>& fill,
                                 DrawList& culled) {
    DrawList whole;
    fill(whole);
    whole.Submit(target.Renderer());
    const std::vector<std::uint8_t> expected = target.ReadPixels();
    fill(culled);
    culled.Cull();
    SDL_SetRenderDrawColor(target.Renderer(), 255, 0, 255, 255);
    SDL_RenderClear(target.Renderer());
    culled.Submit(target.Renderer());
    EXPECT_TRUE(target.ReadPixels() == expected);
}

// Culling leaves the frame's pixels as they are: a translucent dimmer and what lies under the opaque panel
// over it are left out where the panel covers them, a fill and an unscaled copy partly under it keep their
// uncovered parts, a scaled copy and triangles partly under it are drawn whole, and what lies outside its
// clip or wholly under the panel is not drawn at all.
TEST(DrawListTests, CullingLeavesOutWhatOpaqueDrawingCoversAndTheFrameStaysTheSame) {
    auto target = HeadlessTarget::Create(200, 200);
    SDL_Renderer* sdl = target->Renderer();
    SDL_Texture* gradient = MakeTexture(sdl, 32, 32, [](int x, int y) {
        return 0x80000000u | static_cast<std::uint32_t>(x * 8) << 16 |
               static_cast<std::uint32_t>(y * 8) << 8 | 0x40u;
    });
    SDL_Texture* panel = MakeTexture(sdl, 100, 100, [](int x, int y) {
        return 0xFF000000u | static_cast<std::uint32_t>(x + y) << 8 | 0x90u;
    });
    const SDL_Rect screen{0, 0, 200, 200};
    const SDL_Color white{255, 255, 255, 255};
    auto fill = [&](DrawList& list) {
        list.Fill(screen, screen, {10, 20, 30, 255}, SDL_BLENDMODE_NONE);
        // A dimmer over the screen and an unscaled copy, both partly under the panel.
        list.Fill(screen, screen, {0, 0, 0, 128}, SDL_BLENDMODE_BLEND);
        list.Copy(screen, gradient, {0, 0, 32, 32}, {40, 40, 32, 32}, 0, white, SDL_BLENDMODE_BLEND, {});
        // A scaled copy partly under it, one wholly under it, and one outside its clip.
        list.Copy(screen, gradient, {0, 0, 16, 16}, {30, 100, 40, 40}, 0, white, SDL_BLENDMODE_BLEND, {});
        list.Copy(screen, gradient, {0, 0, 16, 16}, {80, 80, 40, 40}, 0, white, SDL_BLENDMODE_BLEND, {});
        list.Copy({0, 0, 20, 20}, gradient, {0, 0, 32, 32}, {150, 150, 32, 32}, 0, white, SDL_BLENDMODE_BLEND,
                  {});
        // Triangles wholly under the panel, and others partly.
        const SDL_Vertex under[3] = {
            {{90, 90}, white, {0, 0}}, {{120, 90}, white, {1, 0}}, {{90, 120}, white, {0, 1}}};
        const SDL_Vertex across[3] = {
            {{140, 60}, white, {0, 0}}, {{190, 60}, white, {1, 0}}, {{140, 110}, white, {0, 1}}};
        const int indices[3] = {0, 1, 2};
        list.Geometry(screen, gradient, under, 3, indices, 3);
        list.Geometry(screen, gradient, across, 3, indices, 3);
        // The opaque panel from (60, 60) to (160, 160), and something translucent over it.
        list.Copy(screen, panel, {0, 0, 100, 100}, {60, 60, 100, 100}, 0, white, SDL_BLENDMODE_BLEND,
                  {60, 60, 100, 100});
        list.Copy(screen, gradient, {0, 0, 32, 32}, {100, 100, 32, 32}, 0, white, SDL_BLENDMODE_BLEND, {});
    };
    DrawList culled;
    ExpectCullingKeepsThePixels(*target, fill, culled);

    // The dimmer in four rectangles around the panel, the unscaled copy in two, the scaled one partly under
    // it whole; the clear under the dimmer in four too.
    EXPECT_EQ(CountOf(culled, Kind::Fill), 8u);
    EXPECT_EQ(CountOf(culled, Kind::Copy), 2u + 1u + 1u + 1u);
    EXPECT_EQ(CountOf(culled, Kind::Geometry), 1u);
    for (const DrawList::Command& command : culled.Commands()) {
        if (command.kind == Kind::Fill && command.color.a == 128) {
            EXPECT_TRUE(DrawList::Intersect(command.target, {60, 60, 100, 100}).w == 0 ||
                        DrawList::Intersect(command.target, {60, 60, 100, 100}).h == 0);
        }
    }
    SDL_DestroyTexture(gradient);
    SDL_DestroyTexture(panel);
}

// A panel drawn as strips beside each other (as a flat panel's middle is) hides what lies across their
// joins as one panel would, and the frame stays the same; two that only meet at a corner are not taken as
// one (the box around them would hide what lies beside them).
TEST(DrawListTests, OpaqueStripsBesideEachOtherHideWhatLiesAcrossTheirJoins) {
    auto target = HeadlessTarget::Create(300, 300);
    SDL_Renderer* sdl = target->Renderer();
    SDL_Texture* gradient = MakeTexture(sdl, 32, 32, [](int x, int y) {
        return 0x80000000u | static_cast<std::uint32_t>(x * 8) << 16 |
               static_cast<std::uint32_t>(y * 8) << 8 | 0x40u;
    });
    const SDL_Rect screen{0, 0, 300, 300};
    const SDL_Color white{255, 255, 255, 255};
    auto fill = [&](DrawList& list) {
        list.Fill(screen, screen, {10, 20, 30, 255}, SDL_BLENDMODE_NONE);
        list.Fill(screen, screen, {0, 0, 0, 128}, SDL_BLENDMODE_BLEND);
        // Scaled copies (drawn whole or not at all): across the joins of the three strips below, and in the
        // box around the two that meet at a corner, under neither.
        list.Copy(screen, gradient, {0, 0, 16, 16}, {60, 50, 32, 32}, 0, white, SDL_BLENDMODE_BLEND, {});
        list.Copy(screen, gradient, {0, 0, 16, 16}, {200, 110, 32, 32}, 0, white, SDL_BLENDMODE_BLEND, {});
        for (int y = 20; y < 164; y += 48) {
            list.Fill(screen, {40, y, 100, 48}, {200, 150, 40, 255}, SDL_BLENDMODE_NONE);
        }
        list.Fill(screen, {160, 20, 80, 80}, {90, 40, 200, 255}, SDL_BLENDMODE_NONE);
        list.Fill(screen, {240, 100, 60, 80}, {90, 40, 200, 255}, SDL_BLENDMODE_NONE);
    };
    DrawList culled;
    ExpectCullingKeepsThePixels(*target, fill, culled);
    // Only the copy beside the corner is kept.
    EXPECT_EQ(CountOf(culled, Kind::Copy), 1u);
    for (const DrawList::Command& command : culled.Commands()) {
        if (command.kind == Kind::Copy) {
            EXPECT_EQ(command.target.y, 110);
        }
    }
    SDL_DestroyTexture(gradient);
}

Image& AddImage(RectTransform& rect, Color color, std::shared_ptr<Sprite> sprite = nullptr) {
    auto& image = rect.Object().AddComponent<Image>();
    image.SetColor(color);
    if (sprite != nullptr) {
        image.SetSprite(std::move(sprite));
        image.SetType(ImageType::Sliced);
    }
    return image;
}

RectTransform& PlaceAt(SceneObject& parent, const char* name, Vector2 lowerLeft, Vector2 size) {
    return UiFixture::AddRect(parent, name, {0, 0}, {0, 0}, {0, 0}, lowerLeft, size);
}

// A screen of what frames hold: a background (or what a camera shows), a dimmer, a sliced panel, text, a
// list cut by its mask and a fading row.
void BuildScreen(RenderFixture& f, bool background = true) {
    if (background) {
        AddImage(
            UiFixture::AddRect(f.canvasObject, "Background", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}),
            Color(0.1f, 0.2f, 0.4f, 1));
    }
    AddImage(UiFixture::AddRect(f.canvasObject, "Dimmer", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}),
             Color(0, 0, 0, 0.6f));
    RectTransform& panel = PlaceAt(f.canvasObject, "Panel", {90, 300}, {900, 1300});
    AddImage(panel, Color(0.9f, 0.7f, 0.2f, 1), DrawnSprites::Find("UI/Panel"));
    auto& title = PlaceAt(panel.Object(), "Title", {40, 1100}, {820, 140}).Object().AddComponent<Label>();
    title.SetText("League <b>Gold</b>");
    title.SetFontSize(72);
    RectTransform& list = PlaceAt(panel.Object(), "List", {40, 100}, {820, 900});
    list.Object().AddComponent<RectMask2D>();
    for (int row = 0; row < 6; ++row) {
        // Rows 180 high every 200, the first reaching 10 above the list's top: the first and the fifth are
        // cut, the last lies below the list.
        RectTransform& item =
            PlaceAt(list.Object(), "Row", {20, 900 + 30 - 200.0f * static_cast<float>(row + 1)}, {780, 180});
        AddImage(item, Color(0.3f, 0.1f, 0.5f, 1), DrawnSprites::Find("UI/Button"));
        if (row == 2) {
            item.Object().AddComponent<CanvasGroup>().SetAlpha(0.5f);
        }
    }
}

// A frame recorded and replayed with SDL alone on another target leaves the pixels the renderer drew: a
// camera's turned sprite under the screen.
TEST(DrawListTests, ARecordedFrameReplaysToTheSamePixels) {
    RenderFixture f(540, 960);
    BuildScreen(f, false);
    auto& camera = f.AddCamera(Color(0.2f, 0.5f, 0.3f, 1));
    camera.SetOrthographicSize(5);
    auto& sprite = f.scene.CreateObject("Ball").AddComponent<SpriteRenderer>();
    sprite.SetSprite(DrawnSprites::Find("Balls/7"));
    // Below the panel, which would hide it.
    sprite.GetTransform().SetLocalPosition({0, -4.4f, 0});
    sprite.GetTransform().SetLocalEulerAngles({0, 0, 30});
    f.canvas.SetSortingOrder(1);
    f.Draw();
    ASSERT_GT(CountOf(f.renderer->LastDrawList(), Kind::Geometry), 0u);

    ReplayFloor floor;
    floor.Record(*f.renderer, *f.target);
    ASSERT_EQ(floor.Frames(), 1u);
    auto other = HeadlessTarget::Create(540, 960);
    ASSERT_TRUE(floor.DrawOn(*other, 0));
    EXPECT_TRUE(other->ReadPixels() == f.pixels);
    EXPECT_EQ(floor.Replay(2).size(), 1u);
}

// A row cut by its list's mask is copied as the picture the uncut row shows, cut: no triangles.
TEST(DrawListTests, ARowCutByItsMaskShowsItsUncutPictureCut) {
    std::vector<std::uint8_t> frames[2];
    for (const bool masked : {false, true}) {
        RenderFixture f(540, 960);
        BuildScreen(f);
        f.canvasObject.Find("Panel")->Find("List")->GetComponent<RectMask2D>()->SetEnabled(masked);
        f.Draw();
        EXPECT_EQ(CountOf(f.renderer->LastDrawList(), Kind::Geometry), 0u);
        frames[masked ? 1 : 0] = f.pixels;
    }
    // The list's pixels: (40 + 90, 100 + 300) to (860 + 90, 1000 + 300) in layout units, at half size, y
    // down.
    const int left = 65, right = 475, top = 960 - 650, bottom = 960 - 200;
    int differing = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * 540 + static_cast<std::size_t>(x)) * 4;
            differing += std::equal(frames[0].begin() + static_cast<std::ptrdiff_t>(at),
                                    frames[0].begin() + static_cast<std::ptrdiff_t>(at + 4),
                                    frames[1].begin() + static_cast<std::ptrdiff_t>(at))
                             ? 0
                             : 1;
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_FALSE(frames[0] == frames[1]) << "the mask cuts the first and last rows";
}

// A strip of one colour (ARGB), as the renderer keeps for flat rectangles.
SDL_Texture* MakeStrip(SDL_Renderer* renderer, int width, int height, std::uint32_t argb) {
    std::vector<std::uint32_t> texels(static_cast<std::size_t>(width * height), argb);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    SDL_UpdateTexture(texture, nullptr, texels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

// A translucent flat copy (a dimmer's strip) lying on one opaque fill, or on an unblended strip, with
// nothing between is drawn as one unblended fill, with the pixels SDL's blending gives, for dimmers of every
// kind (dark, light, nearly clear, nearly opaque, tinted as it fades) over every base, and a strip it covers
// whole is left out; one with anything between, one lying across two bases, one over a translucent base and
// a scaled one keep their blending.
TEST(DrawListTests, ADimmerOnOneOpaqueFillIsFoldedIntoAnUnblendedFillOfTheSamePixels) {
    auto target = HeadlessTarget::Create(160, 120);
    SDL_Renderer* sdl = target->Renderer();
    const SDL_Rect screen{0, 0, 160, 120};
    const SDL_Color white{255, 255, 255, 255};
    struct Case {
        const char* name;
        std::uint32_t dimmer;  // ARGB
        SDL_Color modulation;
        SDL_Color base;
    };
    const Case cases[] = {
        {"half black over black", 0x80000000u, white, {0, 0, 0, 255}},
        {"dark over purple", 0xD1000000u, white, {0x24, 0x10, 0x4A, 255}},
        {"tinted over gold", 0x64140A28u, white, {0xFF, 0xC8, 0x3C, 255}},
        {"nearly clear white", 0x01FFFFFFu, white, {30, 60, 90, 255}},
        {"nearly opaque red", 0xFEFF0000u, white, {0, 255, 0, 255}},
        {"fading in", 0xFFFFFFFFu, {0, 0, 0, 77}, {200, 180, 160, 255}},
        {"tinted fade", 0xB4406080u, {200, 100, 50, 180}, {12, 34, 56, 255}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SDL_Texture* strip = MakeStrip(sdl, 160, 16, test.dimmer);
        SDL_Texture* base = MakeStrip(sdl, 160, 16, 0xFF000000u | 0x102030u);
        SDL_Texture* picture = MakeTexture(sdl, 8, 8, [](int x, int y) {
            return 0xC0000000u | static_cast<std::uint32_t>(x * 30) << 16 |
                   static_cast<std::uint32_t>(y * 30);
        });
        const SDL_Color texel{static_cast<Uint8>(test.dimmer >> 16), static_cast<Uint8>(test.dimmer >> 8),
                              static_cast<Uint8>(test.dimmer), static_cast<Uint8>(test.dimmer >> 24)};
        auto fill = [&](DrawList& list) {
            list.Fill(screen, {0, 0, 160, 60}, test.base, SDL_BLENDMODE_NONE);
            list.Fill(screen, {0, 60, 160, 60}, {90, 20, 20, 255}, SDL_BLENDMODE_NONE);
            list.CopyFlat(screen, base, {16, 32, 48, 255}, {0, 0, 160, 16}, {0, 100, 160, 16}, white,
                          SDL_BLENDMODE_NONE, {0, 100, 160, 16});
            list.Copy(screen, picture, {0, 0, 8, 8}, {120, 20, 8, 8}, 0, white, SDL_BLENDMODE_BLEND, {});
            // Folded: on the first base, on the unblended strip, and one cut by its clip.
            list.CopyFlat(screen, strip, texel, {0, 0, 100, 16}, {0, 0, 100, 16}, test.modulation,
                          SDL_BLENDMODE_BLEND, {});
            list.CopyFlat(screen, strip, texel, {0, 0, 160, 16}, {0, 100, 160, 16}, test.modulation,
                          SDL_BLENDMODE_BLEND, {});
            list.CopyFlat({10, 30, 50, 5}, strip, texel, {0, 0, 160, 16}, {0, 24, 160, 16}, test.modulation,
                          SDL_BLENDMODE_BLEND, {});
            // Kept: over the picture, across both bases, over the dimmer just drawn, and scaled.
            list.CopyFlat(screen, strip, texel, {0, 0, 160, 16}, {0, 16, 160, 16}, test.modulation,
                          SDL_BLENDMODE_BLEND, {});
            list.CopyFlat(screen, strip, texel, {0, 0, 160, 16}, {0, 52, 160, 16}, test.modulation,
                          SDL_BLENDMODE_BLEND, {});
            list.CopyFlat(screen, strip, texel, {0, 0, 40, 16}, {0, 2, 40, 16}, test.modulation,
                          SDL_BLENDMODE_BLEND, {});
            list.CopyFlat(screen, strip, texel, {0, 0, 40, 8}, {0, 80, 80, 16}, test.modulation,
                          SDL_BLENDMODE_BLEND, {});
        };
        DrawList whole;
        fill(whole);
        whole.Submit(sdl);
        const std::vector<std::uint8_t> expected = target->ReadPixels();
        DrawList folded;
        fill(folded);
        folded.Fold();
        SDL_SetRenderDrawColor(sdl, 255, 0, 255, 255);
        SDL_RenderClear(sdl);
        folded.Submit(sdl);
        EXPECT_TRUE(target->ReadPixels() == expected);

        std::vector<bool> blended;
        for (const DrawList::Command& command : folded.Commands()) {
            blended.push_back(command.blend == SDL_BLENDMODE_BLEND);
        }
        // The strip under the dimmer that covers it whole is left out.
        EXPECT_EQ(blended,
                  (std::vector<bool>{false, false, true, false, false, false, true, true, true, true}));
        const DrawList::Command& clipped = folded.Commands()[5];
        EXPECT_EQ(clipped.kind, Kind::Fill);
        EXPECT_TRUE(clipped.target.x == 10 && clipped.target.y == 30 && clipped.target.w == 50 &&
                    clipped.target.h == 5);
        SDL_DestroyTexture(strip);
        SDL_DestroyTexture(base);
        SDL_DestroyTexture(picture);
    }
}

// Whether the command draws in the colour: a fill of it, or a copy of a strip of it.
bool DrawsIn(const DrawList::Command& command, SDL_Color color) {
    const SDL_Color drawn = command.kind == Kind::Fill ? command.color : command.texel;
    return (command.kind == Kind::Fill || (command.kind == Kind::Copy && command.flat)) &&
           drawn.r == color.r && drawn.g == color.g && drawn.b == color.b && drawn.a == color.a;
}

long PixelsOf(const DrawList::Command& command) {
    const SDL_Rect shown = DrawList::Intersect(command.target, command.clip);
    return static_cast<long>(shown.w) * shown.h;
}

// The pixels of the commands that draw in the colour.
long PixelsIn(const DrawList& list, SDL_Color color) {
    long pixels = 0;
    for (const DrawList::Command& command : list.Commands()) {
        pixels += DrawsIn(command, color) ? PixelsOf(command) : 0;
    }
    return pixels;
}

// A dimmer folded into unblended fills hides what lay under it, as any opaque drawing does: culled again
// after the fold, the list leaves out the background wherever the dimmer was folded over it (a background
// filled or drawn in strips, as the renderer draws one of a colour), and keeps it where the dimmer does not
// lie, is cut around something on the background or is scaled (not folded); the pixels stay the same.
TEST(DrawListTests, WhatADimmerFoldedIntoFillsHidesIsNotDrawn) {
    // Strips of 32 rows across the screen, and the pieces beside the panel, are large enough to hide.
    constexpr int Rows = 32;
    auto target = HeadlessTarget::Create(400, 256);
    SDL_Renderer* sdl = target->Renderer();
    const SDL_Rect screen{0, 0, 400, 256};
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Color background{0x24, 0x10, 0x4A, 255};
    const SDL_Color dimmer{0x0D, 0x05, 0x1F, 0xB8};
    SDL_Texture* strip = MakeStrip(sdl, 400, Rows, 0xB80D051Fu);
    SDL_Texture* backgroundStrip = MakeStrip(sdl, 400, Rows, 0xFF24104Au);
    SDL_Texture* panel = MakeTexture(sdl, 140, 64, [](int x, int y) {
        return 0xFF000000u | static_cast<std::uint32_t>(x) << 16 | static_cast<std::uint32_t>(y * 3);
    });
    SDL_Texture* picture = MakeTexture(sdl, 8, 8, [](int x, int y) {
        return 0xC0000000u | static_cast<std::uint32_t>(x * 30) << 8 | static_cast<std::uint32_t>(y * 30);
    });
    const SDL_Rect panelRect{130, 96, 140, 64};
    const long screenPixels = 400L * 256;
    struct Case {
        const char* name;
        bool strips;          // the background in strips, else one fill
        int dimmedRows;       // the rows the dimmer's strips cover from the top
        bool pictureUnder;    // a translucent picture on the background under the dimmer's first strip
        bool scaledDimmer;    // the dimmer's last strip scaled from half its rows
        long backgroundLeft;  // the background's pixels still drawn
    };
    const Case cases[] = {
        {"a filled background, dimmed whole", false, 256, false, false, 0},
        {"a background of strips, dimmed whole", true, 256, false, false, 0},
        {"a background of strips dimmed in its upper half", true, 128, false, false,
         screenPixels / 2 - 140L * 32},
        {"a filled background dimmed in its upper half", false, 128, false, false,
         screenPixels / 2 - 140L * 32},
        {"a picture on the background", true, 256, true, false, 400L * Rows},
        {"a scaled strip of the dimmer", false, 256, false, true, 400L * Rows},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        auto fill = [&](DrawList& list) {
            if (test.strips) {
                for (int y = 0; y < 256; y += Rows) {
                    list.CopyFlat(screen, backgroundStrip, background, {0, 0, 400, Rows}, {0, y, 400, Rows},
                                  white, SDL_BLENDMODE_NONE, {0, y, 400, Rows});
                }
            } else {
                list.Fill(screen, screen, background, SDL_BLENDMODE_NONE);
            }
            if (test.pictureUnder) {
                list.Copy(screen, picture, {0, 0, 8, 8}, {20, 4, 8, 8}, 0, white, SDL_BLENDMODE_BLEND, {});
            }
            for (int y = 0; y < test.dimmedRows; y += Rows) {
                const bool scaled = test.scaledDimmer && y + Rows >= test.dimmedRows;
                list.CopyFlat(screen, strip, dimmer, {0, 0, 400, scaled ? Rows / 2 : Rows}, {0, y, 400, Rows},
                              white, SDL_BLENDMODE_BLEND, {});
            }
            // The pop-up's opaque panel over the dimmer.
            list.Copy(screen, panel, {0, 0, 140, 64}, panelRect, 0, white, SDL_BLENDMODE_BLEND, panelRect);
        };
        DrawList whole;
        fill(whole);
        DrawList folded;
        fill(folded);
        folded.Cull();
        EXPECT_TRUE(folded.Fold());
        folded.Cull();
        EXPECT_TRUE(DrawnOn(*target, folded, {255, 0, 255, 255}) == DrawnOn(*target, whole, {0, 0, 0, 255}));
        EXPECT_EQ(PixelsIn(folded, background), test.backgroundLeft);
    }
    // Nothing to fold.
    DrawList plain;
    plain.Fill(screen, screen, background, SDL_BLENDMODE_NONE);
    plain.Copy(screen, picture, {0, 0, 8, 8}, {20, 4, 8, 8}, 0, white, SDL_BLENDMODE_BLEND, {});
    EXPECT_FALSE(plain.Fold());
    SDL_DestroyTexture(strip);
    SDL_DestroyTexture(backgroundStrip);
    SDL_DestroyTexture(panel);
    SDL_DestroyTexture(picture);
}

// A screen under its pop-up's dimmer, as the renderer draws it: where the dimmer lies on the background's
// image, the background is not drawn, only the dimmed colour; on a camera's clear, which lies whole under
// the dimmer's strips, only pieces too small to hide anything (beside the panel) keep the clear under them.
TEST(DrawListTests, TheBackgroundUnderAFoldedDimmerIsNotDrawn) {
    for (const bool image : {true, false}) {
        SCOPED_TRACE(image ? "a background image" : "a camera's clear");
        RenderFixture f(540, 960);
        const Color background(0.1f, 0.2f, 0.4f, 1);
        if (!image) {
            f.AddCamera(background);
        }
        BuildScreen(f, image);
        f.Draw();
        const Testing::Rgb under = Testing::ToRgb(background);
        const SDL_Color drawn{static_cast<Uint8>(under.r), static_cast<Uint8>(under.g),
                              static_cast<Uint8>(under.b), 255};
        long left = 0;
        for (const DrawList::Command& command : f.renderer->LastDrawList().Commands()) {
            if (DrawsIn(command, drawn)) {
                EXPECT_LT(PixelsOf(command), DrawList::OccluderPixels);
                left += PixelsOf(command);
            }
        }
        if (image) {
            EXPECT_EQ(left, 0);
        } else {
            EXPECT_LT(left, 540L * 960 / 50);
        }
        // 0.6 black over it.
        const Testing::Rgb dimmed{under.r * 2 / 5, under.g * 2 / 5, under.b * 2 / 5};
        EXPECT_TRUE(Testing::Close(f.At(4, 4), dimmed));
        EXPECT_TRUE(Testing::Close(f.At(535, 955), dimmed));
    }
}

// A list drawn only in its bands over the one before it leaves the pixels the whole list leaves: a fill moved
// along its rows, one moved over a scaled copy and a flipped one (whose rows are then drawn whole), two fills
// drawn in the other order, a command gone, triangles moved (drawn whole in their own clip, and in the blend
// mode the fills before them leave, as in the whole list).
TEST(DrawListTests, AListDrawnInTheBandsWhereItChangedLeavesThePixelsOfTheWholeList) {
    auto target = HeadlessTarget::Create(216, 384);
    SDL_Renderer* renderer = target->Renderer();
    SDL_Texture* checker = MakeTexture(renderer, 37, 41, [](int x, int y) -> std::uint32_t {
        return (x + y) % 2 == 0 ? 0xFFFFFFFFu : 0xFF203040u;
    });
    const SDL_Rect screen{0, 0, 216, 384};
    struct Frame {
        int ballX;
        int ballY;
        bool swapped = false;
        bool withBar = true;
        float triangleX = 20;
    };
    const auto fill = [&](DrawList& list, const Frame& frame) {
        list.Clear();
        list.Fill(screen, screen, {40, 20, 90, 255}, SDL_BLENDMODE_NONE);
        list.Copy(screen, checker, {0, 0, 37, 41}, {20, 150, 93, 107}, 0, {255, 255, 255, 255},
                  SDL_BLENDMODE_BLEND, {});
        list.Copy(screen, checker, {3, 2, 20, 20}, {130, 262, 20, 20}, SDL_FLIP_HORIZONTAL,
                  {255, 255, 255, 255}, SDL_BLENDMODE_BLEND, {});
        const SDL_Rect first{10, 20, 60, 30};
        const SDL_Rect second{40, 30, 60, 30};
        list.Fill(screen, frame.swapped ? second : first, {200, 0, 0, 255}, SDL_BLENDMODE_NONE);
        list.Fill(screen, frame.swapped ? first : second, {0, 200, 0, 160}, SDL_BLENDMODE_BLEND);
        if (frame.withBar) {
            list.Fill(screen, {0, 330, 216, 10}, {250, 200, 0, 255}, SDL_BLENDMODE_NONE);
        }
        list.Fill(screen, {frame.ballX, frame.ballY, 16, 16}, {255, 255, 255, 128}, SDL_BLENDMODE_BLEND);
        const float x = frame.triangleX;
        const SDL_Vertex vertices[3] = {{{x, 300}, {255, 0, 255, 200}, {0, 0}},
                                        {{x + 30, 305}, {0, 255, 255, 200}, {0, 0}},
                                        {{x + 10, 325}, {255, 255, 0, 200}, {0, 0}}};
        const int indices[3] = {0, 1, 2};
        list.Geometry(screen, nullptr, vertices, 3, indices, 3);
    };
    struct Case {
        const char* name;
        Frame after;
        // The rows the bands may hold at most.
        int rows;
    };
    const Frame start{100, 90};
    const std::vector<Case> cases = {
        {"a ball along its rows", {150, 90}, 16},
        {"a ball into a scaled copy's rows", {150, 160}, 16 + 107},
        {"a ball onto a flipped copy's rows", {170, 270}, 16 + 24},
        {"two fills in the other order", {100, 90, true}, 40},
        {"a bar gone", {100, 90, false, false}, 10},
        {"triangles moved", {100, 90, false, true, 60}, 27},
    };
    for (const Case& c : cases) {
        DrawList before;
        DrawList after;
        fill(before, start);
        fill(after, c.after);
        after.Submit(renderer);
        const std::vector<std::uint8_t> whole = target->ReadPixels();
        before.Submit(renderer);
        const std::vector<SDL_Rect> bands = after.ChangedBands(before, 216);
        after.Submit(renderer, bands);
        EXPECT_TRUE(target->ReadPixels() == whole) << c.name;
        int rows = 0;
        for (const SDL_Rect& band : bands) {
            rows += band.h;
        }
        EXPECT_GT(rows, 0) << c.name;
        EXPECT_LE(rows, c.rows) << c.name;
    }
    DrawList same;
    DrawList again;
    fill(same, start);
    fill(again, start);
    EXPECT_TRUE(again.ChangedBands(same, 216).empty());
    SDL_DestroyTexture(checker);
}

// Triangles without a texture (particles, trails) are drawn in their own blend mode, not in the one the
// fill before them left on the renderer: half-transparent ones over an unblended fill are blended (or added),
// drawn whole and in the band where they moved.
TEST(DrawListTests, TrianglesWithoutATextureAreDrawnInTheirOwnBlendModeAfterAnUnblendedFill) {
    auto target = HeadlessTarget::Create(216, 384);
    SDL_Renderer* renderer = target->Renderer();
    const SDL_Rect screen{0, 0, 216, 384};
    const auto fill = [&](DrawList& list, float x, SDL_BlendMode blend) {
        list.Clear();
        list.Fill(screen, screen, {0, 0, 200, 255}, SDL_BLENDMODE_NONE);
        const SDL_Vertex vertices[3] = {{{x, 100}, {255, 0, 0, 128}, {0, 0}},
                                        {{x + 60, 100}, {255, 0, 0, 128}, {0, 0}},
                                        {{x, 160}, {255, 0, 0, 128}, {0, 0}}};
        const int indices[3] = {0, 1, 2};
        list.Geometry(screen, nullptr, vertices, 3, indices, 3, blend);
    };
    struct Case {
        const char* name;
        SDL_BlendMode blend;
        SDL_Color expected;
    };
    const std::vector<Case> cases = {
        {"blended", SDL_BLENDMODE_BLEND, {128, 0, 100, 255}},
        {"added", SDL_BLENDMODE_ADD, {128, 0, 200, 255}},
    };
    const auto expectAt = [&](int x, int y, SDL_Color expected, const std::string& name) {
        const std::vector<std::uint8_t> pixels = target->ReadPixels();
        const std::size_t at = (static_cast<std::size_t>(y) * 216 + static_cast<std::size_t>(x)) * 4;
        ASSERT_LT(at + 3, pixels.size()) << name;
        EXPECT_NEAR(pixels[at], expected.r, 2) << name;
        EXPECT_NEAR(pixels[at + 1], expected.g, 2) << name;
        EXPECT_NEAR(pixels[at + 2], expected.b, 2) << name;
    };
    for (const Case& c : cases) {
        DrawList before;
        fill(before, 20, c.blend);
        before.Submit(renderer);
        expectAt(35, 115, c.expected, std::string(c.name) + ", whole");
        DrawList after;
        fill(after, 120, c.blend);
        after.Submit(renderer, after.ChangedBands(before, 216));
        expectAt(135, 115, c.expected, std::string(c.name) + ", in the band");
        expectAt(35, 115, {0, 0, 200, 255}, std::string(c.name) + ", where it was");
    }
}

// A target that still shows the last frame, counting what it is asked to show.
class ShowingTarget final : public IRenderTarget {
public:
    ShowingTarget() : headless_(HeadlessTarget::Create(216, 384)) {}
    SDL_Renderer* Renderer() const override { return headless_->Renderer(); }
    int PixelWidth() const override { return headless_->PixelWidth(); }
    int PixelHeight() const override { return headless_->PixelHeight(); }
    void Present() override { ++presented; }
    bool ShowsLastFrame() override { return shows; }
    bool KeepsPixels() const override { return keeps; }
    void PresentBands(const std::vector<SDL_Rect>& shown) override {
        ++presented;
        bands = shown;
    }
    // A quiet target tells of its events (eventCame); another says one came before every frame.
    bool TakeEvents() override { return !quiet || std::exchange(eventCame, false); }

    bool shows = true;
    bool quiet = false;
    bool eventCame = false;
    // A target that keeps its pixels, and the bands it showed last.
    bool keeps = false;
    std::vector<SDL_Rect> bands;
    int presented = 0;

private:
    std::unique_ptr<HeadlessTarget> headless_;
};

// Frames that repeat the one a window shows are neither drawn nor presented, while the loop runs on; any
// change shows (a colour, a texture's pixels, the window asking for its pixels again), and a renderer whose
// frames are read draws each.
TEST(DrawListTests, AWindowIsNotDrawnAgainWhileItsFramesRepeatTheOneItShows) {
    UiFixture f;
    ShowingTarget target;
    f.world.SetScreenSize(target.Box().width, target.Box().height);
    SceneRenderer renderer(f.world, target);
    Image& image = AddImage(PlaceAt(f.canvasObject, "Square", {100, 100}, {300, 300}), Color::Red());
    auto texture = Texture::Create(4, 4, "Picture");
    auto& picture =
        PlaceAt(f.canvasObject, "Picture", {500, 500}, {200, 200}).Object().AddComponent<RawImage>();
    picture.SetTexture(texture);
    f.driver.StepFrames(5);
    EXPECT_EQ(target.presented, 1);
    EXPECT_EQ(f.world.Loop().FrameCount(), 5);

    // A change is shown in the frame it is made, and the frames after it rest again (a colour is drawn
    // tinted by SDL in the frame it changes, then from a picture in that colour).
    const auto shownAfter = [&](const std::function<void()>& change) {
        const int before = target.presented;
        change();
        f.driver.StepFrames(5);
        const int shown = target.presented - before;
        f.driver.StepFrames(5);
        EXPECT_EQ(target.presented - before, shown) << "the frames rest";
        return shown;
    };
    EXPECT_GE(shownAfter([&] { image.SetColor(Color::Blue()); }), 1);
    EXPECT_EQ(shownAfter([&] {
                  texture->SetPixel(1, 1, Color::Green());
                  texture->Apply();
              }),
              1);
    EXPECT_EQ(shownAfter([] {}), 0);

    // A window whose pixels are lost is drawn again.
    target.shows = false;
    int before = target.presented;
    f.driver.StepFrames(2);
    EXPECT_EQ(target.presented - before, 2);
    target.shows = true;
    renderer.SetFrameDrawn([] {});
    before = target.presented;
    f.driver.StepFrames(2);
    EXPECT_EQ(target.presented - before, 2);
}

// A window that has rested on its frame for a few frames looks at only every few frames: a change that
// comes of itself shows within them, one that comes with an event (input, the window) in its own frame,
// and frames that change one after another (a moving ball, a fade) are each drawn.
TEST(DrawListTests, AWindowRestingOnItsFrameLooksAtFewerFramesYetShowsEveryChange) {
    UiFixture f;
    ShowingTarget target;
    target.quiet = true;
    f.world.SetScreenSize(target.Box().width, target.Box().height);
    SceneRenderer renderer(f.world, target);
    Image& image = AddImage(PlaceAt(f.canvasObject, "Square", {100, 100}, {300, 300}), Color::Red());
    RectTransform& moving = PlaceAt(f.canvasObject, "Ball", {100, 600}, {80, 80});
    AddImage(moving, Color::White());

    // The frames a change made now takes to show.
    const auto framesToShow = [&](const std::function<void()>& change) {
        const int before = target.presented;
        change();
        for (int frames = 1; frames <= 10; ++frames) {
            f.driver.StepFrames(1);
            if (target.presented != before) {
                return frames;
            }
        }
        return 0;
    };
    int colour = 0;
    const auto recolour = [&] { image.SetColor(++colour % 2 == 0 ? Color::Blue() : Color::Green()); };
    int latest = 0;
    for (int waited = 0; waited < 2 * SceneRenderer::LookEvery; ++waited) {
        f.driver.StepFrames(SceneRenderer::RestAfter + 1 + waited);
        const int frames = framesToShow(recolour);
        SCOPED_TRACE(waited);
        EXPECT_GE(frames, 1);
        EXPECT_LE(frames, SceneRenderer::LookEvery);
        latest = std::max(latest, frames);
    }
    EXPECT_EQ(latest, SceneRenderer::LookEvery) << "a resting window looks at fewer frames";

    // An event wakes it: the change shows in its frame.
    for (int waited = 0; waited < SceneRenderer::LookEvery; ++waited) {
        f.driver.StepFrames(SceneRenderer::RestAfter + 1 + waited);
        EXPECT_EQ(framesToShow([&] {
                      target.eventCame = true;
                      recolour();
                  }),
                  1);
    }

    // Each frame of a motion is drawn, from a rest too, and the window rests again after it.
    f.driver.StepFrames(SceneRenderer::RestAfter + 1);
    EXPECT_GE(framesToShow([&] {
                  moving.SetAnchoredPosition(moving.AnchoredPosition() + Vector2{20, 0});
              }),
              1);
    const int before = target.presented;
    for (int frame = 0; frame < 30; ++frame) {
        moving.SetAnchoredPosition(moving.AnchoredPosition() + Vector2{20, 0});
        f.driver.StepFrames(1);
    }
    EXPECT_EQ(target.presented - before, 30);
    f.driver.StepFrames(30);
    EXPECT_EQ(target.presented - before, 30);
}

// A window that shows its frame gathers no frame while nothing that frame reads changed: each kind of change
// (a colour, a text, a sprite, a texture's pixels, a move, a new sibling order, an image disabled, a canvas
// group's alpha, a fade of the tint) is drawn at the first frame looked at after it, and a setter given the
// value it holds changes nothing. A frame is still gathered once every second or so.
TEST(DrawListTests, AWindowGathersNoFrameWhileNothingItReadsChangedAndDrawsEachKindOfChange) {
    UiFixture f;
    ShowingTarget target;
    target.quiet = true;
    f.world.SetScreenSize(target.Box().width, target.Box().height);
    SceneRenderer renderer(f.world, target);
    Image& square = AddImage(PlaceAt(f.canvasObject, "Square", {100, 100}, {300, 300}), Color::Red());
    RectTransform& ball = PlaceAt(f.canvasObject, "Ball", {100, 600}, {80, 80});
    Image& sliced = AddImage(ball, Color::White(), DrawnSprites::Find("UI/Panel"));
    auto texture = Texture::Create(4, 4, "Picture");
    auto& picture =
        PlaceAt(f.canvasObject, "Picture", {500, 500}, {200, 200}).Object().AddComponent<RawImage>();
    picture.SetTexture(texture);
    RectTransform& faded = PlaceAt(f.canvasObject, "Faded", {500, 1000}, {300, 200});
    auto& group = faded.Object().AddComponent<CanvasGroup>();
    Image& row = AddImage(faded, Color::Blue());
    auto& label = PlaceAt(f.canvasObject, "Label", {100, 1600}, {600, 100}).Object().AddComponent<Label>();
    label.SetText("23h 59m");
    label.SetFontSize(60);
    SceneObject& eye = f.scene.CreateObject("Camera");
    eye.Transform().SetLocalPosition({0, 0, -10});
    auto& camera = eye.AddComponent<Camera>();
    camera.SetOrthographic(true);
    camera.SetBackgroundColor(Color(0.2f, 0.5f, 0.3f, 1));
    auto& sprite = f.scene.CreateObject("Ball").AddComponent<SpriteRenderer>();
    sprite.SetSprite(DrawnSprites::Find("Balls/7"));

    // An event's frame is gathered; then the window rests, and the frames it looks at are not gathered.
    const auto rest = [&] {
        target.eventCame = true;
        f.driver.StepFrames(1);
        const int presented = target.presented;
        f.driver.StepFrames(SceneRenderer::RestAfter + 2 * SceneRenderer::LookEvery);
        EXPECT_GE(renderer.LastFrame().unchangedFrames, 2u);
        EXPECT_EQ(target.presented, presented);
    };
    struct Case {
        const char* name;
        std::function<void()> change;
        bool shows;
    };
    const Case cases[] = {
        {"a colour", [&] { square.SetColor(Color::Green()); }, true},
        {"the same colour", [&] { square.SetColor(Color::Green()); }, false},
        {"a text", [&] { label.SetText("23h 58m"); }, true},
        {"the same text", [&] { label.SetText("23h 58m"); }, false},
        {"a sprite", [&] { sliced.SetSprite(DrawnSprites::Find("UI/Pill")); }, true},
        {"the same sprite", [&] { sliced.SetSprite(DrawnSprites::Find("UI/Pill")); }, false},
        {"a texture's pixels",
         [&] {
             texture->SetPixel(1, 1, Color::Green());
             texture->Apply();
         },
         true},
        {"a move",
         [&] {
             ball.SetAnchoredPosition(ball.AnchoredPosition() + Vector2{40, 0});
         },
         true},
        {"the same place", [&] { ball.SetAnchoredPosition(ball.AnchoredPosition()); }, false},
        {"a sibling order", [&] { square.Object().SetAsLastSibling(); }, true},
        {"an image disabled", [&] { row.SetEnabled(false); }, true},
        {"an image enabled", [&] { row.SetEnabled(true); }, true},
        {"a group's alpha", [&] { group.SetAlpha(0.5f); }, true},
        {"the same alpha", [&] { group.SetAlpha(0.5f); }, false},
        {"a tint faded at once", [&] { row.CrossFadeAlpha(0.25f, 0, true); }, true},
        {"a camera's background", [&] { camera.SetBackgroundColor(Color(0.5f, 0.2f, 0.3f, 1)); }, true},
        {"a sprite renderer's colour", [&] { sprite.SetColor(Color::Red()); }, true},
        {"its same colour", [&] { sprite.SetColor(Color::Red()); }, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        rest();
        const std::uint64_t changes =
            square.Changes() + sliced.Changes() + label.Changes() + row.Changes() + sprite.Changes();
        const std::uint64_t looks = Looks::Version();
        const std::size_t passed = renderer.LastFrame().unchangedFrames;
        const int before = target.presented;
        each.change();
        f.driver.StepFrames(SceneRenderer::LookEvery);
        EXPECT_EQ(target.presented, before + (each.shows ? 1 : 0));
        if (!each.shows) {
            EXPECT_EQ(Looks::Version(), looks);
            EXPECT_EQ(
                square.Changes() + sliced.Changes() + label.Changes() + row.Changes() + sprite.Changes(),
                changes);
            EXPECT_EQ(renderer.LastFrame().unchangedFrames, passed + 1) << "its look gathered no frame";
        }
    }

    // The frame drawn last is the one the world makes now.
    auto whole = HeadlessTarget::Create(target.PixelWidth(), target.PixelHeight());
    SceneRenderer reference(f.world, *whole, false);
    reference.DrawFrame();
    EXPECT_EQ(renderer.LastDrawList().Count().copies, reference.LastDrawList().Count().copies);
    EXPECT_EQ(renderer.LastDrawList().Count().copiedPixels, reference.LastDrawList().Count().copiedPixels);

    // However long nothing changes, a frame is gathered now and then, and it is not drawn again.
    rest();
    const int presented = target.presented;
    std::size_t most = 0;
    bool gathered = false;
    for (int frame = 0; frame < 120; ++frame) {
        f.driver.StepFrames(1);
        const std::size_t passed = renderer.LastFrame().unchangedFrames;
        gathered = gathered || passed < most;
        most = std::max(most, passed);
    }
    EXPECT_TRUE(gathered);
    EXPECT_EQ(target.presented, presented);
}

// A window that keeps the pixels it shows draws a frame that changed in a few rows in those rows alone, and
// its pixels are those of the whole frame drawn anew: a ball moving along a row, across a scaled picture
// (whose rows are then drawn whole), after a text changed (a new picture: that frame is drawn whole) and out
// of the screen, and a new colour.
TEST(DrawListTests, AWindowThatKeepsItsPixelsDrawsOnlyTheRowsThatChangedAndShowsTheWholeFrame) {
    UiFixture f;
    ShowingTarget target;
    target.keeps = true;
    f.world.SetScreenSize(target.Box().width, target.Box().height);
    SceneRenderer renderer(f.world, target);
    auto whole = HeadlessTarget::Create(target.PixelWidth(), target.PixelHeight());
    SceneRenderer reference(f.world, *whole, false);
    AddImage(PlaceAt(f.canvasObject, "Background", {0, 0}, {1080, 1920}), Color(0.2f, 0.1f, 0.4f, 1));
    Image& square = AddImage(PlaceAt(f.canvasObject, "Square", {100, 1200}, {300, 300}), Color::Red());
    auto texture = Texture::Create(4, 4, "Picture");
    texture->SetPixel(1, 2, Color::Green());
    texture->Apply();
    auto& picture =
        PlaceAt(f.canvasObject, "Picture", {500, 500}, {400, 400}).Object().AddComponent<RawImage>();
    picture.SetTexture(texture);
    RectTransform& ball = PlaceAt(f.canvasObject, "Ball", {0, 200}, {80, 80});
    AddImage(ball, Color(1, 1, 1, 0.5f));
    auto& label = PlaceAt(f.canvasObject, "Label", {100, 1600}, {600, 100}).Object().AddComponent<Label>();
    label.SetText("12s");
    label.SetFontSize(60);
    f.driver.StepFrames(3);

    const auto rowsShown = [&] {
        int rows = 0;
        for (const SDL_Rect& band : target.bands) {
            EXPECT_EQ(band.x, 0);
            EXPECT_EQ(band.w, target.PixelWidth());
            rows += band.h;
        }
        return rows;
    };
    const auto expectTheWholeFrame = [&](const char* step) {
        reference.DrawFrame();
        EXPECT_TRUE(target.ReadPixels() == whole->ReadPixels()) << step;
    };
    // Each step sets the ball's place, the text and the square's colour; what stays the same does not change.
    struct Step {
        const char* name;
        Vector2 ball;
        const char* text;
        Color square;
        // The rows the bands may hold at most (of 384); 0 for a frame drawn whole.
        int rows;
    };
    const std::vector<Step> steps = {
        {"along its row", {300, 200}, "12s", Color::Red(), 24},
        {"again", {340, 200}, "12s", Color::Red(), 24},
        {"into the picture's rows", {560, 440}, "12s", Color::Red(), 130},
        {"across the picture", {600, 700}, "12s", Color::Red(), 130},
        {"a text changed", {600, 700}, "11s", Color::Red(), 0},
        {"then it moves", {300, 1100}, "11s", Color::Red(), 130},
        {"off the screen", {1100, 1100}, "11s", Color::Red(), 24},
        {"a colour, then its picture", {1100, 1100}, "11s", Color::Blue(), 0},
    };
    for (const Step& step : steps) {
        // The pictures settled first: a frame's pictures made anew are drawn whole.
        f.driver.StepFrames(3);
        const int before = target.presented;
        target.bands.clear();
        ball.SetAnchoredPosition(step.ball);
        label.SetText(step.text);
        square.SetColor(step.square);
        f.driver.Step();
        EXPECT_EQ(target.presented - before, 1) << step.name;
        if (step.rows > 0) {
            EXPECT_FALSE(target.bands.empty()) << step.name;
            EXPECT_LE(rowsShown(), step.rows) << step.name;
        }
        expectTheWholeFrame(step.name);
    }

    // A ball rolling on, as a round's balls do: every frame is drawn and shown, in its rows.
    f.driver.StepFrames(3);
    const int before = target.presented;
    for (int frame = 0; frame < 30; ++frame) {
        target.bands.clear();
        ball.SetAnchoredPosition({20.0f * static_cast<float>(frame), 900});
        f.driver.Step();
        EXPECT_LE(rowsShown(), 48) << frame;
    }
    EXPECT_EQ(target.presented - before, 30);
    expectTheWholeFrame("rolling");
}

// The opaque middle of a rounded panel is drawn without blending and its rims blended, with the pixels of
// the panel blended whole: over a picture of every colour and alpha, for panels plain, tinted and cut by
// their clip. One faded, one whose opaque part is too small and one scaled are left blended whole.
TEST(DrawListTests, APanelsOpaqueMiddleIsDrawnUnblendedWithThePixelsOfItsWholeBlend) {
    auto target = HeadlessTarget::Create(240, 200);
    SDL_Renderer* sdl = target->Renderer();
    const SDL_Rect screen{0, 0, 240, 200};
    // Under everything: texels of every colour and alpha.
    SDL_Texture* noise = MakeTexture(sdl, 240, 200, [](int x, int y) {
        const auto mixed = static_cast<std::uint32_t>(x * 7919 + y * 104729);
        return mixed * 2654435761u;
    });
    // A rounded panel: corners clear, an 8-texel rim fading in, a middle opaque of changing colours.
    SDL_Texture* panel = MakeTexture(sdl, 160, 120, [](int x, int y) {
        const int edge = std::min(std::min(x, 159 - x), std::min(y, 119 - y));
        const std::uint32_t alpha = edge >= 8 ? 255u : static_cast<std::uint32_t>(edge * 30);
        return alpha << 24 | static_cast<std::uint32_t>(x * 3 % 256) << 16 |
               static_cast<std::uint32_t>(y * 5 % 256) << 8 | static_cast<std::uint32_t>((x ^ y) & 0xFF);
    });
    const SDL_Rect middle{48, 48, 144, 104};
    struct Case {
        const char* name;
        SDL_Color modulation;
        SDL_Rect clip;
        SDL_Rect source;
        SDL_Rect opaque;
        std::size_t unblended;
        std::size_t commands;
    };
    const Case cases[] = {
        {"plain", {255, 255, 255, 255}, screen, {0, 0, 160, 120}, middle, 1, 6},
        {"tinted", {200, 90, 255, 255}, screen, {0, 0, 160, 120}, middle, 1, 6},
        {"cut by its clip", {120, 255, 60, 255}, {70, 20, 200, 90}, {0, 0, 160, 120}, middle, 1, 4},
        {"faded", {255, 255, 255, 254}, screen, {0, 0, 160, 120}, middle, 0, 2},
        {"small middle", {255, 255, 255, 255}, screen, {0, 0, 160, 120}, {48, 48, 60, 60}, 0, 2},
        {"scaled", {255, 255, 255, 255}, screen, {0, 0, 80, 60}, middle, 0, 2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        auto fill = [&](DrawList& list) {
            list.Copy(screen, noise, {0, 0, 240, 200}, screen, 0, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND,
                      {});
            list.Copy(test.clip, panel, test.source, {40, 40, 160, 120}, 0, test.modulation,
                      SDL_BLENDMODE_BLEND, test.opaque);
        };
        DrawList whole;
        fill(whole);
        DrawList cut;
        fill(cut);
        cut.CutOpaque();
        EXPECT_TRUE(DrawnOn(*target, cut, {30, 60, 90, 100}) == DrawnOn(*target, whole, {30, 60, 90, 100}));

        std::size_t unblended = 0;
        for (const DrawList::Command& command : cut.Commands()) {
            unblended += command.blend == SDL_BLENDMODE_NONE ? 1 : 0;
        }
        EXPECT_EQ(unblended, test.unblended);
        EXPECT_EQ(cut.Commands().size(), test.commands);
    }
    SDL_DestroyTexture(noise);
    SDL_DestroyTexture(panel);
}

}  // namespace
}  // namespace Tovak::Engine
