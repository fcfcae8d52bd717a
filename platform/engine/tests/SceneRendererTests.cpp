// What the scene renderer draws, read back from headless frames.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/graphics/SortingGroup.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/SpriteMask.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/particles/TrailRenderer.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/render/TextCache.h"
#include "platform/engine/testing/RenderTesting.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/WorldText.h"
#include "platform/engine/ui/widgets/Mask.h"
#include "platform/engine/ui/widgets/RectMask2D.h"

namespace Tovak::Engine {
namespace {

using Testing::Close;
using Testing::RenderFixture;
using Testing::Rgb;
using Testing::ToRgb;
using Testing::UiFixture;

constexpr Rgb Black{0, 0, 0};
constexpr Rgb Red{255, 0, 0};
constexpr Rgb Blue{0, 0, 255};
constexpr Rgb Green{0, 255, 0};
constexpr Rgb White{255, 255, 255};

// A rectangle with its lower-left corner at a point of the canvas, in layout units.
RectTransform& PlaceAt(SceneObject& parent, const char* name, Vector2 lowerLeft, Vector2 size) {
    return UiFixture::AddRect(parent, name, {0, 0}, {0, 0}, {0, 0}, lowerLeft, size);
}

// A rectangle over the whole of its parent.
RectTransform& Fill(SceneObject& parent, const char* name) {
    return UiFixture::AddRect(parent, name, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
}

Image& AddImage(RectTransform& rect, Color color) {
    auto& image = rect.Object().AddComponent<Image>();
    image.SetColor(color);
    return image;
}

TEST(SceneRendererTests, ATextureDrawnAtItsSizeCoversExactlyItsPixelsTheRightWayUp) {
    RenderFixture f;
    // An 8 x 8 texture: red in its lower-left texel, blue in its upper right, green elsewhere.
    auto texture = Texture::Create(8, 8, "Corners");
    texture->Fill(Color::Green());
    texture->SetPixel(0, 0, Color::Red());
    texture->SetPixel(7, 7, Color::Blue());
    // 40 layout units are 8 pixels; the lower-left corner at pixel (10, 10) from the bottom.
    auto& raw = PlaceAt(f.canvasObject, "Raw", {50, 50}, {40, 40}).Object().AddComponent<RawImage>();
    raw.SetTexture(texture);
    f.Draw();

    const int bottom = 384 - 10 - 1;
    EXPECT_EQ(f.At(10, bottom), Red);
    EXPECT_EQ(f.At(17, bottom - 7), Blue);
    EXPECT_EQ(f.At(17, bottom), Green);
    EXPECT_EQ(f.At(10, bottom - 7), Green);
    for (const auto& [x, y] : {std::pair{9, bottom}, {18, bottom - 7}, {10, bottom + 1}, {17, bottom - 8}}) {
        EXPECT_EQ(f.At(x, y), Black) << x << ", " << y;
    }
}

TEST(SceneRendererTests, CanvasesDrawBySortingOrderWithTheOverlayOverTheCameras) {
    struct Case {
        const char* name;
        int redOrder;
        int blueOrder;
        bool blueNestedOverride;
        Rgb seen;
    };
    const Case cases[] = {
        {"higher order on top", 5, 1, false, Red},
        {"lower order below", 1, 5, false, Blue},
        {"equal orders keep the scene's order", 0, 0, false, Blue},
        {"a nested canvas that overrides sorting", 3, 4, true, Blue},
        {"a nested canvas below its own order", 3, 2, true, Red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenderFixture f;
        f.AddCamera(Color::Green());
        f.canvas.SetSortingOrder(c.redOrder);
        AddImage(Fill(f.canvasObject, "Red"), Color::Red());
        SceneObject* blueHost = &f.scene.CreateObject<RectTransform>("Second").Object();
        if (c.blueNestedOverride) {
            blueHost = &Fill(f.canvasObject, "Nested").Object();
        } else {
            blueHost->AddComponent<CanvasScaler>();
        }
        auto& blueCanvas = blueHost->AddComponent<Canvas>();
        blueCanvas.SetSortingOrder(c.blueOrder);
        blueCanvas.SetOverrideSorting(c.blueNestedOverride);
        AddImage(Fill(*blueHost, "Blue"), Color::Blue());
        f.Draw();
        EXPECT_EQ(f.At(108, 192), c.seen);
    }
}

TEST(SceneRendererTests, ColoursAreTintedAndFadedByTheCanvasGroupsAbove) {
    RenderFixture f;
    f.AddCamera(Color::Black());
    RectTransform& panel = Fill(f.canvasObject, "Panel");
    panel.Object().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    RectTransform& inner = PlaceAt(panel.Object(), "Inner", {0, 0}, {540, 1920});
    inner.Object().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    AddImage(inner, Color::White());
    AddImage(PlaceAt(panel.Object(), "Tinted", {540, 0}, {540, 1920}), Color(1, 0.5f, 0, 1));
    f.Draw();

    EXPECT_TRUE(Close(f.At(50, 200), {64, 64, 64}));
    EXPECT_TRUE(Close(f.At(160, 200), {128, 64, 0}));
}

// Opaque one-colour images cover what lies under them (copied without blending); faded ones, by their colour
// or by a group above, still blend, before and after an opaque one.
TEST(SceneRendererTests, OneColourImagesCoverWhenOpaqueAndBlendWhenFaded) {
    RenderFixture f;
    AddImage(Fill(f.canvasObject, "Red"), Color::Red());
    const struct {
        const char* name;
        float groupAlpha;
        float colourAlpha;
        Rgb expected;
    } columns[] = {
        {"Opaque", 1, 1, White},
        {"FadedByGroup", 0.5f, 1, {255, 128, 128}},
        {"OpaqueAfterFaded", 1, 1, White},
        {"HalfColour", 1, 0.5f, {255, 128, 128}},
    };
    for (int index = 0; index < 4; ++index) {
        RectTransform& column = PlaceAt(f.canvasObject, columns[index].name,
                                        {270.0f * static_cast<float>(index), 0}, {270, 1920});
        column.Object().AddComponent<CanvasGroup>().SetAlpha(columns[index].groupAlpha);
        AddImage(column, Color(1, 1, 1, columns[index].colourAlpha));
    }
    for (int frame = 0; frame < 2; ++frame) {
        f.Draw();
        for (int index = 0; index < 4; ++index) {
            EXPECT_TRUE(Close(f.At(27 + 54 * index, 200), columns[index].expected)) << columns[index].name;
        }
    }
}

// What an opaque one-colour image over the whole screen covers (a camera, a lower canvas, the layers its
// canvas draws before it) is not drawn, wherever the image sits in its canvas, and the frame is the same
// pixel for pixel as one that holds only what shows: a faded one covers nothing.
TEST(SceneRendererTests, WhatAScreensOpaqueBackgroundCoversIsNotDrawnAndTheFrameStaysTheSame) {
    const struct {
        const char* name;
        int width;
        float alpha;
        bool covers;
    } cases[] = {
        {"opaque", 216, 1, true},
        {"opaque in a letterbox, whose bars stay black", 400, 1, true},
        {"faded", 216, 0.5f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // What shows alone, then under it all at the canvas's root and five levels down.
        std::vector<std::uint8_t> frames[3];
        std::size_t copies[3] = {};
        for (const int depth : {-1, 0, 5}) {
            RenderFixture f(c.width, 384);
            if (depth >= 0) {
                f.AddCamera(Color::Green());
                SceneObject& lower = f.scene.CreateObject<RectTransform>("Lower").Object();
                lower.AddComponent<CanvasScaler>();
                lower.AddComponent<Canvas>().SetSortingOrder(-1);
                AddImage(Fill(lower, "LowerFill"), Color::Blue());
                AddImage(Fill(f.canvasObject, "Under"), Color::Red());
                AddImage(PlaceAt(f.canvasObject, "UnderSquare", {100, 100}, {300, 300}), Color::White());
            }
            SceneObject* host = &f.canvasObject;
            for (int level = 0; level < depth; ++level) {
                host = &Fill(*host, "Level").Object();
            }
            AddImage(Fill(*host, "Background"), Color(0.2f, 0.4f, 0.6f, c.alpha));
            AddImage(PlaceAt(*host, "Ball", {500, 900}, {200, 200}), Color::White());
            f.Draw();
            const int slot = depth < 0 ? 0 : depth == 0 ? 1 : 2;
            frames[slot] = f.pixels;
            copies[slot] = f.renderer->LastFrame().copies;
        }
        EXPECT_TRUE(frames[1] == frames[2]);
        if (c.covers) {
            EXPECT_TRUE(frames[0] == frames[1]);
            EXPECT_EQ(copies[1], copies[0]);
            EXPECT_EQ(copies[2], copies[0]);
        } else {
            EXPECT_GT(copies[1], copies[0]);
            EXPECT_GT(copies[2], copies[0]);
        }
    }
}

TEST(SceneRendererTests, CamerasClearTheirViewportsByDepthAndDrawTheSpritesTheySee) {
    RenderFixture f;
    Camera& left = f.AddCamera(Color::Red(), 1);
    left.SetViewport({0, 0, 0.5f, 1});
    Camera& whole = f.AddCamera(Color::Blue(), 0);
    whole.SetOrthographicSize(5);
    // A white square of one world unit at (2, 0), seen by both cameras.
    auto& sprite = f.scene.CreateObject("Square").AddComponent<SpriteRenderer>();
    sprite.SetSprite(Sprite::Create(Texture::White(), {0, 0, 4, 4}, {0.5f, 0.5f}, 4));
    sprite.GetTransform().SetPosition({2, 0, 0});
    f.Draw();

    // The left half is the higher camera's; the right half keeps the lower one's.
    EXPECT_EQ(f.At(20, 20), Red);
    EXPECT_EQ(f.At(200, 20), Blue);
    // The whole camera shows 10 units over 384 pixels: the square's centre is 2 units right of the middle.
    const Vector3 centre = whole.WorldToScreenPoint({2, 0, 0});
    EXPECT_EQ(f.At(static_cast<int>(centre.x), 384 - static_cast<int>(centre.y)), White);
    EXPECT_EQ(f.At(static_cast<int>(centre.x) + 25, 384 - static_cast<int>(centre.y)), Blue);
}

TEST(SceneRendererTests, TheScreenIsLetterboxedInASurfaceOfAnotherShape) {
    RenderFixture f(400, 384);
    f.AddCamera(Color::Blue());
    AddImage(PlaceAt(f.canvasObject, "Corner", {0, 0}, {100, 100}), Color::Red());
    f.Draw();

    // The screen is 216 x 384 in the middle: bars of 92 pixels at the sides.
    EXPECT_EQ(f.world.ScreenWidth(), 216);
    EXPECT_EQ(f.At(91, 200), Black);
    EXPECT_EQ(f.At(92, 200), Blue);
    EXPECT_EQ(f.At(307, 200), Blue);
    EXPECT_EQ(f.At(308, 200), Black);
    EXPECT_EQ(f.At(92, 383), Red);
}

TEST(SceneRendererTests, SpritesTurnedByQuarterTurnsShowTheirQuartersTurned) {
    // Textures in quarters: red lower left, green lower right, blue upper left, white upper right.
    const auto quarters = [](int width, int height) {
        auto texture = Texture::Create(width, height, "Quarters");
        for (int x = 0; x < width; ++x) {
            for (int y = 0; y < height; ++y) {
                const bool left = x < width / 2, low = y < height / 2;
                texture->SetPixel(
                    x, y,
                    left ? (low ? Color::Red() : Color::Blue()) : (low ? Color::Green() : Color::White()));
            }
        }
        return texture;
    };
    // A square turned about its middle, and a tall one turned about the middle of its lower edge.
    struct Shape {
        int width, height;
        Vector2 pivot;
        float pixelsPerUnit;
        int away;  // pixels from the middle to the points looked at
    };
    // The quarter seen at the lower left, lower right, upper right and upper left of the screen's middle.
    struct Case {
        float angle;
        std::vector<Rgb> seen;
    };
    for (const Shape& shape : {Shape{4, 4, {0.5f, 0.5f}, 1, 19}, Shape{4, 8, {0.5f, 0}, 2, 19},
                               Shape{40, 80, {0.5f, 0}, 38.4f, 10}}) {
        const auto texture = quarters(shape.width, shape.height);
        for (const bool withAnother : {false, true}) {
            for (const Case& item :
                 {Case{0, {Red, Green, White, Blue}}, Case{90, {Blue, Red, Green, White}},
                  Case{90.01f, {Blue, Red, Green, White}}, Case{180, {White, Blue, Red, Green}},
                  Case{270, {Green, White, Blue, Red}}, Case{-90, {Green, White, Blue, Red}}}) {
                RenderFixture f;
                f.AddCamera(Color::Black());
                // Turned by its parent and by itself, as a wheel turns its wedges: a quarter turn made so
                // lines the picture up with the screen's axes exactly.
                SceneObject& parent = f.scene.CreateObject("Parent");
                parent.Transform().SetLocalEulerAngles({0, 0, 90});
                auto& sprite = parent.CreateChild("Quarters").AddComponent<SpriteRenderer>();
                sprite.SetSprite(Sprite::Create(
                    texture, {0, 0, static_cast<float>(shape.width), static_cast<float>(shape.height)},
                    shape.pivot, shape.pixelsPerUnit));
                // Placed so that the picture's middle stays at the screen's middle however it turns.
                const float up =
                    (0.5f - shape.pivot.y) * static_cast<float>(shape.height) / shape.pixelsPerUnit;
                const float turn = item.angle * Mathf::Deg2Rad;
                sprite.GetTransform().SetPosition({up * std::sin(turn), -up * std::cos(turn), 0});
                sprite.GetTransform().SetLocalEulerAngles({0, 0, item.angle - 90});
                if (withAnother) {
                    // Drawn with it in one batch, turned so that the batch is not all lined up.
                    auto& other = f.scene.CreateObject("Other").AddComponent<SpriteRenderer>();
                    other.SetSprite(Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 4));
                    other.GetTransform().SetLocalPosition({2, 4, 0});
                    other.GetTransform().SetLocalEulerAngles({0, 0, 45});
                }
                f.Draw();
                // Points inside each quarter, away from its edges.
                const int middleX = 108, middleY = 192, away = shape.away;
                const Rgb seen[] = {
                    f.At(middleX - away, middleY + away), f.At(middleX + away, middleY + away),
                    f.At(middleX + away, middleY - away), f.At(middleX - away, middleY - away)};
                for (std::size_t corner = 0; corner < 4; ++corner) {
                    // Filtering blends a little of the next quarter in.
                    EXPECT_TRUE(Close(seen[corner], item.seen[corner], 12))
                        << item.angle << (withAnother ? " with another" : "") << ", " << shape.width << " x "
                        << shape.height << ", corner " << corner;
                }
            }
        }
    }
}

TEST(SceneRendererTests, ImagesDrawTheirSlicesAndFills) {
    // A 30 x 30 sprite with a 10-pixel border: red corners, green edges, blue middle.
    auto texture = Texture::Create(30, 30, "Slices");
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            const int edges = (x < 10 || x >= 20 ? 1 : 0) + (y < 10 || y >= 20 ? 1 : 0);
            texture->SetPixel(x, y, edges == 2 ? Color::Red() : edges == 1 ? Color::Green() : Color::Blue());
        }
    }
    auto sprite = Sprite::Create(texture, {0, 0, 30, 30}, {0.5f, 0.5f}, 100, {10, 10, 10, 10});
    struct Probe {
        int x;
        int y;
        Rgb seen;
    };
    struct Case {
        const char* name;
        ImageType type;
        std::vector<Probe> probes;
    };
    // The image covers pixels 10 to 69 across and up (300 layout units), drawn 60 pixels wide.
    const int top = 384 - 70;
    const Case cases[] = {
        {"sliced: the corners keep their 10 pixels",
         ImageType::Sliced,
         {{11, top + 1, Red},
          {18, top + 8, Red},
          {21, top + 1, Green},
          {68, top + 30, Green},
          {40, top + 30, Blue}}},
        {"simple: stretched over the rectangle",
         ImageType::Simple,
         {{11, top + 1, Red}, {28, top + 18, Red}, {40, top + 30, Blue}, {40, top + 5, Green}}},
        {"filled: the left half of a horizontal fill",
         ImageType::Filled,
         {{11, top + 1, Red}, {38, top + 30, Blue}, {45, top + 30, Black}, {68, top + 58, Black}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenderFixture f;
        auto& image = PlaceAt(f.canvasObject, "Image", {50, 50}, {300, 300}).Object().AddComponent<Image>();
        image.SetSprite(sprite);
        image.SetType(c.type);
        // Borders of 50 layout units: 10 pixels at this size.
        image.SetPixelsPerUnitMultiplier(0.2f);
        image.SetFillMethod(FillMethod::Horizontal);
        image.SetFillAmount(0.5f);
        f.Draw();
        for (const Probe& probe : c.probes) {
            EXPECT_EQ(f.At(probe.x, probe.y), probe.seen) << probe.x << ", " << probe.y;
        }
    }
}

TEST(SceneRendererTests, ASlicedImageWhoseBordersMeetLeavesNoGapBetweenThem) {
    // A 30 x 20 sprite with borders of 10 all round: no middle rows, red below and green above.
    auto texture = Texture::Create(30, 20, "MeetingBorders");
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 30; ++x) {
            texture->SetPixel(x, y, y < 10 ? Color::Red() : Color::Green());
        }
    }
    auto sprite = Sprite::Create(texture, {0, 0, 30, 20}, {0.5f, 0.5f}, 100, {10, 10, 10, 10});
    RenderFixture f;
    auto& image = PlaceAt(f.canvasObject, "Image", {50, 50}, {300, 300}).Object().AddComponent<Image>();
    image.SetSprite(sprite);
    image.SetType(ImageType::Sliced);
    // Borders of 10 pixels in an image 60 high: the rows between them are the borders' own, stretched.
    image.SetPixelsPerUnitMultiplier(0.2f);
    f.Draw();
    const int top = 384 - 70;
    for (int y = top + 1; y < top + 59; ++y) {
        if (std::abs(y - (top + 30)) <= 2) {
            continue;  // where the two borders meet, blended
        }
        const Rgb seen = f.At(40, y);
        EXPECT_TRUE(seen == (y < top + 30 ? Green : Red)) << "row " << y - top;
    }
}

TEST(SceneRendererTests, FillsShowThePartTheirMethodOriginAndAmountSay) {
    // An 8 x 8 texture in quadrants: red lower left, green lower right, blue upper left, white upper right.
    auto texture = Texture::Create(8, 8, "Quadrants");
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            texture->SetPixel(
                x, y,
                y < 4 ? (x < 4 ? Color::Red() : Color::Green()) : (x < 4 ? Color::Blue() : Color::White()));
        }
    }
    auto sprite = Sprite::Create(texture, {0, 0, 8, 8}, {0.5f, 0.5f}, 100);
    // What the fill shows at the image's lower-left, lower-right, upper-left and upper-right quarters.
    struct Case {
        const char* name;
        FillMethod method;
        int origin;
        float amount;
        bool clockwise;
        Rgb lowerLeft, lowerRight, upperLeft, upperRight;
    };
    const Case cases[] = {
        {"horizontal from the left", FillMethod::Horizontal, 0, 0.5f, true, Red, Black, Blue, Black},
        {"horizontal from the right", FillMethod::Horizontal, 1, 0.5f, true, Black, Green, Black, White},
        {"vertical from the bottom", FillMethod::Vertical, 0, 0.5f, true, Red, Green, Black, Black},
        {"vertical from the top", FillMethod::Vertical, 1, 0.5f, true, Black, Black, Blue, White},
        // 36 degrees about the lower-left corner, clockwise from its left edge.
        {"radial 90", FillMethod::Radial90, 0, 0.4f, true, Black, Black, Blue, Black},
        // A half turn about the bottom's middle, clockwise from the left: the left half.
        {"radial 180", FillMethod::Radial180, 0, 0.5f, true, Red, Black, Blue, Black},
        {"radial 360 clockwise from the bottom", FillMethod::Radial360, 0, 0.75f, true, Red, Black, Blue,
         White},
        {"radial 360 counter-clockwise", FillMethod::Radial360, 0, 0.25f, false, Black, Green, Black, Black},
        {"empty", FillMethod::Radial360, 0, 0, true, Black, Black, Black, Black},
        {"full", FillMethod::Horizontal, 0, 1, true, Red, Green, Blue, White},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenderFixture f;
        // 60 pixels square, its lower-left corner at pixel (10, 10) from the bottom.
        auto& image =
            PlaceAt(f.canvasObject, "IMG_Fill", {50, 50}, {300, 300}).Object().AddComponent<Image>();
        image.SetSprite(sprite);
        image.SetType(ImageType::Filled);
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillAmount(c.amount);
        image.SetFillClockwise(c.clockwise);
        f.Draw();
        // Points a fifth in from the corners.
        auto at = [&](float across, float up) {
            return f.At(10 + static_cast<int>(across * 60), 383 - 10 - static_cast<int>(up * 60));
        };
        EXPECT_EQ(at(0.2f, 0.2f), c.lowerLeft);
        EXPECT_EQ(at(0.8f, 0.2f), c.lowerRight);
        EXPECT_EQ(at(0.2f, 0.8f), c.upperLeft);
        EXPECT_EQ(at(0.8f, 0.8f), c.upperRight);
    }
}

