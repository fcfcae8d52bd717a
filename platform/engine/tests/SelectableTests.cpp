/*
 * Drives a button with simulated pointer and key input and checks the state it reports, the look
 * it shows and the clicks it sends. ButtonScreen holds the button, its image and a journal that
 * listeners write to; tests act on it, let frames run, then read the tint, sprite, triggers or
 * journal. Looks change over time, so a test either settles the fade first or steps part of the
 * way and checks a blend. Several tables run their steps on one screen, where each step starts
 * from what the one before left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Console.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/testing/EventFixture.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::Engine {
namespace {

using Testing::Near;
using Lines = std::vector<std::string>;

// A tint per state, easy to tell apart.
ColorBlock Block() {
    ColorBlock block;
    block.normalColor = {1, 1, 1, 1};
    block.highlightedColor = {0.9f, 0.9f, 0.9f, 1};
    block.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    block.selectedColor = {0.8f, 0.8f, 0.8f, 1};
    // The one colour here with an alpha below 1, so a disabled look that ignored alpha would be
    // noticed.
    block.disabledColor = {0.3f, 0.3f, 0.3f, 0.5f};
    return block;
}

// A button at (100, 100), 400 x 400, over its image, tinted by Block() over 0.1 s.
struct ButtonScreen : Testing::EventFixture {
    // The centre of the button, which covers 100 to 500 on both axes; the other point lies clear
    // of it.
    static constexpr Vector2 inside{300, 300};
    static constexpr Vector2 outside{900, 900};

    // These members are initialised in the order they are declared, and each needs one above it:
    // the image and the button are found through rect, and the listener through button.
    RectTransform& rect = AddBox(canvasObject, "BTN_Play", {100, 100}, {400, 400});
    Image& image = *rect.Object().GetComponent<Image>();
    Button& button = rect.Object().AddComponent<Button>();
    // The lambda captures its own copy of the journal pointer rather than this. The id is kept so
    // that a test can remove exactly this listener.
    Core::EventHandlerId clickListener = button.OnClick().Add([journal = journal] { journal->Add("click"); });

    ButtonScreen() { button.SetColors(Block()); }
    // Lets a fade end.
    void Settle() { driver.RunFor(Core::TimeSpan::FromSeconds(0.2)); }
};

TEST(SelectableTests, TheStateFollowsThePointerTheSelectionAndTheInteractableFlag) {
    struct Step {
        const char* name;
        std::function<void(ButtonScreen&)> act;
        SelectionState state;
        Color tint;
    };
    const ColorBlock block = Block();
    // The order of the rows matters: the canvas group added in one is fetched in the next, and the
    // second press is still held when the button becomes interactable again.
    const std::vector<Step> steps = {
        {"built", [](ButtonScreen&) {}, SelectionState::Normal, block.normalColor},
        {"hovered", [](ButtonScreen& f) { f.MoveTo(ButtonScreen::inside); }, SelectionState::Highlighted,
         block.highlightedColor},
        {"pressed", [](ButtonScreen& f) { f.Press(ButtonScreen::inside); }, SelectionState::Pressed,
         block.pressedColor},
        {"released: the press selected it", [](ButtonScreen& f) { f.Release(ButtonScreen::inside); },
         SelectionState::Selected, block.selectedColor},
        {"left while selected", [](ButtonScreen& f) { f.MoveTo(ButtonScreen::outside); },
         SelectionState::Selected, block.selectedColor},
        {"a tap elsewhere deselects", [](ButtonScreen& f) { f.Tap(ButtonScreen::outside); },
         SelectionState::Normal, block.normalColor},
        {"not interactable", [](ButtonScreen& f) { f.button.SetInteractable(false); },
         SelectionState::Disabled, block.disabledColor},
        {"pressed while not interactable: no pressed look",
         [](ButtonScreen& f) { f.Press(ButtonScreen::inside); }, SelectionState::Disabled,
         block.disabledColor},
        {"interactable again while held: pressed at once",
         [](ButtonScreen& f) { f.button.SetInteractable(true); }, SelectionState::Pressed,
         block.pressedColor},
        {"released: that press did not select it", [](ButtonScreen& f) { f.Release(ButtonScreen::inside); },
         SelectionState::Highlighted, block.highlightedColor},
        {"a canvas group above stops interaction",
         [](ButtonScreen& f) { f.canvasObject.AddComponent<CanvasGroup>().SetInteractable(false); },
         SelectionState::Disabled, block.disabledColor},
        {"and allows it again",
         [](ButtonScreen& f) { f.canvasObject.GetComponent<CanvasGroup>()->SetInteractable(true); },
         SelectionState::Highlighted, block.highlightedColor},
        {"the colours swapped at run time",
         [](ButtonScreen& f) {
             ColorBlock swapped = Block();
             swapped.highlightedColor = {0, 0, 1, 1};
             // The multiplier scales all four channels, alpha included: (0, 0, 1, 1) times 0.5
             // gives the expected (0, 0, 0.5, 0.5).
             swapped.colorMultiplier = 0.5f;
             f.button.SetColors(swapped);
         },
         SelectionState::Highlighted,
         {0, 0, 0.5f, 0.5f}},
    };
    ButtonScreen f;
    for (const Step& step : steps) {
        step.act(f);
        // Runs 0.2 s, twice the fade, so the tint compared below is the final one and not a blend.
        f.Settle();
        EXPECT_EQ(f.button.CurrentSelectionState(), step.state) << step.name;
        EXPECT_TRUE(Near(f.image.Tint(), step.tint)) << step.name;
    }
    // Both releases over it clicked: the second press came while it was not interactable, the release after.
    EXPECT_EQ(f.journal->Take(), (Lines{"click", "click"}));
}

TEST(SelectableTests, ATintFadesOverTheFadeDurationInUnscaledTimeAndShowsAtOnceOnEnable) {
    ButtonScreen f;
    // With scaled time stopped, the fades below can advance on unscaled time alone.
    f.driver.Loop().SetTimeScale(0);
    f.MoveTo(ButtonScreen::inside);
    f.Settle();
    f.Press(ButtonScreen::inside);
    // The press frame starts the fade; 0.05 s later it is half way from the highlighted to the pressed.
    f.driver.Step(Core::TimeSpan::FromSeconds(0.05));
    // Half of the 0.1 s fade takes each colour channel from 0.9 half way to 0.5, which is 0.7.
    EXPECT_TRUE(Near(f.image.Tint(), Color::Lerp(Block().highlightedColor, Block().pressedColor, 0.5f)));
    f.driver.Step(Core::TimeSpan::FromSeconds(0.05));
    EXPECT_TRUE(Near(f.image.Tint(), Block().pressedColor));

    // Disabled while pressed: white at once and the pointer's flags cleared; enabled again, its look shows at
    // once: still the event system's selected object (the press selected it), no longer pressed or hovered.
    f.button.SetEnabled(false);
    EXPECT_TRUE(Near(f.image.Tint(), Color::White()));
    f.button.SetEnabled(true);
    EXPECT_EQ(f.button.CurrentSelectionState(), SelectionState::Selected);
    EXPECT_FALSE(f.button.IsPressed());
    EXPECT_TRUE(Near(f.image.Tint(), Block().selectedColor));
    // With the selection gone and the pointer's flags cleared by disabling, nothing is left to
    // show but Normal, although the pointer has not moved off the button. No time is run before
    // the tint is read, so a fade here would fail the test.
    f.events.SetSelectedGameObject(nullptr);
    f.button.SetEnabled(false);
    f.button.SetEnabled(true);
    EXPECT_EQ(f.button.CurrentSelectionState(), SelectionState::Normal);
    EXPECT_TRUE(Near(f.image.Tint(), Block().normalColor));
}

TEST(SelectableTests, SpriteSwapAndAnimationTransitionsShowEachState) {
    ButtonScreen f;
    // The name is what the checks compare, so each state's sprite needs its own.
    auto sprite = [](const char* name) {
        return Sprite::Create(Texture::Create(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f}, 100, {}, name);
    };
    SpriteState sprites;
    sprites.highlightedSprite = sprite("Highlighted");
    sprites.pressedSprite = sprite("Pressed");
    sprites.disabledSprite = sprite("Disabled");
    // No selected sprite: the image's own shows.
    f.button.SetSpriteState(sprites);
    auto controller = std::make_shared<AnimatorController>("Button");
    for (const char* trigger : {"Normal", "Highlighted", "Pressed", "Selected", "Disabled"}) {
        controller->AddParameter(trigger, AnimatorControllerParameterType::Trigger);
    }
    // The single state has no transitions, so the controller has none that could use up a trigger
    // before the test reads it.
    controller->AddLayer("Base Layer").AddState("Idle");
    auto& animator = f.rect.Object().AddComponent<Animator>(controller);
    // Lists all the triggers that are set, not just the first. If Highlighted stayed set when
    // Pressed was raised, the result would be "Highlighted,Pressed" and the comparison would fail,
    // so this also checks that the button resets the old trigger.
    auto onlyTrigger = [&animator]() {
        std::string set;
        for (const char* trigger : {"Normal", "Highlighted", "Pressed", "Selected", "Disabled"}) {
            if (animator.GetBool(trigger)) {
                set += (set.empty() ? "" : ",") + std::string(trigger);
            }
        }
        return set;
    };

    // A null sprite means that no override is expected and the image's own sprite shows.
    struct Step {
        const char* name;
        std::function<void()> act;
        const char* sprite;
        const char* trigger;
    };
    const std::vector<Step> steps = {
        {"hovered", [&] { f.MoveTo(ButtonScreen::inside); }, "Highlighted", "Highlighted"},
        {"pressed", [&] { f.Press(ButtonScreen::inside); }, "Pressed", "Pressed"},
        {"selected", [&] { f.Release(ButtonScreen::inside); }, nullptr, "Selected"},
        {"disabled", [&] { f.button.SetInteractable(false); }, "Disabled", "Disabled"},
        {"normal",
         [&] {
             // Being interactable again is not enough for Normal, as the pointer is still over the
             // button. The tap elsewhere moves it away and clears the selection.
             f.button.SetInteractable(true);
             f.Tap(ButtonScreen::outside);
         },
         nullptr, "Normal"},
    };
    // Both passes use the same screen and steps, which works because the last step brings the
    // button back to Normal.
    for (const SelectableTransition transition :
         {SelectableTransition::SpriteSwap, SelectableTransition::Animation}) {
        f.button.SetTransition(transition);
        for (const Step& step : steps) {
            step.act();
            if (transition == SelectableTransition::SpriteSwap) {
                const auto& shown = f.image.OverrideSprite();
                // A missing sprite becomes an empty name on both sides, since a std::string must
                // not be built from a null pointer.
                EXPECT_EQ(shown != nullptr ? shown->Name() : std::string(),
                          step.sprite != nullptr ? step.sprite : "")
                    << step.name;
            } else {
                EXPECT_EQ(onlyTrigger(), step.trigger) << step.name;
            }
        }
        f.MoveTo(ButtonScreen::outside);
    }
}

TEST(ButtonTests, AClickRunsTheListenersInOrderOnlyWhileActiveAndInteractable) {
    struct Case {
        const char* name;
        std::function<void(ButtonScreen&)> arrange;
        Lines expected;
    };
    const std::vector<Case> cases = {
        {"a click", [](ButtonScreen&) {}, {"click", "second"}},
        {"a listener removed",
         [](ButtonScreen& f) { f.button.OnClick().Remove(f.clickListener); },
         {"second"}},
        {"the listeners cleared", [](ButtonScreen& f) { f.button.OnClick().Clear(); }, {}},
        {"a listener that throws: the others run",
         [](ButtonScreen& f) { (void)f.button.OnClick().Add([] { throw std::runtime_error("boom"); }); },
         {"click", "second"}},
        {"not interactable", [](ButtonScreen& f) { f.button.SetInteractable(false); }, {}},
        {"under a canvas group that is not interactable",
         [](ButtonScreen& f) { f.canvasObject.AddComponent<CanvasGroup>().SetInteractable(false); },
         {}},
        {"the button disabled", [](ButtonScreen& f) { f.button.SetEnabled(false); }, {}},
    };
    for (const Case& c : cases) {
        // A new screen for each case, because the arrangements are not undone.
        ButtonScreen f;
        (void)f.button.OnClick().Add([&f] { f.journal->Add("second"); });
        // Runs after both listeners are added: removing the first leaves "second", clearing
        // removes both, and the listener that throws comes third.
        c.arrange(f);
        Core::ConsoleCapture console;
        f.Tap(ButtonScreen::inside);
        // Listeners run in the order they were added, so the order of the lines matters as well as
        // their number.
        EXPECT_EQ(f.journal->Take(), c.expected) << c.name;
    }
}

TEST(ButtonTests, TheSubmitKeyClicksTheSelectedButtonAndShowsThePressedLookForTheFadeDuration) {
    ButtonScreen f;
    // The submit key acts on the event system's selected object, so the button has to be selected
    // before the key goes down. No pointer is involved in this test.
    f.events.SetSelectedGameObject(&f.rect.Object());
    f.Settle();
    f.Pointer().PressKey(Key::Return);
    // The key is handled in this frame, which runs the click and starts the fade to the pressed
    // look.
    f.driver.Step();
    EXPECT_EQ(f.journal->Take(), Lines{"click"});
    f.driver.Step(Core::TimeSpan::FromSeconds(0.06));
    // After 0.06 s of the 0.1 s fade the blend is 0.6: each colour channel goes from 0.8 towards
    // 0.5 and stands at 0.62.
    EXPECT_TRUE(Near(f.image.Tint(), Color::Lerp(Block().selectedColor, Block().pressedColor, 0.6f)));
    f.driver.StepFrames(12);
    // The fade duration over, it goes back to its own state.
    f.Settle();
    EXPECT_TRUE(Near(f.image.Tint(), Block().selectedColor));

    f.button.SetInteractable(false);
    // The key is still down from the first submit, so it is released to make the next press a new
    // one.
    f.Pointer().ReleaseKey(Key::Return);
    f.Pointer().PressKey(Key::Return);
    f.driver.Step();
    // The first click was already taken from the journal above, so an entry here could come only
    // from the second press.
    EXPECT_EQ(f.journal->Take(), Lines{});
}

}  // namespace
}  // namespace Tovak::Engine
