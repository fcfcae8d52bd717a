#include <gtest/gtest.h>

#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/testing/UiFixture.h"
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

// A pop-up's view: its parts, found through the fields its builder sets.
class BonusPopUpView : public Component {
public:
    Ref<Image> background;
    Ref<Label> title;
    Ref<Label> body;
    Ref<RectTransform> button;
    Ref<Label> caption;
    using Level = Di::Level<BonusPopUpView>;
    using References =
        Engine::References<&BonusPopUpView::background, &BonusPopUpView::title, &BonusPopUpView::body,
                           &BonusPopUpView::button, &BonusPopUpView::caption>;
};

// The pop-up's template, as a view's builder makes it: a panel inset from the canvas's edges, a title strip,
// a wrapped body and a button with its caption.
std::shared_ptr<SceneTemplate> BuildBonusPopUp() {
    auto popUp = SceneTemplate::Create<RectTransform>("BonusPopUp");
    SceneObject& root = popUp->Root();
    auto& panel = root.TransformAs<RectTransform>();
    panel.SetAnchors({0, 0}, {1, 1});
    panel.SetOffsetMin({40, 200});
    panel.SetOffsetMax({-40, -200});
    auto& view = root.AddComponent<BonusPopUpView>();
    view.background = &root.AddComponent<Image>();
    view.background->SetSprite(
        Sprite::Create(Texture::Create(96, 96), {0, 0, 96, 96}, {0.5f, 0.5f}, 100, {32, 32, 32, 32}));
    view.background->SetType(ImageType::Sliced);
    view.background->SetColor(Color::FromBytes(40, 20, 90));
    root.AddComponent<CanvasGroup>();

    RectTransform& titleRect =
        UiFixture::AddRect(root, "TMP_Title", {0, 1}, {1, 1}, {0.5f, 1}, {0, -30}, {0, 100});
    view.title = &titleRect.Object().AddComponent<Label>();
    view.title->SetText("Daily Bonus");
    view.title->SetFontSize(64);
    view.title->SetStyle(FontStyle::Bold);
    view.title->SetAlignment(TextAlignment::Center);

    view.body = &Stretch(root, "TMP_Body", 60, 400, 60, 200).Object().AddComponent<Label>();
    view.body->SetText("Come back every day for a <b>bigger</b> reward.");
    view.body->SetFontSize(48);
    view.body->SetAlignment(TextAlignment::Top);

    RectTransform& buttonRect =
        UiFixture::AddRect(root, "BTN_Collect", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 60}, {400, 120});
    view.button = &buttonRect;
    buttonRect.Object().AddComponent<Image>().SetColor(Color::Yellow());
    view.caption = &Stretch(buttonRect.Object(), "TMP_Caption", 0, 0, 0, 0).Object().AddComponent<Label>();
    view.caption->SetText("Collect");
    view.caption->SetFontSize(48);
    view.caption->SetStyle(FontStyle::Bold);
    view.caption->SetAlignment(TextAlignment::Center);
    return popUp;
}

// The pop-up shown on a screen of half the reference size: a copy of its template under the canvas.
TEST(ScreenTests, AScreenBuiltInCodeReportsWhereEverythingIs) {
    UiFixture f;
    f.world.SetScreenSize(540, 960);
    const auto popUp = BuildBonusPopUp();
    SceneObject& shown = Instantiate(popUp->Root(), f.canvasObject);
    const BonusPopUpView& view = *shown.GetComponent<BonusPopUpView>();
    ASSERT_TRUE(view.title->Object().IsChildOf(shown));
    auto& panel = shown.TransformAs<RectTransform>();
    RectTransform& titleRect = *view.title->GetRectTransform();
    RectTransform& buttonRect = *view.button;
    Label& title = *view.title;
    Label& body = *view.body;
    Label& caption = *view.caption;
    Image& background = *view.background;
    CanvasGroup& group = *shown.GetComponent<CanvasGroup>();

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
