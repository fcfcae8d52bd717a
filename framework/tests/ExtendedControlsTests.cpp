/*
 * Drives buttons, a toggle, click listeners and an invisible pointer target with simulated input,
 * then compares what subscribers heard or what the graphics show. ControlFixture supplies one box
 * on a canvas, and a test adds the control under test to it. Time passes through the fixture's
 * driver, so holds and gaps between taps are exact amounts of simulated time rather than real
 * waiting.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/ui/ButtonDoubleClickListener.h"
#include "framework/ui/ButtonLongPressListener.h"
#include "framework/ui/ExtendedButton.h"
#include "framework/ui/ExtendedToggle.h"
#include "framework/ui/NoRenderingGraphic.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/testing/EventFixture.h"

namespace Tovak::Framework {
namespace {

using Core::TimeSpan;
using Engine::Vector2;

// The middle of the fixture's box: 340 + 400 / 2 = 540 and 860 + 200 / 2 = 960.
constexpr Vector2 Centre{540, 960};

struct ControlFixture : Engine::Testing::EventFixture {
    Engine::SceneObject& box = AddBox(canvasObject, "Box", {340, 860}, {400, 200}).Object();
    std::vector<std::string> heard;

    void PressFor(double seconds, Vector2 releaseAt = Centre) {
        Press(Centre);
        driver.RunFor(TimeSpan::FromSeconds(seconds));
        Release(releaseAt);
    }
    // Taps at the given seconds from the first.
    void TapsAt(const std::vector<double>& times) {
        // Holds the time already run, so each wait covers just the remainder. For taps at 0 and
        // 0.3 the second wait is 0.3 - 0.033 = 0.267 s. The times must ascend and lie at least two
        // frames apart, or the wait turns negative.
        double now = 0;
        for (const double at : times) {
            driver.RunFor(TimeSpan::FromSeconds(at - now));
            now = at;
            Tap(Centre);
            now += 2.0 / 60;  // a tap takes two frames
        }
    }
};

TEST(ExtendedButton, ALongPressIsHeldOneSecondAndTakesTheClick) {
    struct Case {
        const char* name;
        double hold;
        Vector2 release;
        bool interactable;
        std::vector<std::string> heard;
    };
    // The holds of 0.9 s and 1.05 s bracket the one-second limit. The expected lists also show
    // that a press gives either a click or a long press, not both.
    for (const Case& c : {Case{"held 1 s", 1.05, Centre, true, {"long press"}},
                          Case{"released at 0.9 s", 0.9, Centre, true, {"click"}},
                          Case{"dragged out at 0.5 s", 0.5, {100, 100}, true, {}},
                          Case{"not interactable", 1.05, Centre, false, {}}}) {
        ControlFixture f;
        auto& button = f.box.AddComponent<ExtendedButton>();
        button.SetInteractable(c.interactable);
        const auto connection1 = button.OnClick().Connect([&] { f.heard.push_back("click"); });
        const auto connection2 = button.OnLongPress().Connect([&] { f.heard.push_back("long press"); });
        f.driver.Step();
        if (c.release == Centre) {
            f.PressFor(c.hold);
        } else {
            // The pointer leaves after 0.5 s but stays down for another second. The press thus
            // lasts 1.5 s in total, longer than a long press needs, and must still report nothing.
            f.Press(Centre);
            f.driver.RunFor(TimeSpan::FromSeconds(c.hold));
            f.MoveTo(c.release);
            f.driver.RunFor(TimeSpan::FromSeconds(1));
            f.Release(c.release);
        }
        // Leaves time for a hold timer that survived the release to fire, which would then show up
        // as an extra entry.
        f.driver.RunFor(TimeSpan::FromSeconds(1.5));
        EXPECT_EQ(f.heard, c.heard) << c.name;
    }
}

TEST(ExtendedButton, AClickPlaysItsSoundWhenInteractable) {
    ControlFixture f;
    auto audio = std::make_shared<FakeAudioService>();
    auto& button = f.box.AddComponent<ExtendedButton>();
    button.Init(audio);
    button._sfxClick = Engine::AudioClip::Create("Click", 1, 8000, std::vector<std::int16_t>(80));
    f.driver.Step();
    f.Tap(Centre);
    EXPECT_EQ(audio->calls, (std::vector<std::string>{"PlaySound(clip Click, 0, 1)"}));
    button.SetInteractable(false);
    f.Tap(Centre);
    // The list still holds the call from the first tap, so an unchanged size means the second tap
    // played nothing.
    EXPECT_EQ(audio->calls.size(), 1u);
}

TEST(ExtendedButton, FurtherGraphicsAndMaterialsFollowTheState) {
    ControlFixture f;
    auto& button = f.box.AddComponent<ExtendedButton>();
    auto& badge = Engine::Testing::EventFixture::AddBox(f.box, "Badge", {340, 860}, {50, 50})
                      .Object()
                      .AddComponent<Engine::Image>();
    badge.SetRaycastTarget(false);
    button._targetGraphics = {&badge};
    button._tintMaterials.disabledMaterial = std::make_shared<Engine::Material>("UI/Default", "Grey");
    Engine::ColorBlock colors = button.Colors();
    // Without a fade the disabled colour is in place after a single step.
    colors.fadeDuration = 0;
    // Doubles each channel: 0.25 * 2 = 0.5 for the colour and 0.5 * 2 = 1 for alpha, which is the
    // drawn colour expected below.
    colors.colorMultiplier = 2;
    colors.disabledColor = Engine::Color(0.25f, 0.25f, 0.25f, 0.5f);
    button.SetColors(colors);
    f.driver.Step();
    button.SetInteractable(false);
    f.driver.Step();
    // The button's own graphic and the added badge must look the same. The casts give the list one
    // element type.
    for (Engine::Graphic* graphic :
         {static_cast<Engine::Graphic*>(button.TargetGraphic()), static_cast<Engine::Graphic*>(&badge)}) {
        EXPECT_TRUE(Engine::Testing::Near(graphic->DrawnColor(), Engine::Color(0.5f, 0.5f, 0.5f, 1)));
        // An assertion that ends the test, because the next line dereferences the material.
        ASSERT_NE(graphic->Material(), nullptr);
        EXPECT_EQ(graphic->Material()->Name(), "Grey");
    }
}

TEST(ExtendedToggle, SwitchedOnByCodeShowsTheOnLookAtOnce) {
    ControlFixture f;
    auto& toggle = f.box.AddComponent<ExtendedToggle>();
    toggle._onColor = Engine::Color(0.1f, 0.8f, 0.2f);
    f.driver.Step();
    // With the pointer over the toggle, the on colour has to win against the highlight and not
    // merely against the normal look.
    f.MoveTo(Centre);  // highlighted
    toggle.SetIsOn(true);
    // No frame runs between the switch and this check, so a colour that arrived by a fade or at
    // the next step would fail.
    EXPECT_TRUE(Engine::Testing::Near(toggle.TargetGraphic()->DrawnColor(), toggle._onColor));
    toggle.SetIsOn(false);
    f.driver.Step();
    // The pointer has not left the box, so switching off returns to the highlighted colour rather
    // than the normal one.
    EXPECT_TRUE(
        Engine::Testing::Near(toggle.TargetGraphic()->DrawnColor(), toggle.Colors().highlightedColor));
}

TEST(ButtonDoubleClickListener, TwoClicksWithinTheDurationMakeADoubleClick) {
    struct Case {
        std::vector<double> taps;
        int doubles;
    };
    // A gap of 0.3 s makes a pair and one of 0.5 s does not. In the third case the tap at 0.5 is
    // too late for the first but starts a new pair with 0.7. In the last case 0 and 0.2 form the
    // pair and use up both clicks, so 0.3 does not add a second double click.
    for (const Case& c :
         {Case{{0, 0.3}, 1}, Case{{0, 0.5}, 0}, Case{{0, 0.5, 0.7}, 1}, Case{{0, 0.2, 0.3}, 1}}) {
        ControlFixture f;
        f.box.AddComponent<Engine::Button>();
        auto& listener = f.box.AddComponent<ButtonDoubleClickListener>();
        int doubles = 0;
        const auto connection3 = listener.onDoubleClick().Connect([&] { ++doubles; });
        f.driver.Step();
        f.TapsAt(c.taps);
        EXPECT_EQ(doubles, c.doubles) << c.taps.size() << " taps, the last at " << c.taps.back();
    }
}

TEST(ButtonLongPressListener, AHeldPressCountsOnceAndOnlyAnInteractableButtonHearsIt) {
    for (const bool interactable : {true, false}) {
        ControlFixture f;
        auto& button = f.box.AddComponent<Engine::Button>();
        button.SetInteractable(interactable);
        auto& listener = f.box.AddComponent<ButtonLongPressListener>();
        int presses = 0;
        const auto connection4 = listener.onLongPress().Connect([&] { ++presses; });
        f.driver.Step();
        f.Press(Centre);
        f.driver.RunFor(TimeSpan::FromSeconds(0.4));
        EXPECT_FALSE(listener.IsLongPressed());
        f.driver.RunFor(TimeSpan::FromSeconds(1.2));
        // After 0.4 + 1.2 = 1.6 s the flag is set even on a button that is not interactable; the
        // event is what such a button withholds.
        EXPECT_TRUE(listener.IsLongPressed());
        // The count stays at one although the press goes on, so holding longer does not repeat the
        // event.
        EXPECT_EQ(presses, interactable ? 1 : 0);
        f.Release(Centre);
        EXPECT_FALSE(listener.IsLongPressed());
    }
}

TEST(NoRenderingGraphic, CatchesThePointerWithoutDrawing) {
    ControlFixture f;
    auto& area = f.canvasObject.CreateChild<Engine::RectTransform>("Catcher").Object();
    // Anchors at opposite corners stretch the area with its parent, so it also covers (50, 50), a
    // point outside the fixture's box.
    area.TransformAs<Engine::RectTransform>().SetAnchors({0, 0}, {1, 1});
    area.AddComponent<EmptyRaycastTarget>();
    f.AddProbe(area, "catcher");
    f.driver.Step();
    f.Tap({50, 50});
    const auto lines = f.journal->Take();
    // Searches for the click alone, so other pointer events in the journal do not matter.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "catcher:Click"), lines.end());
}

}  // namespace
}  // namespace Tovak::Framework
