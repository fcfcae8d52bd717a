#include <gtest/gtest.h>

#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/tests/UiFixture.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"

namespace Tovak::Engine {
namespace {

using Testing::Near;
using Testing::UiFixture;

constexpr float Em = 2048;

// Stretches the rectangle over its parent, inset from each edge.
RectTransform& Stretch(SceneObject& parent, const char* name, float left, float bottom, float right,
                       float top) {
    RectTransform& rect = UiFixture::AddRect(parent, name, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    rect.SetOffsetMin({left, bottom});
    rect.SetOffsetMax({-right, -top});
    return rect;
}

// A pop-up built in code, as a view's template builds it, on a screen of half the reference size.
TEST(ScreenTests, AScreenBuiltInCodeReportsWhereEverythingIs) {
    UiFixture f;
    f.world.SetScreenSize(540, 960);

    RectTransform& panel = Stretch(f.canvasObject, "Panel", 40, 200, 40, 200);
    Image& background = panel.Object().AddComponent<Image>();
    background.SetSprite(
        Sprite::Create(Texture::Create(96, 96), {0, 0, 96, 96}, {0.5f, 0.5f}, 100, {32, 32, 32, 32}));
    background.SetType(ImageType::Sliced);
    background.SetColor(Color::FromBytes(40, 20, 90));
    CanvasGroup& group = panel.Object().AddComponent<CanvasGroup>();

    RectTransform& titleRect =
        UiFixture::AddRect(panel.Object(), "TMP_Title", {0, 1}, {1, 1}, {0.5f, 1}, {0, -30}, {0, 100});
    Label& title = titleRect.Object().AddComponent<Label>();
    title.SetText("Daily Bonus");
    title.SetFontSize(64);
    title.SetStyle(FontStyle::Bold);
    title.SetAlignment(TextAlignment::Center);

    Label& body = Stretch(panel.Object(), "TMP_Body", 60, 400, 60, 200).Object().AddComponent<Label>();
    body.SetText("Come back every day for a <b>bigger</b> reward.");
    body.SetFontSize(48);
    body.SetAlignment(TextAlignment::Top);

    RectTransform& buttonRect = UiFixture::AddRect(panel.Object(), "BTN_Collect", {0.5f, 0}, {0.5f, 0},
                                                   {0.5f, 0}, {0, 60}, {400, 120});
    buttonRect.Object().AddComponent<Image>().SetColor(Color::Yellow());
    Label& caption = Stretch(buttonRect.Object(), "TMP_Caption", 0, 0, 0, 0).Object().AddComponent<Label>();
    caption.SetText("Collect");
    caption.SetFontSize(48);
    caption.SetStyle(FontStyle::Bold);
    caption.SetAlignment(TextAlignment::Center);

    // Layout units: the canvas is 1080 x 1920 on any screen of the reference's width ratio.
    EXPECT_FLOAT_EQ(f.canvas.ScaleFactor(), 0.5f);
    EXPECT_TRUE(Near(f.CanvasRect().Size(), {1080, 1920}));
    EXPECT_TRUE(Near(panel.Size(), {1000, 1520}));
    EXPECT_TRUE(Near(titleRect.Size(), {1000, 100}));
    EXPECT_TRUE(Near(buttonRect.Size(), {400, 120}));

    // Screen pixels, from the lower-left corner.
    EXPECT_TRUE(Near(panel.WorldCorners()[0], {20, 100, 0}));
    EXPECT_TRUE(Near(panel.WorldCorners()[2], {520, 860, 0}));
    EXPECT_TRUE(Near(titleRect.WorldCorners()[1], {20, 845, 0}));
    EXPECT_TRUE(Near(titleRect.WorldCorners()[3], {520, 795, 0}));
    EXPECT_TRUE(Near(buttonRect.WorldCorners()[0], {170, 130, 0}));
    EXPECT_TRUE(Near(buttonRect.WorldCenter(), {270, 160, 0}));

    // The title sits centred in its strip, as wide as its bold letters.
    const float titleWidth = 13637 * 64 / Em;
    EXPECT_TRUE(Near(title.TextBounds().width, titleWidth, 0.01f * titleWidth));
    EXPECT_TRUE(Near(title.TextBounds().Center(), titleRect.Rect().Center(), 0.5f));
    // The body wraps once inside the panel's 880 units and starts at the top of its rectangle.
    EXPECT_EQ(body.LineCount(), 2u);
    EXPECT_TRUE(Near(body.PreferredHeight(), 2 * 2384 * 48 / Em, 2));
    EXPECT_TRUE(Near(body.TextBounds().YMax(), body.GetRectTransform()->Rect().YMax()));
    EXPECT_LE(body.TextBounds().width, 880);
    // The caption is centred on the button.
    const Rect captionBounds = caption.TextBounds();
    EXPECT_TRUE(Near(captionBounds.width, 7896 * 48 / Em, 2));
    EXPECT_TRUE(Near(
        caption.GetRectTransform()->TransformPoint({captionBounds.Center().x, captionBounds.Center().y, 0}),
        buttonRect.WorldCenter(), 0.5f));

    // Fading the panel fades everything on it.
    group.SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(caption.DrawnColor().a, 0.5f);
    EXPECT_TRUE(Near(background.DrawnColor().r, 40 / 255.0f));
    // A taller phone keeps the width and gains height.
    f.world.SetScreenSize(1080, 2340);
    EXPECT_TRUE(Near(panel.Size(), {1000, 2340 - 400}));
    EXPECT_TRUE(Near(buttonRect.WorldCorners()[0], {340, 260, 0}));
}

}  // namespace
}  // namespace Tovak::Engine
