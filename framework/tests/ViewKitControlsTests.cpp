/*
 * Builds the view kit's buttons, pills, pop-up frames and title bands on a test canvas and checks
 * their geometry, colours and handling of the pointer. Positions given to the kit run down from
 * the parent's top, while taps and world positions run up from the screen's bottom, so expected
 * heights are written as 1920 less the distances from the top. The driver is stepped after
 * building and before positions are read or taps sent. Click counters show which control a tap
 * really reached.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "framework/ui/ViewKitControls.h"
#include "framework/ui/ViewKitPopUps.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/testing/EventFixture.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Framework {
namespace {

using Engine::Color;
using Engine::Vector2;

// The middle of a 1080 x 1920 screen. A control 200 high whose top is 860 down has its middle at
// 860 + 100 = 960, so a press here hits it.
constexpr Vector2 Centre{540, 960};

// A button 600 x 200 in the screen's middle: its top edge 860 units down a full-screen parent.
struct ButtonFixture : Engine::Testing::EventFixture {
    // Anchors from corner to corner with no extra size make this rectangle as large as its parent.
    Engine::SceneObject& screen =
        AddRect(canvasObject, "Screen", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}).Object();

    ViewKit::CaptionedButton Add(ViewKit::Caption caption) {
        return ViewKit::AddCaptionedButton(screen, "BTN_Play", {0, 860}, {600, 200}, ViewKit::Palette::Green,
                                           std::move(caption));
    }
};

TEST(CaptionedButton, ATapOnTheCaptionClicksAndThePressDarkensTheFaceUntilReleased) {
    ButtonFixture f;
    const ViewKit::CaptionedButton parts = f.Add({.text = "PLAY", .size = 56});
    int clicks = 0;
    const auto connection = parts.button.OnClick().Connect([&] { ++clicks; });
    f.driver.Step();

    f.Press(Centre);  // over the caption, which lets the pointer through
    // Half a second gives the colour change time to finish, since the tint is compared with the
    // exact pressed colour.
    f.driver.RunFor(Core::TimeSpan::FromSeconds(0.5));
    EXPECT_EQ(parts.face.Tint(), parts.button.Colors().pressedColor);
    f.Release(Centre);
    f.driver.RunFor(Core::TimeSpan::FromSeconds(0.5));
    EXPECT_EQ(clicks, 1);
    EXPECT_NE(parts.face.Tint(), parts.button.Colors().pressedColor);
    // The press works on the tint alone; the face's own colour is still the one it was built with.
    EXPECT_EQ(parts.face.Color(), ViewKit::Palette::Green);
}

TEST(CaptionedButton, TheCaptionTakesItsLookFromItsParameters) {
    struct Case {
        const char* what;
        ViewKit::Caption caption;
        const char* child;
        float width;  // the button's 600 less the insets
        bool wraps;
    };
    // The inset is taken off on both sides: 600 - 2 x 16 = 568 for the second case, and the
    // default 560 amounts to 20 a side.
    for (const Case& c : {Case{"defaults", {.text = "OK"}, "TMP_Caption", 560, true},
                          Case{"named, narrow inset, one line",
                               {.text = "OK", .size = 54, .inset = 16, .name = "TMP_Label", .wrap = false},
                               "TMP_Label",
                               568,
                               false}}) {
        ButtonFixture f;
        const ViewKit::CaptionedButton parts = f.Add(c.caption);
        f.driver.Step();
        Engine::SceneObject* child = parts.button.Object().Find(c.child);
        ASSERT_NE(child, nullptr) << c.what;
        // The returned caption has to be the label on the named child, not another one elsewhere
        // in the button.
        EXPECT_EQ(child->GetComponent<Engine::Label>(), &parts.caption) << c.what;
        EXPECT_FLOAT_EQ(child->TransformAs<Engine::RectTransform>().Rect().width, c.width) << c.what;
        EXPECT_EQ(parts.caption.Text(), "OK") << c.what;
        EXPECT_FLOAT_EQ(parts.caption.FontSize(), c.caption.size) << c.what;
        EXPECT_EQ(parts.caption.WordWrapping(), c.wraps) << c.what;
        EXPECT_EQ(parts.caption.Style(), Engine::FontStyle::Bold) << c.what;
        // A caption that took the pointer would keep presses from the button's face beneath it.
        EXPECT_FALSE(parts.caption.RaycastTarget()) << c.what;
    }
}

TEST(Pill, ItsEndsAreHalfTheBarsHeightWhateverItsHeight) {
    for (const float height : {64.0f, 32.0f, 128.0f}) {
        Engine::Testing::UiFixture f;
        auto& rect = Engine::Testing::UiFixture::AddRect(f.canvasObject, "Pill", {0.5f, 0.5f}, {0.5f, 0.5f},
                                                         {0.5f, 0.5f}, {0, 0}, {400, height});
        const Engine::Image& pill = ViewKit::AddPill(rect, ViewKit::Palette::Pink);
        // The multiplier is 64 / height, so it falls as the bar grows: 2 for a height of 32, 1 for
        // 64 and 0.5 for 128.
        EXPECT_FLOAT_EQ(pill.PixelsPerUnitMultiplier(), 64 / height) << height;
    }
    // A bar sized by its anchors has no height of its own yet: the sprite keeps its own scale.
    Engine::Testing::UiFixture f;
    auto& stretched = Engine::Testing::UiFixture::AddRect(f.canvasObject, "Pill", {0, 0}, {1, 1},
                                                          {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The size given here is zero, and 64 / 0 would be no usable scale, so the multiplier has to
    // stay at 1.
    EXPECT_FLOAT_EQ(ViewKit::AddPill(stretched, ViewKit::Palette::Pink).PixelsPerUnitMultiplier(), 1);
}

TEST(IconButton, ATapOnTheIconClicksAndThePressDarkensTheDiscButNotTheIcon) {
    ButtonFixture f;
    // Same top and height as the captioned button, so Centre lies on the disc and on the 120-wide
    // icon in its middle.
    Engine::RectTransform& rect = ViewKit::PlaceFromTop(f.screen, "BTN_Close", {0, 860}, {200, 200});
    Engine::Button& button = ViewKit::AddIconButton(rect, ViewKit::Palette::Pink, "Icons/Close", 120);
    int clicks = 0;
    const auto connection = button.OnClick().Connect([&] { ++clicks; });
    f.driver.Step();
    Engine::SceneObject* icon = rect.Object().Find("Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_FLOAT_EQ(icon->TransformAs<Engine::RectTransform>().Rect().width, 120);

    f.Press(Centre);  // over the icon, which lets the pointer through
    f.driver.RunFor(Core::TimeSpan::FromSeconds(0.5));
    const auto* disc = rect.Object().GetComponent<Engine::Image>();
    EXPECT_EQ(disc->Tint(), button.Colors().pressedColor);
    EXPECT_EQ(icon->GetComponent<Engine::Image>()->Color(), Color::White());
    // The icon is a separate image, and the button's pressed tint must stay on the disc so that
    // the icon remains white.
    EXPECT_NE(icon->GetComponent<Engine::Image>()->Tint(), button.Colors().pressedColor);
    f.Release(Centre);
    f.driver.RunFor(Core::TimeSpan::FromSeconds(0.5));
    EXPECT_EQ(clicks, 1);
}

TEST(PopUpFrame, TheBackdropTakesTheTapsAroundThePanelWhichSitsWhereItsLookSays) {
    // centreY follows from the look. With a top it is 1920 - 300 - 600 / 2 = 1320; without one the
    // panel is centred at 960, and raise moves it up, 960 + 30 = 990.
    struct Case {
        const char* what;
        ViewKit::PopUpFrameLook look;
        float centreY;  // the panel's middle, in screen pixels from the bottom
        bool rim;
        bool drawnBackdrop;
        float border = 0;  // the rim's width around the panel, when the rim is a panel under it
    };
    const ViewKit::PopUpFrameLook rimmed{.size = {900, 600}, .top = 300};
    const ViewKit::PopUpFrameLook plain{
        .size = {800, 1000}, .rim = std::nullopt, .backdropSprite = nullptr, .backdropName = "IMG_Backdrop"};
    const ViewKit::PopUpFrameLook bordered{
        .size = {700, 500}, .rimBorder = 8, .raise = 30, .backdropSprite = nullptr, .panelName = "Panel"};
    // rim means a child named IMG_Rim in the panel. The bordered look has none, because its rim is
    // a larger panel underneath, which the border of 8 checks instead.
    for (const Case& c : {Case{"under the top, rimmed", rimmed, 1920 - 300 - 300, true, true},
                          Case{"centred, plain", plain, 960, false, false},
                          Case{"raised, on a bordering rim", bordered, 990, false, false, 8}}) {
        ButtonFixture f;
        // A button under the pop-up: the backdrop over it keeps the taps from it.
        int clicks = 0;
        const auto connection = f.Add({.text = "UNDER"}).button.OnClick().Connect([&] { ++clicks; });
        const ViewKit::PopUpFrame frame = ViewKit::AddPopUpFrame(f.screen, c.look);
        f.driver.Step();

        EXPECT_EQ(frame.backdrop.Object().Name(), c.look.backdropName) << c.what;
        EXPECT_EQ(frame.backdrop.Object().GetComponent<Engine::Image>()->Sprite() != nullptr, c.drawnBackdrop)
            << c.what;
        EXPECT_FLOAT_EQ(frame.panel.WorldCenter().y, c.centreY) << c.what;
        EXPECT_FLOAT_EQ(frame.panel.WorldCenter().x, 540) << c.what;
        Engine::SceneObject* rim = frame.panel.Object().Find("IMG_Rim");
        ASSERT_EQ(rim != nullptr, c.rim) << c.what;
        if (rim != nullptr) {
            // A rim that took the pointer would catch taps meant for the panel.
            EXPECT_FALSE(rim->GetComponent<Engine::Image>()->RaycastTarget()) << c.what;
        }
        if (c.border > 0) {
            // The rim is the panel's parent, gold and wider by the border on each side.
            Engine::SceneObject* under = frame.panel.Object().Parent();
            ASSERT_EQ(under->Name(), "Rim") << c.what;
            EXPECT_EQ(under->GetComponent<Engine::Image>()->Color(), ViewKit::Palette::Gold) << c.what;
            // The border counts on both sides: 700 + 2 x 8 = 716.
            EXPECT_FLOAT_EQ(under->TransformAs<Engine::RectTransform>().Rect().width,
                            c.look.size.x + 2 * c.border)
                << c.what;
        }
        // The covered button spans 860 to 1060 from the bottom. The first panel begins at 1020, so
        // there this tap lands on the backdrop; in the other two cases it lands on the panel.
        // Neither may let it through.
        f.Tap(Centre);
        f.Tap({540, 40});  // on the backdrop below the panel
        EXPECT_EQ(clicks, 0) << c.what;
    }
}

// The title band stands across the panel's top where its look says, over the rim when its top is above the
// panel's, and lets the taps through to what it lies over; its title is one line in the title ink.
TEST(PopUpTitleBand, StandsWhereItsLookSaysAndLetsTapsThrough) {
    // The panel's top is at 1920 - 300 = 1620. A positive top moves the band down from there, 1620
    // - 40 = 1580, and a negative one lifts it over the rim, 1620 + 56 = 1676.
    struct Case {
        const char* what;
        ViewKit::PopUpTitleBandLook look;
        float topY;  // the band's top edge, in screen pixels from the bottom
    };
    for (const Case& c :
         {Case{"below the panel's top", {}, 1920 - 300 - 40},
          Case{"over the rim", {.top = -56, .narrower = 160, .height = 124, .fontSize = 54}, 1920 - 300 + 56},
          Case{"a badge's place at its end", {.titleInset = 102}, 1920 - 300 - 40}}) {
        ButtonFixture f;
        const ViewKit::PopUpFrame frame = ViewKit::AddPopUpFrame(f.screen, {.size = {900, 600}, .top = 300});
        int clicks = 0;
        Engine::SceneObject& panel = frame.panel.Object();
        // Added before the band, which therefore lies over it. The button fills the top 200 units
        // of the panel, 1420 to 1620 from the bottom.
        const auto connection = ViewKit::AddCaptionedButton(panel, "BTN_Under", {0, 0}, {900, 200},
                                                            ViewKit::Palette::Green, {.text = "UNDER"})
                                    .button.OnClick()
                                    .Connect([&] { ++clicks; });
        Engine::Label& title = ViewKit::AddPopUpTitleBand(panel, "PROFILE", c.look);
        f.driver.Step();

        Engine::SceneObject* band = panel.Find("Header");
        ASSERT_NE(band, nullptr) << c.what;
        EXPECT_EQ(title.Object().Parent(), band) << c.what;
        const auto& rect = band->TransformAs<Engine::RectTransform>();
        // Corner 2 is used for its height, the band's upper edge.
        EXPECT_FLOAT_EQ(rect.WorldCorners()[2].y, c.topY) << c.what;
        EXPECT_FLOAT_EQ(rect.Rect().width, 900 - c.look.narrower) << c.what;
        EXPECT_FLOAT_EQ(rect.Rect().height, c.look.height) << c.what;
        EXPECT_EQ(title.Text(), "PROFILE") << c.what;
        EXPECT_EQ(title.Color(), ViewKit::PopUpTitleInk) << c.what;
        EXPECT_FLOAT_EQ(title.FontSize(), c.look.fontSize) << c.what;
        EXPECT_FALSE(title.WordWrapping()) << c.what;
        // The title is narrowed twice: once with the band, and again by the inset on both sides,
        // so an inset of 102 takes off 204.
        EXPECT_FLOAT_EQ(title.Object().TransformAs<Engine::RectTransform>().Rect().width,
                        900 - c.look.narrower - 2 * c.look.titleInset)
            << c.what;
        // A tap on the band reaches the button under it.
        f.Tap({540, c.topY - c.look.height / 2});
        // The tap goes to the band's middle, which must lie within the button for the count to
        // mean anything. For the raised band that is 1676 - 62 = 1614, just below the panel's top
        // at 1620; a new case has to keep to this.
        EXPECT_EQ(clicks, 1) << c.what;
    }
}

}  // namespace
}  // namespace Tovak::Framework
