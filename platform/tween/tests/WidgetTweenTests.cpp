/*
 * Tweens the values of a slider, a scroll rect and a layout element, and checks both the value
 * itself and what follows from it: change callbacks, the position of the content, the laid-out
 * width. The tests share a fixture that wires the widgets together, and they advance time in steps
 * whose sum against a duration of 1 gives the expected fraction. The last test destroys the target
 * partway and expects the tween to end by a kill without completing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/scene/Component.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/layout/HorizontalLayoutGroup.h"
#include "platform/engine/ui/layout/LayoutElement.h"
#include "platform/engine/ui/widgets/ScrollRect.h"
#include "platform/engine/ui/widgets/Slider.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/tests/TweenFixture.h"
#include "platform/tween/ui/LayoutElementTweens.h"
#include "platform/tween/ui/WidgetTweens.h"

namespace Tovak::Tween {
namespace {

using Engine::RectTransform;
using Engine::Vector2;
using Lines = std::vector<std::string>;

// An overlay canvas with a slider, a scroll view of 400 x 600 over a content of 1400 x 1800 (1000 and 1200
// hidden), and a row whose icon asks for its width.
struct WidgetTweenFixture : Testing::TweenFixture {
    Engine::SceneObject& canvasObject = scene.CreateObject<RectTransform>("Canvas").Object();
    Engine::Canvas& canvas = canvasObject.AddComponent<Engine::Canvas>();
    Engine::CanvasScaler& scaler = canvasObject.AddComponent<Engine::CanvasScaler>();
    Engine::Slider& slider = Child(canvasObject, "Slider", {600, 40}).Object().AddComponent<Engine::Slider>();
    // The view has to come before its content, which is created as its child, and both before the
    // constructor body that joins them.
    RectTransform& view = Child(canvasObject, "Scroll View", {400, 600});
    RectTransform& content = Child(view.Object(), "Content", {1400, 1800});
    Engine::ScrollRect& scroll = view.Object().AddComponent<Engine::ScrollRect>();
    RectTransform& row = Child(canvasObject, "Row", {1000, 100});
    RectTransform& icon = Child(row.Object(), "Icon", {0, 0});
    Engine::LayoutElement& element = icon.Object().AddComponent<Engine::LayoutElement>();

    WidgetTweenFixture() {
        scroll.SetContent(&content);
        auto& group = row.Object().AddComponent<Engine::HorizontalLayoutGroup>();
        // Without forced expansion the icon gets the width it prefers and no share of the row's
        // spare width out of 1000. The layout test relies on this when it expects the icon's width
        // to equal the tweened one.
        group.SetChildForceExpandWidth(false);
        // Sets a known start of 0 for both sizes, so half of a tween to (200, 80) is (100, 40).
        element.SetPreferredWidth(0);
        element.SetPreferredHeight(0);
    }
    static RectTransform& Child(Engine::SceneObject& parent, std::string name, Vector2 size) {
        auto& rect = parent.CreateChild<RectTransform>(std::move(name));
        rect.SetSizeDelta(size);
        return rect;
    }
};

// The content moves by up to 600 units at the points compared, where neighbouring floats are about
// 6e-5 apart; 1e-3 leaves room for a few roundings.
void ExpectClose(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

TEST(WidgetTweenTests, ASliderValueMovesThroughItsSetterAndStaysInItsRange) {
    WidgetTweenFixture f;
    std::vector<float> heard;
    (void)f.slider.OnValueChanged().Add([&heard](float value) { heard.push_back(value); });
    // An end past the maximum of 1 is taken as 1: the whole duration goes to the way there.
    DOValue(f.slider, 3, 1).SetEase(Ease::Linear);
    f.Step(0.25);
    // Had the end stayed at 3, a quarter of the time would have given 0.75 here.
    EXPECT_FLOAT_EQ(f.slider.Value(), 0.25f);
    f.Step(0.25);
    EXPECT_FLOAT_EQ(f.slider.Value(), 0.5f);
    f.Step(0.5);
    EXPECT_FLOAT_EQ(f.slider.Value(), 1);
    // One call per step, with the value just set. The floats can be compared exactly because
    // quarters and halves have exact binary forms.
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.5f, 1}));

    // Snapped to whole numbers on a slider from 0 to 10.
    f.slider.SetMaxValue(10);
    // The first tween left the value at 1, so it goes back to 0 for the next one to start from
    // there.
    f.slider.SetValue(0);
    DOValue(f.slider, 10, 1, true).SetEase(Ease::Linear);
    // A third of the way is about 3.3, which snaps to 3.
    f.Step(0.33);
    EXPECT_FLOAT_EQ(f.slider.Value(), 3);
}

TEST(WidgetTweenTests, AScrollRectsNormalisedPositionsMoveItsContent) {
    struct Case {
        const char* name;
        std::function<Tweener(Engine::ScrollRect&)> make;
        Vector2 halfway;
        Vector2 end;
    };
    // From the lower left (0, 0); the content's anchored position follows: 1000 across and 1200 up hidden.
    const std::vector<Case> cases = {
        {"both",
         [](Engine::ScrollRect& s) {
             return DONormalizedPos(s, {1, 1}, 1);
         },
         {0.5f, 0.5f},
         {1, 1}},
        {"across",
         [](Engine::ScrollRect& s) { return DOHorizontalNormalizedPos(s, 1, 1); },
         {0.5f, 0},
         {1, 0}},
        {"up", [](Engine::ScrollRect& s) { return DOVerticalNormalizedPos(s, 1, 1); }, {0, 0.5f}, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WidgetTweenFixture f;
        f.scroll.SetNormalizedPosition({0, 0});
        // Read before the tween starts, so the later checks compare distances moved and need not
        // know where the lower left puts the content.
        const Vector2 start = f.content.AnchoredPosition();
        c.make(f.scroll).SetEase(Ease::Linear);
        f.Step(0.5);
        ExpectClose(f.scroll.NormalizedPosition(), c.halfway);
        // The content moves against the normalised position, hence the minus. Halfway through
        // "both" it has moved 500 left and 600 down; in "across" only the 500 applies.
        ExpectClose(f.content.AnchoredPosition(), start - Vector2(1000 * c.halfway.x, 1200 * c.halfway.y));
        f.Step(0.5);
        ExpectClose(f.scroll.NormalizedPosition(), c.end);
    }
}

TEST(WidgetTweenTests, APreferredSizeGrowsItsElementAndTheLayoutFollowsEachFrame) {
    WidgetTweenFixture f;
    DOPreferredSize(f.element, {200, 80}, 1).SetEase(Ease::Linear);
    f.Step(0.5);
    ExpectClose({f.element.PreferredWidth(), f.element.PreferredHeight()}, {100, 40});
    // Laid out in the same frame, after the tweens.
    EXPECT_NEAR(f.icon.Width(), 100, 1e-3);
    f.Step(0.5);
    EXPECT_NEAR(f.icon.Width(), 200, 1e-3);

    // Starts from the (200, 80) the first tween left. Halfway the width is (200 + 33.3) / 2 =
    // 116.65, which snaps to 117.
    DOPreferredSize(f.element, {33.3f, 0}, 1, true).SetEase(Ease::Linear);
    f.Step(0.5);
    EXPECT_FLOAT_EQ(f.element.PreferredWidth(), 117);
}

TEST(WidgetTweenTests, AWidgetDestroyedMidTweenEndsItsTweenWithoutBeingTouched) {
    // The destroy function carries the whole way of going, including the empty frame that a
    // destruction put off to the end of the frame needs, so the loop below treats all cases alike.
    struct Case {
        const char* name;
        std::function<Tweener(WidgetTweenFixture&)> make;
        std::function<void(WidgetTweenFixture&)> destroy;
    };
    const std::vector<Case> cases = {
        {"a slider", [](WidgetTweenFixture& f) { return DOValue(f.slider, 1, 1); },
         [](WidgetTweenFixture& f) { Engine::DestroyImmediate(f.slider); }},
        {"a scroll rect's object",
         [](WidgetTweenFixture& f) {
             return DONormalizedPos(f.scroll, {1, 1}, 1);
         },
         [](WidgetTweenFixture& f) { f.view.Object().DestroyImmediate(); }},
        {"a scroll rect, at the end of the frame",
         [](WidgetTweenFixture& f) { return DOVerticalNormalizedPos(f.scroll, 1, 1); },
         [](WidgetTweenFixture& f) {
             Engine::Destroy(f.scroll);
             f.Step(0);
         }},
        {"a layout element",
         [](WidgetTweenFixture& f) {
             return DOPreferredSize(f.element, {200, 0}, 1);
         },
         [](WidgetTweenFixture& f) { f.icon.Object().DestroyImmediate(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WidgetTweenFixture f;
        // Both callbacks write to the same log, so a tween that completed, or was killed twice,
        // would show as a wrong or extra line.
        Tweener tween = c.make(f).OnKill(f.log.Note("killed")).OnComplete(f.log.Note("complete"));
        f.Step(0.25);
        c.destroy(f);
        // The time now totals 1.25, past the duration of 1, so a tween that had outlived its
        // widget would have reached its end and logged "complete".
        f.Steps(4, 0.25);  // under AddressSanitizer a touch of the freed widget would show
        EXPECT_EQ(f.log.Take(), Lines{"killed"});
        EXPECT_FALSE(tween.IsActive());
    }
}

}  // namespace
}  // namespace Tovak::Tween