TEST(SceneRendererTests, WorldRenderersDrawBySortingLayerOrderDistanceAndGroup) {
    // Two squares over the middle of the screen; the case says which one is seen.
    struct Side {
        std::string layer = "Default";
        int order = 0;
        float z = 0;
        // The order of a sorting group around it; none when absent.
        std::optional<int> group = std::nullopt;
    };
    struct Case {
        const char* name;
        Side red;
        Side blue;
        Rgb seen;
    };
    const Case cases[] = {
        {"the higher order on top", {.order = 2}, {.order = 1}, Red},
        {"a later sorting layer over a higher order", {.layer = "Front"}, {.layer = "Back", .order = 9}, Red},
        {"a layer not named draws as Default", {.layer = "Unknown", .order = 1}, {.layer = "Front"}, Blue},
        {"equal orders: the nearer on top", {.z = 1}, {.z = 4}, Red},
        {"a group's order counts, not its member's", {.order = 1}, {.order = 5, .group = 0}, Red},
        {"a member of a higher group over a loose renderer", {.order = 1}, {.order = -5, .group = 2}, Blue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenderFixture f;
        f.AddCamera(Color::Black());
        f.renderer->SetSortingLayers({"Back", "Default", "Front"});
        for (const auto& [side, color] :
             {std::pair{&c.red, Color::Red()}, std::pair{&c.blue, Color::Blue()}}) {
            SceneObject& holder = f.scene.CreateObject("Holder");
            if (side->group) {
                holder.AddComponent<SortingGroup>().SetSortingOrder(*side->group);
            }
            SceneObject& square = holder.CreateChild("Square");
            square.Transform().SetPosition({0, 0, side->z});
            auto& renderer = square.AddComponent<SpriteRenderer>();
            renderer.SetSprite(Sprite::Create(Texture::White(), {0, 0, 4, 4}, {0.5f, 0.5f}, 2));
            renderer.SetColor(color);
            renderer.SetSortingLayerName(side->layer);
            renderer.SetSortingOrder(side->order);
        }
        f.Draw();
        EXPECT_EQ(f.At(108, 192), c.seen);
    }
}

// The drawing order of the last frame is kept only while it still sorts the frame's renderers: each change
// below shows the next frame, and a frame that changes nothing keeps the order.
TEST(SceneRendererTests, AKeptDrawingOrderGivesWayToAReorderAMoveOrASwapTheNextFrame) {
    RenderFixture f;
    f.AddCamera(Color::Black());
    struct Card {
        SceneObject* holder;
        SortingGroup* group;
        std::vector<SceneObject*> squares;
    };
    // Cards of squares over the middle of the screen, each card a sorting group as a bingo card is.
    auto card = [&](const char* name, int order, std::initializer_list<Color> colors) {
        SceneObject& holder = f.scene.CreateObject(name);
        Card made{&holder, &holder.AddComponent<SortingGroup>(), {}};
        made.group->SetSortingOrder(order);
        int own = 0;
        for (const Color color : colors) {
            SceneObject& square = holder.CreateChild("Square");
            auto& renderer = square.AddComponent<SpriteRenderer>();
            renderer.SetSprite(Sprite::Create(Texture::White(), {0, 0, 4, 4}, {0.5f, 0.5f}, 2));
            renderer.SetColor(color);
            renderer.SetSortingOrder(own++);
            made.squares.push_back(&square);
        }
        return made;
    };
    Card red = card("Red", 1, {Color::Green(), Color::Red()});
    Card blue = card("Blue", 2, {Color::Blue()});
    struct Step {
        const char* name;
        std::function<void()> change;
        Rgb seen;
        // Whether the camera's order was kept.
        std::size_t kept;
    };
    const Step steps[] = {
        {"the first frame sorts", [] {}, Blue, 0},
        {"an unchanged frame keeps the order", [] {}, Blue, 1},
        {"a group's order raised", [&] { red.group->SetSortingOrder(3); }, Red, 0},
        {"kept again", [] {}, Red, 1},
        {"a renderer's order inside its group",
         [&] { red.squares[0]->GetComponent<SpriteRenderer>()->SetSortingOrder(5); }, Green, 0},
        {"groups at one order: the nearer on top",
         [&] {
             red.group->SetSortingOrder(2);
             red.holder->Transform().SetPosition({0, 0, 4});
             blue.holder->Transform().SetPosition({0, 0, 1});
         },
         Blue, 0},
        {"a move alone",
         [&] {
             blue.holder->Transform().SetPosition({0, 0, 6});
         },
         Green, 0},
        // As many renderers as before, so last frame's order is tried, and found not to sort them.
        {"one renderer hidden, another added",
         [&] {
             red.squares[0]->SetActive(false);
             SceneObject& square = red.holder->CreateChild("Late");
             auto& renderer = square.AddComponent<SpriteRenderer>();
             renderer.SetSprite(Sprite::Create(Texture::White(), {0, 0, 4, 4}, {0.5f, 0.5f}, 2));
             renderer.SetColor(Color::White());
             renderer.SetSortingOrder(9);
         },
         White, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        f.Draw();
        EXPECT_EQ(f.At(108, 192), step.seen);
        EXPECT_EQ(f.renderer->LastFrame().keptOrders, step.kept);
    }
}

// A group inside another sorts among the outer group's renderers: a strip (order 13) with its bar at 4 and
// its newest ball in a group of order 10 draws the ball over the bar, and both over a loose panel at 12.
TEST(SceneRendererTests, ANestedGroupSortsInsideItsOuterGroup) {
    RenderFixture f;
    f.AddCamera(Color::Black());
    // A square of 4 / pixelsPerUnit world units (38.4 pixels a unit here).
    auto square = [](SceneObject& parent, const char* name, Color color, int order, float pixelsPerUnit) {
        SceneObject& object = parent.CreateChild(name);
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetSprite(Sprite::Create(Texture::White(), {0, 0, 4, 4}, {0.5f, 0.5f}, pixelsPerUnit));
        renderer.SetColor(color);
        renderer.SetSortingOrder(order);
    };
    SceneObject& root = f.scene.CreateObject("Root");
    square(root, "Panel", Color::Green(), 12, 1);
    SceneObject& strip = root.CreateChild("Strip");
    strip.AddComponent<SortingGroup>().SetSortingOrder(13);
    square(strip, "Bar", Color::Blue(), 4, 2);
    SceneObject& slot = strip.CreateChild("Slot");
    slot.AddComponent<SortingGroup>().SetSortingOrder(10);
    square(slot, "Ball", Color::Red(), 0, 4);
    f.Draw();
    EXPECT_EQ(f.At(108, 192), Red);
    // The bar, around the ball, over the panel.
    EXPECT_EQ(f.At(108 + 30, 192), Blue);
    EXPECT_EQ(f.At(108 + 60, 192), Green);
    // With the strip's group off the ball's group sorts among the loose renderers: under the panel.
    strip.GetComponent<SortingGroup>()->SetEnabled(false);
    f.Draw();
    EXPECT_EQ(f.At(108, 192), Green);
}

TEST(SceneRendererTests, WorldAndCameraCanvasesDrawThroughTheirCamera) {
    RenderFixture f;
    Camera& camera = f.AddCamera(Color::Black());
    // A world canvas of 200 x 200 layout units at a hundredth of a world unit each: two units square, its
    // centre 1.5 units right of the view's middle (38.4 pixels a unit).
    SceneObject& worldObject = f.scene.CreateObject<RectTransform>("WorldCanvas").Object();
    worldObject.AddComponent<Canvas>().SetRenderMode(CanvasRenderMode::WorldSpace);
    auto& worldRect = worldObject.TransformAs<RectTransform>();
    worldRect.SetSizeDelta({200, 200});
    worldRect.SetPosition({1.5f, 0, 0});
    worldRect.SetLocalScale({0.01f, 0.01f, 0.01f});
    AddImage(Fill(worldObject, "Panel"), Color::Red());
    // The overlay canvas becomes a camera canvas five units in front of the camera, with a strip along the
    // bottom (80 pixels high); one square is nearer than the canvas's plane, one farther.
    f.canvas.SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
    f.canvas.SetWorldCamera(&camera);
    f.canvas.SetPlaneDistance(5);
    AddImage(PlaceAt(f.canvasObject, "Strip", {0, 0}, {1080, 400}), Color::Green());
    for (const auto& [x, distance] : {std::pair{-2.0f, 1.0f}, std::pair{-0.5f, 9.0f}}) {
        SceneObject& square = f.scene.CreateObject("Square");
        square.Transform().SetPosition({x, -4.5f, distance - 10});
        auto& renderer = square.AddComponent<SpriteRenderer>();
        renderer.SetSprite(Sprite::Create(Texture::White(), {0, 0, 2, 2}, {0.5f, 0.5f}, 2));
        renderer.SetColor(Color::Blue());
    }
    f.Draw();

    EXPECT_EQ(f.At(166, 192), Red);
    EXPECT_EQ(f.At(166, 192 - 46), Black);
    EXPECT_EQ(f.At(119, 192), Black);
    EXPECT_EQ(f.At(31, 384 - 20), Blue);
    EXPECT_EQ(f.At(89, 384 - 20), Green);
}

TEST(SceneRendererTests, SpriteMasksClipTheirRenderersInsideTheCamerasViewport) {
    struct Case {
        const char* name;
        SpriteMaskInteraction interaction;
        Rgb left;
        Rgb right;
    };
    const Case cases[] = {
        {"inside the mask", SpriteMaskInteraction::VisibleInsideMask, Red, Black},
        {"no interaction", SpriteMaskInteraction::None, Red, Red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenderFixture f;
        // The camera draws on the upper half of the screen only.
        Camera& camera = f.AddCamera(Color::Black());
        camera.SetViewport({0, 0.5f, 1, 0.5f});
        // A wide red bar across the view; the mask covers the bar's left half and reaches past the top.
        SceneObject& bar = f.scene.CreateObject("Bar");
        auto& renderer = bar.AddComponent<SpriteRenderer>();
        renderer.SetSprite(Sprite::Create(Texture::White(), {0, 0, 4, 4}, {0.5f, 0.5f}, 1));
        renderer.SetColor(Color::Red());
        renderer.SetMaskInteraction(c.interaction);
        bar.Transform().SetLocalScale({1, 4, 1});
        SceneObject& maskObject = bar.CreateChild("Mask");
        maskObject.Transform().SetLocalPosition({-1, 0, 0});
        maskObject.Transform().SetLocalScale({0.5f, 1, 1});
        maskObject.AddComponent<SpriteMask>().SetSprite(
            Sprite::Create(Texture::White(), {0, 0, 4, 4}, {0.5f, 0.5f}, 1));
        f.Draw();

        const Vector3 middle = camera.WorldToScreenPoint({0, 0, 0});
        const int x = static_cast<int>(middle.x);
        const int y = 384 - static_cast<int>(middle.y);
        EXPECT_EQ(f.At(x - 20, y), c.left);
        EXPECT_EQ(f.At(x + 20, y), c.right);
        // Nothing is drawn below the viewport, mask or not.
        EXPECT_EQ(f.At(x - 20, 300), Black);
    }
}

TEST(SceneRendererTests, UiMasksClipWhatIsDrawnBelowThemToTheirRectangle) {
    struct Case {
        const char* name;
        std::function<void(RectTransform& clip)> arrange;
        // At the mask's own graphic, at the child inside the mask, at the child past the mask's edge.
        Rgb graphic;
        Rgb inside;
        Rgb overflow;
    };
    const std::vector<Case> cases = {
        {"a mask", [](RectTransform& clip) { clip.Object().AddComponent<Mask>(); }, Blue, Red, Black},
        {"a mask that hides its graphic",
         [](RectTransform& clip) { clip.Object().AddComponent<Mask>().SetShowMaskGraphic(false); }, Black,
         Red, Black},
        {"a disabled mask clips and hides nothing",
         [](RectTransform& clip) {
             auto& mask = clip.Object().AddComponent<Mask>();
             mask.SetShowMaskGraphic(false);
             mask.SetEnabled(false);
         },
         Blue, Red, Red},
        {"a rect mask", [](RectTransform& clip) { clip.Object().AddComponent<RectMask2D>(); }, Blue, Red,
         Black},
        {"a rect mask whose padding cuts off its left part",
         [](RectTransform& clip) {
             clip.Object().AddComponent<RectMask2D>().SetPadding({150, 0, 0, 0});
         },
         Black, Red, Black},
        {"a rect mask padded to nothing",
         [](RectTransform& clip) {
             clip.Object().AddComponent<RectMask2D>().SetPadding({250, 0, 250, 0});
         },
         Black, Black, Black},
        {"a disabled rect mask",
         [](RectTransform& clip) { clip.Object().AddComponent<RectMask2D>().SetEnabled(false); }, Blue, Red,
         Red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenderFixture f;
        // The mask's blue rectangle from (100, 100) to (500, 500); its red child from (300, 100) to (900,
        // 500) runs past its right edge.
        RectTransform& clip = PlaceAt(f.canvasObject, "Clip", {100, 100}, {400, 400});
        AddImage(clip, Color::Blue());
        AddImage(PlaceAt(clip.Object(), "Child", {200, 0}, {600, 400}), Color::Red());
        c.arrange(clip);
        f.Draw();
        // Five layout units a pixel, y down from the top.
        EXPECT_EQ(f.At(40, 324), c.graphic);
        EXPECT_EQ(f.At(80, 324), c.inside);
        EXPECT_EQ(f.At(140, 324), c.overflow);
    }
}

TEST(SceneRendererTests, NestedUiMasksClipToTheirOverlapOnOverlayAndCameraCanvases) {
    for (const bool onCamera : {false, true}) {
        SCOPED_TRACE(onCamera ? "camera canvas" : "overlay canvas");
        RenderFixture f;
        Camera& camera = f.AddCamera(Color::Black());
        if (onCamera) {
            f.canvas.SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
            f.canvas.SetWorldCamera(&camera);
            f.canvas.SetPlaneDistance(5);
        }
        // A mask from (100, 100) to (500, 500) holds a rect mask from (300, 300) to (700, 700), which holds a
        // red panel over the whole screen: only their overlap, (300, 300) to (500, 500), is drawn. The
        // overlap is narrower than a texel of the white texture stretched over the screen.
        RectTransform& outer = PlaceAt(f.canvasObject, "Outer", {100, 100}, {400, 400});
        AddImage(outer, Color::Blue());
        outer.Object().AddComponent<Mask>().SetShowMaskGraphic(false);
        RectTransform& inner = PlaceAt(outer.Object(), "Inner", {200, 200}, {400, 400});
        inner.Object().AddComponent<RectMask2D>();
        AddImage(PlaceAt(inner.Object(), "Panel", {-300, -300}, {1080, 1920}), Color::Red());
        f.Draw();
        for (const auto& [x, y, seen] : {std::tuple{400, 400, Red},
                                         {320, 480, Red},
                                         {200, 200, Black},
                                         {400, 200, Black},
                                         {600, 400, Black},
                                         {400, 600, Black},
                                         {600, 600, Black},
                                         {50, 1500, Black}}) {
            EXPECT_EQ(f.At(x / 5, 384 - y / 5 - 1), seen) << x << ", " << y;
        }
    }
}

// The pixels of the frame in the rectangle whose red, green or blue stands out.
struct Ink {
    int red = 0;
    int blue = 0;
    int any = 0;
    long long redX = 0;
    long long blueX = 0;
};

Ink InkIn(const RenderFixture& f, int left, int top, int right, int bottom) {
    Ink ink;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const Rgb c = f.At(x, y);
            if (c.r + c.g + c.b > 60) {
                ++ink.any;
            }
            if (c.r > 100 && c.b < 60) {
                ++ink.red;
                ink.redX += x;
            }
            if (c.b > 100 && c.r < 60) {
                ++ink.blue;
                ink.blueX += x;
            }
        }
    }
    return ink;
}

TEST(SceneRendererTests, TextDrawsItsRunsInTheirColoursAndFacesInsideItsBounds) {
    RenderFixture f(540, 960);
    RectTransform& rect = PlaceAt(f.canvasObject, "TMP_Text", {100, 1000}, {880, 200});
    auto& label = rect.Object().AddComponent<Label>();
    label.SetFontSize(80);
    label.SetAlignment(TextAlignment::Center);
    label.SetText("<color=#FF0000>Mmm</color> <color=#0000FF>Www</color>");
    f.Draw();
    // The text's bounds in pixels (half a layout unit each), with a pixel of slack.
    const Rect bounds = label.TextBounds();
    const int left = static_cast<int>((100 + bounds.XMin()) / 2) - 1;
    const int right = static_cast<int>((100 + bounds.XMax()) / 2) + 2;
    const int top = 960 - static_cast<int>((1000 + bounds.YMax()) / 2) - 1;
    const int bottom = 960 - static_cast<int>((1000 + bounds.YMin()) / 2) + 2;
    const Ink inside = InkIn(f, left, top, right, bottom);
    EXPECT_GT(inside.red, 200);
    EXPECT_GT(inside.blue, 200);
    EXPECT_LT(inside.redX / inside.red, inside.blueX / inside.blue);
    EXPECT_EQ(InkIn(f, 0, 0, 540, 960).any, inside.any);

    label.SetText("<color=#FF0000>Mmm</color>");
    f.Draw();
    const int regular = InkIn(f, 0, 0, 540, 960).red;
    label.SetText("<color=#FF0000><b>Mmm</b></color>");
    f.Draw();
    EXPECT_GT(InkIn(f, 0, 0, 540, 960).red, regular * 11 / 10);
    label.SetText("<color=#FF0000><size=50%>Mmm</size></color>");
    f.Draw();
    EXPECT_LT(InkIn(f, 0, 0, 540, 960).red, regular / 2);
}

TEST(SceneRendererTests, RunsOfOneFaceAtSeveralSizesAreEachDrawnAtTheirOwn) {
    // One face draws every size; each run's picture has the ink of the same run drawn by a renderer that
    // has only ever drawn its size.
    auto inkOf = [](const std::string& text) {
        RenderFixture f(540, 960);
        RectTransform& rect = PlaceAt(f.canvasObject, "TMP_Text", {20, 1000}, {1040, 300});
        auto& label = rect.Object().AddComponent<Label>();
        label.SetFontSize(80);
        label.SetText(text);
        f.Draw();
        return InkIn(f, 0, 0, 540, 960);
    };
    const Ink mixed = inkOf(
        "<color=#FF0000>Mmm</color><color=#0000FF><size=50%>Www</size></color><color=#FF0000>Nnn</color>");
    const Ink large = inkOf("<color=#FF0000>Mmm</color><color=#0000FF>Www</color><color=#FF0000>Nnn</color>");
    const Ink small = inkOf("<color=#0000FF><size=50%>Www</size></color>");
    ASSERT_GT(small.blue, 0);
    EXPECT_NEAR(mixed.red, large.red, 0.05 * large.red);
    EXPECT_NEAR(mixed.blue, small.blue, 0.05 * small.blue);
    EXPECT_LT(small.blue * 2, large.blue);
}

TEST(SceneRendererTests, TextPicturesAreKeptWhileDrawnAndDroppedOnceUnused) {
    RenderFixture f;
    auto& label = Fill(f.canvasObject, "TMP_Count").Object().AddComponent<Label>();
    label.SetFontSize(120);
    label.SetText("Same");
    for (int frame = 0; frame < 10; ++frame) {
        f.Draw();
    }
    EXPECT_EQ(f.renderer->LastFrame().cachedTextRuns, 1u);
    EXPECT_EQ(f.renderer->LastFrame().textRuns, 1u);

    // A count that changes every frame keeps no more pictures than the eviction window holds.
    for (int frame = 0; frame < 3 * TextCache::EvictAfterFrames; ++frame) {
        label.SetText(std::to_string(frame));
        f.driver.Step();
    }
    EXPECT_LE(f.renderer->LastFrame().cachedTextRuns,
              static_cast<std::size_t>(TextCache::EvictAfterFrames + 2));
}

// A pop-up fading in over a dimmer: its text takes a new picture and the dimmer a new strip each frame. The
// pictures kept stay within the cache's size, the strips within those of the frame, and the frame still
// shows the text.
TEST(SceneRendererTests, FadingTextAndDimmersKeepBoundedPictures) {
    RenderFixture f;
    Image& dimmer = AddImage(Fill(f.canvasObject, "Dimmer"), Color::Black());
    auto& label = Fill(f.canvasObject, "TMP_Title").Object().AddComponent<Label>();
    label.SetFontSize(160);
    label.SetText("LOG IN FAILED, PLEASE TRY AGAIN");
    std::size_t largest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        const float alpha = static_cast<float>(frame + 1) / 60;
        label.SetColor(Color{1, 0, 0, alpha});
        dimmer.SetAlpha(alpha * 0.5f);
        f.Draw();
        largest = std::max(largest, f.renderer->LastFrame().cachedTextBytes);
        EXPECT_LE(f.renderer->LastFrame().flatStrips, 1u);
    }
    // The frames' pictures together would be well past the bound.
    EXPECT_GT(f.renderer->LastFrame().cachedTextBytes * 60, 2 * TextCache::MaximumBytes);
    EXPECT_LE(largest, TextCache::MaximumBytes);
    EXPECT_GT(f.renderer->LastFrame().textRuns, 0u);
}

TEST(SceneRendererTests, ChangedTexturesAreDrawnAnewAndDestroyedOnesNotAtAll) {
    RenderFixture f;
    auto texture = Texture::Create(4, 4, "Plain");
    texture->Fill(Color::Red());
    auto& raw = Fill(f.canvasObject, "Raw").Object().AddComponent<RawImage>();
    raw.SetTexture(texture);
    f.Draw();
    EXPECT_EQ(f.At(100, 100), Red);

    texture->Fill(Color::Blue());
    texture->Apply();
    f.Draw();
    EXPECT_EQ(f.At(100, 100), Blue);

    // A raw image without a live texture is a plain rectangle of its colour.
    texture->Destroy();
    raw.SetColor(Color::Green());
    f.Draw();
    EXPECT_EQ(f.At(100, 100), Green);
}

TEST(SceneRendererTests, InactiveObjectsAndDisabledGraphicsAndCanvasesDrawNothing) {
    RenderFixture f;
    Image& image = AddImage(Fill(f.canvasObject, "Panel"), Color::Red());
    f.Draw();
    EXPECT_EQ(f.At(100, 100), Red);
    image.SetEnabled(false);
    f.Draw();
    EXPECT_EQ(f.At(100, 100), Black);
    image.SetEnabled(true);
    image.Object().SetActive(false);
    f.Draw();
    EXPECT_EQ(f.At(100, 100), Black);
    image.Object().SetActive(true);
    f.canvas.SetEnabled(false);
    f.Draw();
    EXPECT_EQ(f.At(100, 100), Black);
}

// A trail behind a camera canvas draws in front of it once its sorting order is above the canvas's.
TEST(SceneRendererTests, ATrailDrawsByItsSortingOrderAgainstACameraCanvas) {
    for (const auto& [order, seen] : {std::pair{0, Green}, std::pair{9, White}}) {
        RenderFixture f;
        Camera& camera = f.AddCamera(Color::Black());
        f.canvas.SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
        f.canvas.SetWorldCamera(&camera);
        f.canvas.SetPlaneDistance(5);
        AddImage(Fill(f.canvasObject, "Panel"), Color::Green());
        SceneObject& token = f.scene.CreateObject("Token");
        token.Transform().SetPosition({-3, 0, 0});
        token.AddComponent<TrailRenderer>().SetSortingOrder(order);
        f.Draw();
        token.Transform().SetPosition({3, 0, 0});
        f.Draw();
        EXPECT_EQ(f.At(108, 192), seen) << "order " << order;
    }
}

TEST(SceneRendererTests, ParticlesAreDiscsOfTheirSizeAndColour) {
    RenderFixture f;
    Camera& camera = f.AddCamera(Color::Black());
    camera.SetOrthographicSize(5);
    auto& system = f.scene.CreateObject("Sparks").AddComponent<ParticleSystem>();
    system.Main().playOnAwake = false;
    Particle particle;
    particle.position = {0, 0, 0};
    particle.startSize = 2;
    particle.startColor = Color::Red();
    particle.startLifetime = particle.remainingLifetime = 10;
    system.SetParticles(std::span<const Particle>(&particle, 1));
    f.Draw();
    // Two units of ten across 384 pixels: about 77 pixels wide, round.
    EXPECT_EQ(f.At(108, 192), Red);
    EXPECT_EQ(f.At(108 + 30, 192), Red);
    EXPECT_EQ(f.At(108 + 45, 192), Black);
    EXPECT_EQ(f.At(108 + 30, 192 + 30), Black);
}

// The world's renderers, texts and canvases are looked for again only when one of them comes, goes or moves,
// or a canvas above one is enabled or disabled: pictures spawned under a canvas, and renderers shown, hidden,
// enabled or disabled, keep what was found. Each change shows in the next frame.
TEST(SceneRendererTests, TheWorldIsSearchedAgainOnlyWhenWhatItDrawsFromComesGoesOrMoves) {
    RenderFixture f;
    Camera& camera = f.AddCamera(Color::Blue());
    camera.SetOrthographicSize(5);
    // One world unit is 38.4 pixels; a white square of one unit at the middle (108, 192).
    const auto square = [](SceneObject& object) -> SpriteRenderer& {
        auto& sprite = object.AddComponent<SpriteRenderer>();
        sprite.SetSprite(Sprite::Create(Texture::White(), {0, 0, 4, 4}, {0.5f, 0.5f}, 4));
        return sprite;
    };
    square(f.scene.CreateObject("Middle"));
    SceneObject& spot = f.scene.CreateObject("Spot");
    spot.Transform().SetPosition({-1.5f, 0, 0});
    // Draws a frame; whether it searched the world, and the pixel at the spot.
    const auto draw = [&f] {
        f.Draw();
        return std::pair{f.renderer->LastFrame().worldSearches, f.At(50, 192)};
    };
    const auto blue = std::pair{std::size_t{0}, Blue};
    const auto white = std::pair{std::size_t{0}, White};
    EXPECT_EQ(draw(), std::pair(std::size_t{1}, Blue));
    EXPECT_EQ(f.At(108, 192), White);
    EXPECT_EQ(draw(), blue);

    // Pictures spawned, shown and hidden under the canvas change the world's structure, not what it draws
    // from.
    Image& spawned = AddImage(PlaceAt(f.canvasObject, "Spawned", {0, 0}, {100, 100}), Color::Red());
    EXPECT_EQ(draw(), blue);
    EXPECT_EQ(f.At(5, 380), Red);
    spawned.Object().SetActive(false);
    EXPECT_EQ(draw(), blue);
    EXPECT_EQ(f.At(5, 380), Blue);

    // A renderer added to a kept object; its object hidden and shown, itself disabled and enabled, then
    // destroyed while hidden.
    SpriteRenderer& added = square(spot);
    EXPECT_EQ(draw(), std::pair(std::size_t{1}, White));
    spot.SetActive(false);
    EXPECT_EQ(draw(), blue);
    spot.SetActive(true);
    EXPECT_EQ(draw(), white);
    added.SetEnabled(false);
    EXPECT_EQ(draw(), blue);
    added.SetEnabled(true);
    EXPECT_EQ(draw(), white);
    spot.SetActive(false);
    draw();
    DestroyImmediate(added);
    spot.SetActive(true);
    EXPECT_EQ(draw(), std::pair(std::size_t{1}, Blue));
    EXPECT_EQ(f.At(108, 192), White);

    // A hidden object with a renderer made and then shown.
    SceneObject& late = f.scene.CreateObject("Late");
    late.SetActive(false);
    late.Transform().SetPosition({-1.5f, 0, 0});
    square(late);
    EXPECT_EQ(draw(), std::pair(std::size_t{1}, Blue));
    late.SetActive(true);
    EXPECT_EQ(draw(), white);
    late.SetActive(false);

    // A world text under the canvas is drawn by the canvas; with the canvas disabled, or moved out of it, by
    // the camera.
    auto& text =
        PlaceAt(f.canvasObject, "TMP_World", {100, 20}, {100, 40}).Object().AddComponent<WorldText>();
    text.SetText("world");
    const auto runs = [&f] { return f.renderer->LastFrame().textRuns; };
    draw();
    EXPECT_EQ(runs(), 1u);
    f.canvas.SetEnabled(false);
    EXPECT_EQ(draw().first, 1u);
    EXPECT_EQ(runs(), 1u);
    f.canvas.SetEnabled(true);
    draw();
    text.Object().SetParent(nullptr);
    text.GetTransform().SetPosition({0, -3, 0});
    EXPECT_EQ(draw().first, 1u);
    EXPECT_EQ(runs(), 1u);
}
}  // namespace
}  // namespace Tovak::Engine
