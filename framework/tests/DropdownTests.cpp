/*
 * Drives a Dropdown through simulated taps and direct calls, and checks its value, caption and
 * change events. The fixture records each reported value in a list, so a test can tell a silent
 * change from one that was announced.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/Dropdown.h"
#include "platform/engine/testing/EventFixture.h"

namespace Tovak::Framework {
namespace {

using Engine::Vector2;

// An 800 x 100 dropdown whose caption's lower-left corner is at (140, 1500): its list hangs below it, an
// option every Dropdown::OptionHeight from 8 under the caption.
struct DropdownFixture : Engine::Testing::EventFixture {
    // The members are built in this order and destroyed in reverse, so the connection goes before
    // the list its handler writes to.
    Dropdown& dropdown = Dropdown::Build(AddBox(canvasObject, "Rooms", {140, 1500}, {800, 100}).Object());
    std::vector<int> changes;
    Core::EventConnection connection =
        dropdown.OnValueChanged().Connect([this](int value) { changes.push_back(value); });

    DropdownFixture() { driver.Step(); }
    static Vector2 Option(int index) {
        // Aims at the middle of an option: x is 140 plus half of 800, and option 2 lies two and a
        // half option heights below the list's top at 1492.
        return {540, 1500 - 8 - Dropdown::OptionHeight * (static_cast<float>(index) + 0.5f)};
    }
    void TapCaption() { Tap({540, 1550}); }
};

TEST(DropdownTest, TheCaptionOpensTheListAndATappedOptionIsSelectedAndClosesIt) {
    DropdownFixture s;
    s.TapCaption();
    EXPECT_FALSE(s.dropdown.IsOpen()) << "no option, no list";
    s.dropdown.AddOptions({"Lucky Lounge", "room-2", "Night Hall"});
    EXPECT_EQ(s.dropdown.SelectedText(), "Lucky Lounge");
    EXPECT_EQ(s.dropdown._caption->Text(), "Lucky Lounge");
    s.TapCaption();
    ASSERT_TRUE(s.dropdown.IsOpen());
    s.Tap(DropdownFixture::Option(2));
    EXPECT_FALSE(s.dropdown.IsOpen());
    EXPECT_EQ(s.dropdown.Value(), 2);
    EXPECT_EQ(s.dropdown._caption->Text(), "Night Hall");
    s.TapCaption();
    s.Tap(DropdownFixture::Option(2));
    EXPECT_EQ(s.changes, std::vector<int>{2}) << "the same option again changes nothing";
}

TEST(DropdownTest, NewOptionsFallBackToTheDefaultWithoutAnEventAndValuesStayInTheList) {
    DropdownFixture s;
    s.dropdown.AddOptions({"A", "B", "C"});
    s.dropdown.SetValue(2);
    s.dropdown.ClearOptions();
    EXPECT_EQ(s.dropdown.SelectedText(), "");
    s.dropdown.AddOptions({"D", "E"});
    EXPECT_EQ(s.dropdown.Value(), 0);
    EXPECT_EQ(s.dropdown._caption->Text(), "D");
    s.dropdown.SetValue(7);
    EXPECT_EQ(s.dropdown.Value(), 1) << "clamped to the last option";
    s.dropdown.SetValueWithoutNotify(0);
    // Only SetValue(2) and SetValue(7), clamped to 1, were reported. Clearing, refilling and
    // SetValueWithoutNotify left no entry.
    EXPECT_EQ(s.changes, (std::vector<int>{2, 1}));
    EXPECT_EQ(s.dropdown.OptionButton(2), nullptr);
    EXPECT_NE(s.dropdown.OptionButton(1), nullptr);
}

}  // namespace
}  // namespace Tovak::Framework
