/*
 * Checks how a slider and a scrollbar turn values, ranges, directions and pointer input into
 * handle and fill anchors, and which changes they report. Two fixtures build a small widget tree
 * on the canvas, place it in round screen units, and send each value-changed event to the
 * inherited journal as text. A test sets up the widget, empties the journal where setup may have
 * filled it, acts through setters or simulated pointer events, then compares the value, the
 * anchors and the journal. Taking the journal also clears it, so a later check sees just what came
 * after.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/engine/testing/EventFixture.h"
#include "platform/engine/testing/UiFixture.h"
#include "platform/engine/ui/widgets/Scrollbar.h"
#include "platform/engine/ui/widgets/Slider.h"

namespace Tovak::Engine {
namespace {

using Testing::EventFixture;
using Testing::Near;
using Testing::Stretched;
using Lines = std::vector<std::string>;

// A slider 600 x 40 at (100, 100): a fill in a fill area and a 20-unit handle in a handle area, both areas
// stretched over the slider.
struct SliderScreen : EventFixture {
    // Members are initialised in declaration order, and MakeSlider uses the three rectangles, so
    // the slider has to stay declared after them.
    RectTransform& rect = AddBox(canvasObject, "Slider", {100, 100}, {600, 40});
    RectTransform& fill = Stretched(Stretched(rect.Object(), "Fill Area").Object(), "Fill");
    RectTransform& handle = Stretched(Stretched(rect.Object(), "Handle Slide Area").Object(), "Handle");
    Slider& slider = MakeSlider();

    Slider& MakeSlider() {
        fill.Object().AddComponent<Image>();
        handle.Object().AddComponent<Image>();
        // The slider drives both of the handle's anchors to one point along its axis, so this
        // width is what gives the handle an extent there; on a horizontal slider the zero lets the
        // height follow the anchors.
        handle.SetSizeDelta({20, 0});
        // The listener below captures its own copy of the journal pointer, not the fixture. It
        // records the first four characters of six-decimal text: 0.25 becomes "0.250000" and then
        // "0.25", while a value of 10 would be heard as "10.0".
        auto& made = rect.Object().AddComponent<Slider>();
        made.SetFillRect(&fill);
        made.SetHandleRect(&handle);
        (void)made.OnValueChanged().Add(
            [journal = journal](float value) { journal->Add(std::to_string(value).substr(0, 4)); });
        return made;
    }
    // The screen point at a fraction of the track, on its middle line.
    static Vector2 At(float fraction) { return {100 + 600 * fraction, 120}; }
};

TEST(SliderTests, TheValueIsClampedToTheRangeAndRoundedForWholeNumbers) {
    struct Case {
        const char* name;
        float min;
        float max;
        bool whole;
        float set;
        float value;
        float normalized;
        Lines heard;
    };
    // The backwards range still measures from its minimum: (2 - 10) / (0 - 10) = 0.8. The empty
    // range has no width to divide by, so its normalized value is defined as 0, and since 7 clamps
    // back to the 5 already held, nothing is heard.
    const std::vector<Case> cases = {
        {"inside the range", 0, 1, false, 0.25f, 0.25f, 0.25f, {"0.25"}},
        {"above it", 0, 1, false, 2, 1, 1, {"1.00"}},
        {"below it, where it already is", 0, 1, false, -1, 0, 0, {}},
        {"a whole number, rounded up", 0, 10, true, 3.6f, 4, 0.4f, {"4.00"}},
        {"a whole number, half to even", 0, 10, true, 2.5f, 2, 0.2f, {"2.00"}},
        {"a range given backwards", 10, 0, false, 2, 2, 0.8f, {"2.00"}},
        {"an empty range", 5, 5, false, 7, 5, 0, {}},
    };
    for (const Case& c : cases) {
        SliderScreen f;
        f.slider.SetMinValue(c.min);
        f.slider.SetMaxValue(c.max);
        f.slider.SetWholeNumbers(c.whole);
        // Changing the range can move the value and be heard. Starting silently at the minimum and
        // then emptying the journal leaves just the event of the SetValue under test.
        f.slider.SetValueWithoutNotify(c.min);
        f.journal->Take();
        f.slider.SetValue(c.set);
        EXPECT_FLOAT_EQ(f.slider.Value(), c.value) << c.name;
        EXPECT_FLOAT_EQ(f.slider.NormalizedValue(), c.normalized) << c.name;
        EXPECT_EQ(f.journal->Take(), c.heard) << c.name;
    }
    // A new maximum below the value takes the value with it, heard; without notification, unheard.
    SliderScreen f;
    f.slider.SetMaxValue(10);
    f.slider.SetValue(8);
    f.slider.SetMaxValue(5);
    f.slider.SetValueWithoutNotify(1);
    EXPECT_FLOAT_EQ(f.slider.Value(), 1);
    // The parentheses keep the macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(f.journal->Take(), (Lines{"8.00", "5.00"}));
}

TEST(SliderTests, TheFillAndTheHandleFollowTheValueAlongTheDirection) {
    struct Case {
        SliderDirection direction;
        Vector2 fillMin;
        Vector2 fillMax;
        Vector2 handleAnchor;
    };
    // At a quarter of the way, the fill runs from the starting edge to the value, so the reversed
    // directions cover 0.75 to 1. The handle column holds its minimum anchor: the value along the
    // axis, 0 across it.
    const std::vector<Case> cases = {
        {SliderDirection::LeftToRight, {0, 0}, {0.25f, 1}, {0.25f, 0}},
        {SliderDirection::RightToLeft, {0.75f, 0}, {1, 1}, {0.75f, 0}},
        {SliderDirection::BottomToTop, {0, 0}, {1, 0.25f}, {0, 0.25f}},
        {SliderDirection::TopToBottom, {0, 0.75f}, {1, 1}, {0, 0.75f}},
    };
    for (const Case& c : cases) {
        SliderScreen f;
        f.slider.SetDirection(c.direction);
        f.slider.SetValue(0.25f);
        EXPECT_TRUE(Near(f.fill.AnchorMin(), c.fillMin));
        EXPECT_TRUE(Near(f.fill.AnchorMax(), c.fillMax));
        // The axis is read from the expected anchor: a zero y marks a horizontal row. A vertical
        // row whose handle belongs at 0 would be taken for a horizontal one, so the value tested
        // has to keep it off zero.
        const bool horizontal = c.handleAnchor.y == 0;
        EXPECT_TRUE(Near(f.handle.AnchorMin(), c.handleAnchor));
        EXPECT_TRUE(Near(f.handle.AnchorMax(),
                         horizontal ? Vector2(c.handleAnchor.x, 1) : Vector2(1, c.handleAnchor.y)));
        // Exactly the anchors are claimed as driven, so the handle's size delta stays free for
        // whoever lays out the slider.
        EXPECT_EQ(f.slider.Tracker().PropertiesOf(f.fill), DrivenTransformProperties::Anchors);
        EXPECT_EQ(f.slider.Tracker().PropertiesOf(f.handle), DrivenTransformProperties::Anchors);
    }
    // A filled image fills the fraction instead, over the whole area.
    SliderScreen f;
    Image& image = *f.fill.Object().GetComponent<Image>();
    // The type has to change before the value is set, because it decides whether the value goes to
    // the anchors or to the fill amount.
    image.SetType(ImageType::Filled);
    f.slider.SetValue(0.4f);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.4f);
    EXPECT_TRUE(Near(f.fill.AnchorMax(), {1, 1}));
}

TEST(SliderTests, APressSetsTheValueUnderThePointerAndADragFollowsItAtOnce) {
    SliderScreen f;
    f.Press(SliderScreen::At(0.25f));
    EXPECT_FLOAT_EQ(f.slider.Value(), 0.25f);
    // No drag threshold: the first move drags.
    f.MoveTo(SliderScreen::At(0.26f));
    EXPECT_NEAR(f.slider.Value(), 0.26f, 1e-4f);
    // This point is x = 1000, well past the slider's right edge at 700. The drag goes on outside
    // the widget and the value stops at the maximum.
    f.MoveTo(SliderScreen::At(1.5f));
    EXPECT_FLOAT_EQ(f.slider.Value(), 1);
    f.Release(SliderScreen::At(1.5f));

    // A press on the handle keeps where it was grabbed: the value moves only with the pointer.
    f.slider.SetValue(0.5f);
    f.Press({405, 120});
    EXPECT_FLOAT_EQ(f.slider.Value(), 0.5f);
    f.MoveTo({465, 120});
    EXPECT_NEAR(f.slider.Value(), 0.6f, 1e-4f);
    f.Release({465, 120});

    // Reversed, the track runs from the right.
    f.slider.SetDirection(SliderDirection::RightToLeft);
    // The tap at x = 250 is a quarter of the track from the left, hence three quarters from the
    // right.
    f.Tap(SliderScreen::At(0.25f));
    EXPECT_FLOAT_EQ(f.slider.Value(), 0.75f);

    // Emptied first, so that the check below covers the drag on the disabled slider alone.
    f.journal->Take();
    f.slider.SetInteractable(false);
    f.Drag(SliderScreen::At(0.9f), SliderScreen::At(0.1f), 3);
    EXPECT_FLOAT_EQ(f.slider.Value(), 0.75f);
    EXPECT_EQ(f.journal->Take(), Lines{});
}

// A horizontal scrollbar 600 x 40 at (100, 100), its handle in a sliding area stretched over it.
struct ScrollbarScreen : EventFixture {
    // As in the slider's fixture, the scrollbar is declared last because MakeScrollbar needs both
    // rectangles initialised.
    RectTransform& rect = AddBox(canvasObject, "Scrollbar", {100, 100}, {600, 40});
    RectTransform& handle = Stretched(Stretched(rect.Object(), "Sliding Area").Object(), "Handle");
    Scrollbar& scrollbar = MakeScrollbar();

    Scrollbar& MakeScrollbar() {
        handle.Object().AddComponent<Image>();
        auto& made = rect.Object().AddComponent<Scrollbar>();
        made.SetHandleRect(&handle);
        (void)made.OnValueChanged().Add(
            [journal = journal](float value) { journal->Add(std::to_string(value).substr(0, 4)); });
        return made;
    }
};

TEST(ScrollbarTests, TheHandleSpansTheSizeAtTheValueAndStepsRoundTheValue) {
    struct Case {
        const char* name;
        ScrollbarDirection direction;
        int steps;
        float set;
        float value;
        Vector2 anchorMin;
        Vector2 anchorMax;
    };
    // The handle starts at value * (1 - size) from the direction's starting edge. Right to left at
    // 0.25 with size 0.2 leaves 0.2 free on the right, so it covers 0.6 to 0.8. Five steps have
    // four gaps, making 0.3 round to 0.25; a single step has no gap to round to and leaves 0.3 as
    // it is.
    const std::vector<Case> cases = {
        {"left to right", ScrollbarDirection::LeftToRight, 0, 0.5f, 0.5f, {0.4f, 0}, {0.6f, 1}},
        {"right to left", ScrollbarDirection::RightToLeft, 0, 0.25f, 0.25f, {0.6f, 0}, {0.8f, 1}},
        {"bottom to top", ScrollbarDirection::BottomToTop, 0, 1, 1, {0, 0.8f}, {1, 1}},
        {"top to bottom", ScrollbarDirection::TopToBottom, 0, 1, 1, {0, 0}, {1, 0.2f}},
        {"clamped", ScrollbarDirection::LeftToRight, 0, 1.5f, 1, {0.8f, 0}, {1, 1}},
        {"five steps", ScrollbarDirection::LeftToRight, 5, 0.3f, 0.25f, {0.2f, 0}, {0.4f, 1}},
        {"one step is continuous", ScrollbarDirection::LeftToRight, 1, 0.3f, 0.3f, {0.24f, 0}, {0.44f, 1}},
    };
    for (const Case& c : cases) {
        ScrollbarScreen f;
        f.scrollbar.SetDirection(c.direction);
        f.scrollbar.SetNumberOfSteps(c.steps);
        f.scrollbar.SetSize(0.2f);
        f.scrollbar.SetValue(c.set);
        EXPECT_FLOAT_EQ(f.scrollbar.Value(), c.value) << c.name;
        EXPECT_TRUE(Near(f.handle.AnchorMin(), c.anchorMin)) << c.name;
        EXPECT_TRUE(Near(f.handle.AnchorMax(), c.anchorMax)) << c.name;
    }
    // A change within a step is not heard; the next step is.
    ScrollbarScreen f;
    f.scrollbar.SetNumberOfSteps(5);
    f.journal->Take();
    // With gaps of 0.25, 0.1 rounds to 0 and 0.2 rounds to 0.25, so two calls give one event.
    f.scrollbar.SetValue(0.1f);
    f.scrollbar.SetValue(0.2f);
    EXPECT_EQ(f.journal->Take(), Lines{"0.25"});
}

TEST(SliderTests, AValueThatIsNotANumberIsIgnoredBySlidersAndScrollbars) {
    // NaN compares unequal even to itself, so neither a range check nor a changed-value check can
    // be relied on to stop it; the setters have to drop it and leave value, anchors and journal
    // untouched.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Whole numbers add a rounding step, so both paths are tried.
    for (const bool whole : {false, true}) {
        SliderScreen f;
        f.slider.SetMaxValue(10);
        f.slider.SetWholeNumbers(whole);
        f.slider.SetValue(4);
        f.journal->Take();
        f.slider.SetValue(nan);
        f.slider.SetNormalizedValue(nan);
        EXPECT_FLOAT_EQ(f.slider.Value(), 4) << whole;
        EXPECT_EQ(f.journal->Take(), Lines{}) << whole;
        EXPECT_TRUE(Near(f.handle.AnchorMin(), {0.4f, 0})) << whole;
    }
    ScrollbarScreen f;
    f.scrollbar.SetNumberOfSteps(5);
    f.scrollbar.SetSize(0.2f);
    f.scrollbar.SetValue(0.5f);
    f.journal->Take();
    f.scrollbar.SetValue(nan);
    f.scrollbar.SetSize(nan);
    EXPECT_FLOAT_EQ(f.scrollbar.Value(), 0.5f);
    EXPECT_FLOAT_EQ(f.scrollbar.Size(), 0.2f);
    EXPECT_EQ(f.journal->Take(), Lines{});
    EXPECT_TRUE(Near(f.handle.AnchorMin(), {0.4f, 0}));
    EXPECT_TRUE(Near(f.handle.AnchorMax(), {0.6f, 1}));
}

TEST(ScrollbarTests, APressBesideTheHandlePagesTowardsThePointerEachFrameAndADragMovesTheHandle) {
    ScrollbarScreen f;
    f.scrollbar.SetSize(0.2f);
    // The handle covers 100..220; the pointer is held at 500.
    f.Press({500, 120});
    // Read before any frame has run: the press itself already moves one page, which is the
    // handle's size, 0.2.
    std::vector<float> values = {f.scrollbar.Value()};
    for (int frame = 0; frame < 4; ++frame) {
        f.driver.Step();
        values.push_back(f.scrollbar.Value());
    }
    // At 0.6 the handle (388..508) has reached the pointer.
    EXPECT_EQ(values.size(), 5u);
    // The handle is 120 units long and travels 480. At 0.2 it covers 196 to 316 and at 0.4 it
    // covers 292 to 412, both short of 500, so paging goes on; from 0.6 the further frames change
    // nothing.
    EXPECT_NEAR(values[0], 0.2f, 1e-4f);
    EXPECT_NEAR(values[1], 0.4f, 1e-4f);
    EXPECT_NEAR(values[2], 0.6f, 1e-4f);
    EXPECT_NEAR(values[4], 0.6f, 1e-4f);
    f.Release({500, 120});

    // Grabbed in its middle (448) and dragged 96 units: a fifth of the 480 the handle can travel.
    f.Press({448, 120});
    // This press landed on the handle, so it did not page: the value goes from 0.6 to 0.8 by the
    // drag alone.
    f.MoveTo({544, 120});
    EXPECT_NEAR(f.scrollbar.Value(), 0.8f, 1e-4f);
    f.MoveTo({2000, 120});
    EXPECT_FLOAT_EQ(f.scrollbar.Value(), 1);
    f.Release({2000, 120});
}

}  // namespace
}  // namespace Tovak::Engine
