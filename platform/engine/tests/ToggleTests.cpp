/*
 * Checks how toggles flip, fade their check marks and hold each other to the rules of a group.
 * Each toggle in the fixture's row has a listener that writes a line such as "T0:on" to a shared
 * journal. The tests act through taps, the submit key or direct calls, step the driver where time
 * must pass, then compare flags, check mark alpha and journal. Taking the journal empties it, so a
 * check sees just what was heard since the last one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/TimeSpan.h"
#include "platform/engine/testing/EventFixture.h"
#include "platform/engine/ui/widgets/Toggle.h"
#include "platform/engine/ui/widgets/ToggleGroup.h"

namespace Tovak::Engine {
namespace {

using Lines = std::vector<std::string>;

// Toggles in a row, each 200 x 200 at (250 i, 100) with a check mark; T0 at (100, 200) and so on.
struct ToggleRow : Testing::EventFixture {
    std::vector<Toggle*> toggles;

    // Name and place come from the count before this toggle is added, so the third is "T2" at x
    // 500. The flag is set before the listener is added, so the starting state leaves no journal
    // line.
    Toggle& AddToggle(bool on = false) {
        const auto index = static_cast<float>(toggles.size());
        const std::string name = "T" + std::to_string(toggles.size());
        RectTransform& rect = AddBox(canvasObject, name, {250 * index, 100}, {200, 200});
        RectTransform& check = AddBox(rect.Object(), "Checkmark", {50, 50}, {100, 100});
        auto& toggle = rect.Object().AddComponent<Toggle>();
        toggle.SetGraphic(check.Object().GetComponent<Image>());
        toggle.SetIsOnWithoutNotify(on);
        (void)toggle.OnValueChanged().Add(
            [journal = journal, name](bool value) { journal->Add(name + (value ? ":on" : ":off")); });
        toggles.push_back(&toggle);
        return toggle;
    }
    // Half the width of 200 is added to the left edge: Center(1) is (350, 200), within T1's span
    // of 250 to 450.
    static Vector2 Center(int index) { return {250.0f * static_cast<float>(index) + 100, 200}; }
    // One character per toggle in the order added, so a position in the string is also an index
    // into toggles; the group test relies on this.
    std::string States() const {
        std::string states;
        for (const Toggle* toggle : toggles) {
            states += toggle->IsOn() ? '1' : '0';
        }
        return states;
    }
    float CheckAlpha(int index) const {
        return toggles[static_cast<std::size_t>(index)]->Graphic()->Tint().a;
    }
};

TEST(ToggleTests, AClickOrTheSubmitKeyFlipsItAndTheCheckMarkFollows) {
    ToggleRow f;
    Toggle& toggle = f.AddToggle();
    EXPECT_FLOAT_EQ(f.CheckAlpha(0), 0);

    f.Tap(ToggleRow::Center(0));
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(f.journal->Take(), Lines{"T0:on"});
    // The check mark fades in over 0.1 s of unscaled time.
    f.driver.Step(Core::TimeSpan::FromSeconds(0.05));
    EXPECT_NEAR(f.CheckAlpha(0), 0.5f, 1e-4f);
    // With the step before, 0.15 s have passed, beyond the fade's 0.1 s, so the alpha must stop at
    // 1.
    f.driver.Step(Core::TimeSpan::FromSeconds(0.1));
    EXPECT_FLOAT_EQ(f.CheckAlpha(0), 1);

    // The press selected it: the submit key flips it back.
    f.Pointer().PressKey(Key::Return);
    f.driver.Step();
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(f.journal->Take(), Lines{"T0:off"});

    // Without a fade the check mark shows at once; without notification nobody hears.
    toggle.SetToggleTransition(ToggleTransition::None);
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_FLOAT_EQ(f.CheckAlpha(0), 1);
    EXPECT_EQ(f.journal->Take(), Lines{});

    // Not interactable: a click changes nothing.
    toggle.SetInteractable(false);
    // The flag is still on from the silent set above, so a tap that got through would turn it off
    // and add "T0:off".
    f.Tap(ToggleRow::Center(0));
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(f.journal->Take(), Lines{});
}

TEST(ToggleTests, AReplacedCheckMarkShowsTheFlagAtOnce) {
    ToggleRow f;
    Toggle& toggle = f.AddToggle(true);
    Image& star = *Testing::EventFixture::AddBox(toggle.Object(), "Star", {0, 0}, {50, 50})
                       .Object()
                       .GetComponent<Image>();
    // The star is made transparent first, so an alpha of 1 after SetGraphic, with no frame
    // stepped, shows that the toggle set it.
    star.CrossFadeAlpha(0, 0, true);
    toggle.SetGraphic(&star);
    EXPECT_FLOAT_EQ(star.Tint().a, 1);
    toggle.SetIsOn(false);
    f.driver.StepFrames(10);
    EXPECT_FLOAT_EQ(star.Tint().a, 0);
}

TEST(ToggleTests, AGroupKeepsOneOnUnlessSwitchingOffIsAllowed) {
    struct Case {
        const char* name;
        std::vector<bool> built;
        bool allowSwitchOff;
        std::function<void(ToggleRow&, ToggleGroup&)> act;
        std::string states;
        // Includes what the setup causes, as the journal is not emptied before act: {false, true,
        // true} gives "T2:off" although its act does nothing.
        Lines heard;
    };
    auto tap = [](int index) {
        return [index](ToggleRow& f, ToggleGroup&) { f.Tap(ToggleRow::Center(index)); };
    };
    const std::vector<Case> cases = {
        {"built with none on: the first is turned on when the group starts",
         {false, false, false},
         false,
         [](ToggleRow&, ToggleGroup&) {},
         "100",
         {"T0:on"}},
        {"built with one on: it stays",
         {false, false, true},
         false,
         [](ToggleRow&, ToggleGroup&) {},
         "001",
         {}},
        {"built with two on: the first of them stays",
         {false, true, true},
         false,
         [](ToggleRow&, ToggleGroup&) {},
         "010",
         {"T2:off"}},
        {"another turned on turns the one on off first",
         {true, false, false},
         false,
         tap(1),
         "010",
         {"T0:off", "T1:on"}},
        {"the one on clicked again stays on, unheard", {true, false, false}, false, tap(0), "100", {}},
        {"switching off allowed: it goes off", {true, false, false}, true, tap(0), "000", {"T0:off"}},
        {"switching off allowed: built with none on, none is turned on",
         {false, false, false},
         true,
         [](ToggleRow&, ToggleGroup&) {},
         "000",
         {}},
        {"all turned off, allowed or not",
         {false, true, false},
         false,
         [](ToggleRow&, ToggleGroup& group) { group.SetAllTogglesOff(); },
         "000",
         {"T1:off"}},
        {"all turned off without notification",
         {false, true, false},
         false,
         [](ToggleRow&, ToggleGroup& group) { group.SetAllTogglesOff(false); },
         "000",
         {}},
        {"set without notification: the others go off unheard too",
         {true, false, false},
         false,
         [](ToggleRow& f, ToggleGroup&) { f.toggles[2]->SetIsOnWithoutNotify(true); },
         "001",
         {}},
        {"a toggle that leaves the group is on its own",
         {true, false, false},
         false,
         [](ToggleRow& f, ToggleGroup&) {
             // Leaving comes first: turned on while still in the group, T1 would have switched T0
             // off.
             f.toggles[1]->SetGroup(nullptr);
             f.toggles[1]->SetIsOn(true);
         },
         "110",
         {"T1:on"}},
        {"a disabled toggle is out of the group until enabled again",
         {true, false, false},
         false,
         [](ToggleRow& f, ToggleGroup&) {
             // T0 keeps its flag while disabled, and T1 goes on without touching it. Enabled
             // again, T0 joins a group that already has one on and is the one to go off, hence
             // "T1:on" before "T0:off".
             f.toggles[0]->SetEnabled(false);
             f.toggles[1]->SetIsOn(true);
             f.toggles[0]->SetEnabled(true);
         },
         "010",
         {"T1:on", "T0:off"}},
    };
    for (const Case& c : cases) {
        ToggleRow f;
        auto& group = f.canvasObject.AddComponent<ToggleGroup>();
        group.SetAllowSwitchOff(c.allowSwitchOff);
        for (const bool on : c.built) {
            f.AddToggle(on).SetGroup(&group);
        }
        // Lets the group start before act runs: with none on and switching off not allowed, this
        // is where T0 comes on.
        f.driver.Step();
        c.act(f, group);
        EXPECT_EQ(f.States(), c.states) << c.name;
        EXPECT_EQ(f.journal->Take(), c.heard) << c.name;
        EXPECT_EQ(group.AnyTogglesOn(), c.states.find('1') != std::string::npos) << c.name;
        Toggle* first = group.GetFirstActiveToggle();
        const auto firstOn = c.states.find('1');
        // A toggle that is on but has no group is not the group's to return, so nullptr is
        // expected for it. For "110" the first '1' is at 0 and T0 is still a member, so T0 is
        // expected.
        EXPECT_EQ(first,
                  firstOn == std::string::npos || !f.toggles[firstOn]->Group() ? nullptr : f.toggles[firstOn])
            << c.name;
    }
}

}  // namespace
}  // namespace Tovak::Engine
