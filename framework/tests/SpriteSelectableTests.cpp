/*
 * Presses, drags and submits to controls drawn with sprite renderers, and checks which colour or
 * sprite they show and which events they raise. SpriteFixture sets up one sprite under a camera,
 * and pointer input goes through the simulated event system, so hits depend on where the sprite
 * appears on the screen. The first tests use the controls that fade a colour or swap a sprite
 * through a transition; the later ones use a sprite group and the simpler button and toggle, which
 * pick their sprites from their own fields.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/sprites/SpriteGroup.h"
#include "framework/sprites/SpriteRendererButton.h"
#include "framework/sprites/SpriteRendererUIComponentExtensions.h"
#include "framework/sprites/SpriteSelectable.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/testing/EventFixture.h"
#include "platform/rx/Subject.h"

namespace Tovak::Framework {
namespace {

using Core::TimeSpan;
using Engine::Color;
using Engine::SelectionState;
using Engine::Vector2;

// The screen's centre, where the sprite lies; the second point is far outside its 96 pixels to
// either side.
constexpr Vector2 OnSprite{540, 960};
constexpr Vector2 OffSprite{100, 100};
const Color Pressed{0.5f, 0.5f, 0.5f, 1};

// A one-unit square sprite at the origin, seen by an orthographic camera: the screen's centre ± 96 pixels.
struct SpriteFixture : Engine::Testing::EventFixture {
    std::shared_ptr<Engine::Sprite> square =
        Engine::Sprite::Create(Engine::Texture::Create(100, 100, "Square"), {0, 0, 100, 100});
    Engine::SceneObject& object = scene.CreateObject("DaubButton");
    Engine::SpriteRenderer& renderer = object.AddComponent<Engine::SpriteRenderer>();
    std::vector<std::string> heard;

    SpriteFixture() {
        auto& cameraObject = scene.CreateObject("Camera");
        // Moved back from the origin, so the sprite lies in front of the camera.
        cameraObject.Transform().SetPosition({0, 0, -10});
        auto& camera = cameraObject.AddComponent<Engine::Camera>();
        camera.SetOrthographic(true);
        // Half the visible height in units: 1920 pixels show 10 units, so one unit is 192 pixels.
        camera.SetOrthographicSize(5);
        renderer.SetSprite(square);
    }

    template <class T>
    T& Add() {
        T& control = object.AddComponent<T>();
        // A copy, so the changes take effect only when it is set back on the control.
        Engine::ColorBlock colors = control.colors();
        // Without a fade the renderer has its new colour at once, and tests can compare it right
        // after an input.
        colors.fadeDuration = 0;
        colors.pressedColor = Pressed;
        control.SetColors(colors);
        // Lets the control start before a test sends input to it.
        driver.Step();
        return control;
    }
};

TEST(SpriteRendererLongPressButton, ALongPressIsHeldItsTimeAndTakesTheClick) {
    struct Case {
        const char* name;
        double hold;
        bool dragOut;
        bool interactable;
        std::vector<std::string> heard;
    };
    // The press has to last one second: 1.05 is enough and takes the place of the click, while 0.9
    // still counts as a click.
    for (const Case& c : {Case{"held 1 s", 1.05, false, true, {"long press"}},
                          Case{"released at 0.9 s", 0.9, false, true, {"click"}},
                          Case{"dragged out at 0.5 s", 0.5, true, true, {}},
                          Case{"not interactable", 1.05, false, false, {}}}) {
        SpriteFixture f;
        auto& button = f.Add<SpriteRendererLongPressButton>();
        // Set before the press, so in the last case neither the hold nor the release may raise
        // anything.
        button.SetInteractable(c.interactable);
        auto clicks = SpriteRendererUIComponentExtensions::OnClickAsObservable(button).Subscribe(
            [&](Rx::Unit) { f.heard.push_back("click"); });
        auto presses = SpriteRendererUIComponentExtensions::OnLongPressAsObservable(button).Subscribe(
            [&](Rx::Unit) { f.heard.push_back("long press"); });
        f.Press(OnSprite);
        f.driver.RunFor(TimeSpan::FromSeconds(c.hold));
        if (c.dragOut) {
            f.MoveTo(OffSprite);
            // With the 0.5 seconds before, the pointer has now been down for 1.5 seconds. Leaving
            // the sprite must have ended the hold, or the long press would come here.
            f.driver.RunFor(TimeSpan::FromSeconds(1));
            f.Release(OffSprite);
        } else {
            f.Release(OnSprite);
        }
        // Gives a late event time to arrive, so the comparison also fails when something fires
        // after the release.
        f.driver.RunFor(TimeSpan::FromSeconds(1));
        EXPECT_EQ(f.heard, c.heard) << c.name;
        clicks.Dispose();
        presses.Dispose();
    }
}

// A submit clicks at once and holds the pressed look for the fade duration of unscaled time, also while the
// game's time stands still.
TEST(SpriteRendererButton, ASubmitHoldsThePressedLookForTheFadeDurationOfUnscaledTime) {
    SpriteFixture f;
    auto& button = f.Add<SpriteRendererButton>();
    Engine::ColorBlock colors = button.colors();
    // Add sets the fade to zero; this test needs a duration it can look into.
    colors.fadeDuration = 0.5f;
    button.SetColors(colors);
    auto clicks = SpriteRendererUIComponentExtensions::OnClickAsObservable(button).Subscribe(
        [&](Rx::Unit) { f.heard.push_back("click"); });
    // Stops the game's time while the loop goes on, so a hold or fade measured in scaled time
    // would never end.
    f.driver.Loop().SetTimeScale(0);
    Engine::BaseEventData submit(nullptr);
    // The event is handed straight to the button. The click has to be there when the call returns,
    // before any frame is stepped.
    button.OnSubmit(submit);
    EXPECT_EQ(f.heard, std::vector<std::string>{"click"});
    // The look fades towards the pressed colour and stays there until the fade duration has passed.
    f.driver.RunFor(TimeSpan::FromSeconds(0.45));
    // An even fade from 1 to the pressed 0.5 would be at about 0.55 after 0.45 of 0.5 seconds, so
    // a red below 0.6 means the pressed look still holds.
    EXPECT_LT(f.renderer.Color().r, 0.6f) << "held";
    // Covers the end of the hold as well as the fade back, which takes another 0.5 seconds.
    f.driver.RunFor(TimeSpan::FromSeconds(1.5));
    EXPECT_TRUE(Engine::Testing::Near(f.renderer.Color(), button.colors().normalColor)) << "back to normal";
    f.driver.Loop().SetTimeScale(1);
    clicks.Dispose();
}

TEST(SpriteRendererSelectable, StatesShowOnlyWhileInteractableAndASettingShowsTheCurrentOne) {
    SpriteFixture f;
    auto& button = f.Add<SpriteRendererButton>();
    button.SetInteractable(false);
    const Color disabled = f.renderer.Color();
    // The pointer is kept down until the end of the test. The button remembers this though it
    // shows nothing, which is why it turns to pressed as soon as it becomes interactable.
    f.Press(OnSprite);
    EXPECT_EQ(f.renderer.Color(), disabled);  // no pressed look
    button.SetInteractable(true);             // the pointer still down
    EXPECT_EQ(button.currentSelectionState(), SelectionState::Pressed);
    EXPECT_TRUE(Engine::Testing::Near(f.renderer.Color(), Pressed));

    // Disabled while pressed: white at once, the flags cleared; enabled again: the normal look.
    button.SetEnabled(false);
    EXPECT_EQ(f.renderer.Color(), Color::White());
    // The pointer has not been released, yet the look is normal: the press was forgotten when the
    // button was disabled.
    button.SetEnabled(true);
    EXPECT_EQ(button.currentSelectionState(), SelectionState::Normal);
    EXPECT_TRUE(Engine::Testing::Near(f.renderer.Color(), button.colors().normalColor));
    f.Release(OnSprite);
}

TEST(SpriteRendererSelectable, ASpriteSwapWithoutTheStatesSpriteShowsTheDefault) {
    SpriteFixture f;
    auto pressed = Engine::Sprite::Create(Engine::Texture::Create(100, 100, "Pressed"), {0, 0, 100, 100});
    auto& button = f.Add<SpriteRendererButton>();
    // Used for a state that has no sprite in the set; only the pressed one is given here.
    button._defaultSprite = f.square;
    Engine::SpriteState sprites;
    sprites.pressedSprite = pressed;
    button.SetSpriteState(sprites);
    button.SetTransition(Engine::SelectableTransition::SpriteSwap);
    f.MoveTo(OnSprite);  // highlighted: no sprite of its own
    EXPECT_EQ(f.renderer.Sprite(), f.square);
    f.Press(OnSprite);
    EXPECT_EQ(f.renderer.Sprite(), pressed);
    // The pointer is still over the sprite after the release, so this is the highlighted state
    // again and not the normal one.
    f.Release(OnSprite);
    EXPECT_EQ(f.renderer.Sprite(), f.square);
}

TEST(SpriteRendererSelectable, InteractableFollowsAStreamThroughDisabled) {
    SpriteFixture f;
    auto& button = f.Add<SpriteRendererButton>();
    Rx::Subject<bool> interactable;
    // Passes the values of the stream on to the button. With the fade at zero the colour can be
    // checked straight after a value.
    auto subscription =
        SpriteRendererUIComponentExtensions::SubscribeToInteractable(interactable.AsObservable(), button);
    interactable.OnNext(false);
    EXPECT_TRUE(Engine::Testing::Near(f.renderer.Color(), button.colors().disabledColor));
    interactable.OnNext(true);
    EXPECT_TRUE(Engine::Testing::Near(f.renderer.Color(), button.colors().normalColor));
    subscription.Dispose();
}

TEST(SpriteGroup, GivesItsRenderersOneAlpha) {
    SpriteFixture f;
    f.renderer.SetColor(Color(1, 0.5f, 0, 1));
    auto& group = f.object.AddComponent<SpriteGroup>();
    // The empty entry must be skipped, as a list filled in by hand may have gaps.
    group._sprites = {&f.renderer, nullptr};
    group._alpha = 0.25f;
    f.driver.Step();
    // The group replaces the alpha and leaves red, green and blue as the renderer had them.
    EXPECT_EQ(f.renderer.Color(), Color(1, 0.5f, 0, 0.25f));
}

// Makes a new sprite with each call, and tests compare sprites by identity. Keep the result in a
// field and compare with that, since a second call with the same name would not be equal.
std::shared_ptr<Engine::Sprite> Named(const char* name) {
    return Engine::Sprite::Create(Engine::Texture::Create(10, 10, name), {0, 0, 10, 10});
}

TEST(SpriteSelectable, PressedAndDraggedOutShowsTheDefaultAgain) {
    SpriteFixture f;
    auto& button = f.object.AddComponent<SpriteButton>();
    button._defaultSprite = f.square;
    button._pressedSprite = Named("Pressed");
    int clicks = 0;
    const auto connection1 = button.OnClick().Connect([&] { ++clicks; });
    f.driver.Step();
    f.Press(OnSprite);
    EXPECT_EQ(f.renderer.Sprite(), button._pressedSprite);
    // The pointer is still down here. Leaving the sprite is enough to drop the pressed look,
    // before the release.
    f.MoveTo(OffSprite);
    EXPECT_EQ(f.renderer.Sprite(), f.square);
    f.Release(OffSprite);
    EXPECT_EQ(f.renderer.Sprite(), f.square);
    // A click needs the release on the sprite too; the tap below shows that the button still works
    // afterwards.
    EXPECT_EQ(clicks, 0);
    f.Tap(OnSprite);
    EXPECT_EQ(clicks, 1);
}

TEST(SpriteToggle, SwitchedOnWhileDisabledKeepsTheDisabledSpriteAndShowsTheCheckMark) {
    SpriteFixture f;
    auto& checkObject = f.scene.CreateObject("Check");
    auto& check = checkObject.AddComponent<Engine::SpriteRenderer>();
    // Starts invisible with a colour of its own, so the test can see that switching on changes the
    // alpha and nothing else.
    check.SetColor(Color(0.2f, 0.9f, 0.3f, 0));
    auto& toggle = f.object.AddComponent<SpriteToggle>();
    toggle._graphic = &check;
    toggle._defaultSprite = f.square;
    toggle._onSprite = Named("On");
    toggle._disabledSprite = Named("Disabled");
    std::vector<bool> values;
    const auto connection2 = toggle.OnValueChanged().Connect([&](bool on) { values.push_back(on); });
    f.driver.Step();
    toggle.SetInteractable(false);
    // Not being interactable blocks the pointer but not a change made from code: the value
    // changes, the event is raised and the check mark appears.
    toggle.SetIsOn(true);
    // Disabled takes precedence over on, so the sprite for on waits until the toggle is
    // interactable again.
    EXPECT_EQ(f.renderer.Sprite(), toggle._disabledSprite);
    EXPECT_EQ(check.Color(), Color(0.2f, 0.9f, 0.3f, 1));
    EXPECT_EQ(values, (std::vector<bool>{true}));
    toggle.SetInteractable(true);
    EXPECT_EQ(f.renderer.Sprite(), toggle._onSprite);
    // Now that the pointer counts again, a tap switches the toggle off, which brings back the
    // default sprite and hides the check mark.
    f.Tap(OnSprite);
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(f.renderer.Sprite(), f.square);
    EXPECT_EQ(check.Color().a, 0);
}

}  // namespace
}  // namespace Tovak::Framework
