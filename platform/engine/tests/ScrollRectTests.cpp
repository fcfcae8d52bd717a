#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/TimeSpan.h"
#include "platform/engine/testing/EventFixture.h"
#include "platform/engine/ui/layout/ContentSizeFitter.h"
#include "platform/engine/ui/layout/LayoutElement.h"
#include "platform/engine/ui/layout/VerticalLayoutGroup.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/RectMask2D.h"
#include "platform/engine/ui/widgets/ScrollRect.h"
#include "platform/engine/ui/widgets/Scrollbar.h"

namespace Tovak::Engine {
namespace {

using Testing::EventFixture;
using Testing::Near;
using Lines = std::vector<std::string>;

// A vertical list: a 400 x 600 view at (100, 100), clipped, and a content 1800 high hanging from the view's
// top edge (so its anchored y is how far it has been scrolled down), with a button in its top row.
struct ListScreen : EventFixture {
    RectTransform& view = AddBox(canvasObject, "Scroll View", {100, 100}, {400, 600});
    RectTransform& content = AddRect(view.Object(), "Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1800});
    RectTransform& row = AddBox(content.Object(), "Row", {0, 0}, {400, 100});
    Button& button = row.Object().AddComponent<Button>();
    ScrollRect& scroll = MakeScroll();

    ScrollRect& MakeScroll() {
        view.Object().AddComponent<RectMask2D>();
        // The row sits at the content's top.
        row.SetAnchors({0, 1}, {0, 1});
        row.SetPivot({0, 1});
        row.SetAnchoredPosition({0, 0});
        (void)button.OnClick().Add([journal = journal] { journal->Add("click"); });
        auto& made = view.Object().AddComponent<ScrollRect>();
        made.SetContent(&content);
        made.SetHorizontal(false);
        return made;
    }
    float Y() const { return content.AnchoredPosition().y; }
};

TEST(ScrollRectTests, TheNormalisedPositionRunsFromTheBottomToTheTopAndItsSetterMovesTheContent) {
    struct Case {
        const char* name;
        float contentHeight;
        float set;
        float y;
    };
    const std::vector<Case> cases = {
        {"the top", 1800, 1, 0},
        {"the middle", 1800, 0.5f, 600},
        {"the bottom", 1800, 0, 1200},
        {"a quarter up", 1800, 0.25f, 900},
        {"past the top", 1800, 1.5f, -600},
        {"a content shorter than the view does not move", 300, 0, 0},
    };
    for (const Case& c : cases) {
        ListScreen f;
        f.content.SetSizeDeltaY(c.contentHeight);
        f.scroll.SetVerticalNormalizedPosition(c.set);
        EXPECT_NEAR(f.Y(), c.y, 0.01f) << c.name;
        EXPECT_NEAR(f.scroll.VerticalNormalizedPosition(), c.contentHeight > 600 ? c.set : 0, 1e-4f)
            << c.name;
    }
    ListScreen f;
    f.content.SetAnchoredPositionY(300);
    EXPECT_NEAR(f.scroll.VerticalNormalizedPosition(), 0.75f, 1e-4f);
    // No wider than the view: the horizontal position reads 0.
    EXPECT_FLOAT_EQ(f.scroll.HorizontalNormalizedPosition(), 0);
    f.scroll.SetVelocity({0, 500});
    f.scroll.SetVerticalNormalizedPosition(0.5f);
    EXPECT_TRUE(Near(f.scroll.Velocity(), {0, 0}));
}

TEST(ScrollRectTests, ATapOnAButtonInTheListClicksAndADragFromItScrollsInstead) {
    ListScreen f;
    f.Tap({200, 650});
    EXPECT_EQ(f.journal->Take(), Lines{"click"});

    // The drag begins at the threshold (10 units); from there the content follows the pointer.
    f.scroll.SetInertia(false);
    f.Press({200, 650});
    f.MoveTo({200, 660});
    EXPECT_TRUE(f.scroll.IsDragging());
    f.MoveTo({200, 760});
    f.MoveTo({200, 860});
    EXPECT_NEAR(f.Y(), 200, 0.01f);
    f.Release({200, 860});
    EXPECT_FALSE(f.scroll.IsDragging());
    f.driver.StepFrames(5);
    EXPECT_NEAR(f.Y(), 200, 0.01f);
    EXPECT_EQ(f.journal->Take(), Lines{});
    EXPECT_FALSE(f.button.IsPressed());
}

TEST(ScrollRectTests, ReleasedWithInertiaTheContentGoesOnAndSlowsToAStop) {
    ListScreen f;
    f.Drag({200, 300}, {200, 600}, 3);
    const float released = f.Y();
    const float speed = f.scroll.Velocity().y;
    EXPECT_GT(speed, 1000);
    std::vector<float> speeds;
    float last = released;
    for (int frame = 0; frame < 120 && f.scroll.Velocity().y != 0; ++frame) {
        f.driver.Step();
        EXPECT_GE(f.Y(), last);
        last = f.Y();
        speeds.push_back(f.scroll.Velocity().y);
    }
    ASSERT_GT(speeds.size(), 10u);
    for (std::size_t i = 1; i < speeds.size(); ++i) {
        EXPECT_LE(speeds[i], speeds[i - 1]);
    }
    // The rate keeps 0.135 of the speed a second: after a second it is near that fraction.
    EXPECT_NEAR(speeds[59] / speed, 0.135f, 0.02f);
    EXPECT_GT(f.Y(), released + 100);

    // Stopped by hand, it stays.
    ListScreen g;
    g.Drag({200, 300}, {200, 600}, 3);
    g.scroll.StopMovement();
    const float stopped = g.Y();
    g.driver.StepFrames(10);
    EXPECT_NEAR(g.Y(), stopped, 0.01f);
}

TEST(ScrollRectTests, PastTheTopTheMovementTypeDecidesHowFarTheContentGoes) {
    struct Case {
        ScrollRect::MovementType type;
        float whileDragged;
        float settled;
    };
    // The pointer pulls the content 200 units down past its top.
    const std::vector<Case> cases = {
        {ScrollRect::MovementType::Unrestricted, -200, -200},
        {ScrollRect::MovementType::Clamped, 0, 0},
        // The rubber band: (1 - 1 / (200 x 0.55 / 600 + 1)) x 600 shows, and springs back once let go.
        {ScrollRect::MovementType::Elastic, -92.958f, 0},
    };
    for (const Case& c : cases) {
        ListScreen f;
        f.scroll.SetInertia(false);
        f.scroll.SetMovementType(c.type);
        f.Press({200, 500});
        f.MoveTo({200, 490});
        f.MoveTo({200, 290});
        EXPECT_NEAR(f.Y(), c.whileDragged, 0.01f) << static_cast<int>(c.type);
        f.Release({200, 290});
        f.driver.RunFor(Core::TimeSpan::FromSeconds(1));
        EXPECT_NEAR(f.Y(), c.settled, 0.5f) << static_cast<int>(c.type);
    }
}

TEST(ScrollRectTests, TheWheelScrollsBySensitivityAlongTheAxisThatScrolls) {
    ListScreen f;
    // Unset, a notch moves the list by a fixed step, not by a unit.
    f.MoveTo({200, 400});
    f.Pointer().ScrollWheel({0, -1});
    f.driver.Step();
    EXPECT_NEAR(f.Y(), ScrollRect::DefaultScrollSensitivity, 0.01f);
    f.Pointer().ScrollWheel({0, 1});
    f.driver.Step();
    EXPECT_NEAR(f.Y(), 0, 0.01f);
    f.scroll.SetScrollSensitivity(50);
    f.MoveTo({200, 400});
    // Turned towards the user: further down the list.
    f.Pointer().ScrollWheel({0, -2});
    f.driver.Step();
    EXPECT_NEAR(f.Y(), 100, 0.01f);
    // A sideways turn on a vertical list scrolls it when it is the larger: a turn to the left goes up.
    f.Pointer().ScrollWheel({-1, 0});
    f.driver.Step();
    EXPECT_NEAR(f.Y(), 50, 0.01f);
    EXPECT_NEAR(f.content.AnchoredPosition().x, 0, 0.01f);
}

TEST(ScrollRectTests, ValueChangedIsRaisedOnceAFrameWhenTheContentMovedAndTheScrollbarFollowsAndLeads) {
    ListScreen f;
    RectTransform& barRect = EventFixture::AddBox(f.canvasObject, "Scrollbar", {500, 100}, {20, 600});
    RectTransform& handle =
        EventFixture::AddRect(barRect.Object(), "Handle", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& bar = barRect.Object().AddComponent<Scrollbar>();
    bar.SetHandleRect(&handle);
    bar.SetDirection(ScrollbarDirection::BottomToTop);
    f.scroll.SetVerticalScrollbar(&bar);
    std::vector<float> heard;
    (void)f.scroll.OnValueChanged().Add([&heard](Vector2 position) { heard.push_back(position.y); });

    f.driver.Step();
    EXPECT_EQ(heard, std::vector<float>{1});
    EXPECT_NEAR(bar.Size(), 1.0f / 3, 1e-4f);
    EXPECT_FLOAT_EQ(bar.Value(), 1);
    f.driver.StepFrames(3);
    EXPECT_EQ(heard.size(), 1u);

    f.scroll.SetVerticalNormalizedPosition(0.25f);
    f.scroll.SetVerticalNormalizedPosition(0.5f);
    f.driver.Step();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_NEAR(heard[1], 0.5f, 1e-4f);
    EXPECT_NEAR(bar.Value(), 0.5f, 1e-4f);

    // The scrollbar moved leads the list.
    bar.SetValue(0);
    EXPECT_NEAR(f.Y(), 1200, 0.01f);
}

TEST(ScrollRectTests, AContentLaidOutThisFrameIsMeasuredBeforeItsPositionIsSet) {
    ListScreen f;
    f.row.Object().DestroyImmediate();
    f.content.SetSizeDeltaY(0);
    f.content.Object().AddComponent<VerticalLayoutGroup>();
    f.content.Object().AddComponent<ContentSizeFitter>().SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 10; ++i) {
        RectTransform& item = EventFixture::AddRect(f.content.Object(), "Item" + std::to_string(i), {0, 1},
                                                    {0, 1}, {0.5f, 0.5f}, {0, 0}, {400, 180});
        item.Object().AddComponent<LayoutElement>().SetPreferredHeight(180);
    }
    f.scroll.SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(f.content.Height(), 1800, 0.01f);
    EXPECT_NEAR(f.Y(), 600, 0.01f);
}

}  // namespace
}  // namespace Tovak::Engine
