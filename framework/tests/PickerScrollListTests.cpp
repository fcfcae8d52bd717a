/*
 * Drives a PickerScrollList with simulated pointer events and frame steps, then reads back where
 * its content stands and what it reported. Item n sits at 600 * n inside the content, so centring
 * it means moving the content to -600 * n, and most expectations follow from that. Drags and
 * ScrollTo both end on one item, with a single ItemSelected report, while ScrollChanged is counted
 * to tell movement from rest. The fixture builds the list and runs one frame before a test body
 * starts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/ui/PickerScrollList.h"
#include "platform/engine/scene/Placement.h"
#include "platform/engine/testing/EventFixture.h"
#include "platform/engine/ui/Image.h"

namespace Tovak::Framework {
namespace {

using Engine::RectTransform;
using Engine::Vector2;

// A full-width carousel 800 high at the screen's middle with `count` items 400 wide, 600 apart.
struct PickerFixture : Engine::Testing::EventFixture {
    // The box spans 560 to 1360 in height, so the drags at y 960 run through its middle.
    RectTransform& view = AddBox(canvasObject, "Picker", {0, 560}, {1080, 800});
    RectTransform& content = view.Object().CreateChild<RectTransform>("Content");
    PickerScrollList& picker = view.Object().AddComponent<PickerScrollList>();
    std::vector<RectTransform*> items;
    std::vector<int> selected;
    int scrolls = 0;
    // The handlers write to selected and scrolls. Declared after them, the connections are
    // destroyed before them.
    Core::EventConnection selectedConnection;
    Core::EventConnection scrollConnection;

    explicit PickerFixture(int count = 5) {
        // Anchored at the view's centre with no size of its own, the content reads x = 0 when the
        // first item is centred.
        content.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        content.SetSizeDelta({0, 0});
        for (int index = 0; index < count; ++index) {
            auto& item = content.Object().CreateChild<RectTransform>("Item" + std::to_string(index));
            item.SetSizeDelta({400, 600});
            item.Object().AddComponent<Engine::Image>();
            items.push_back(&item);
        }
        // The component already exists by now, so its content and spacing have to be in place
        // before the Step below runs its first frame.
        picker._content = &content;
        picker._itemSpacing = 600;
        selectedConnection = picker.ItemSelected().Connect([this](int index) { selected.push_back(index); });
        scrollConnection = picker.ScrollChanged().Connect([this](Vector2) { ++scrolls; });
        driver.Step();
    }

    float ContentX() const { return content.AnchoredPosition().x; }
    // 150 frames leave ample room for a snap: two whole spacings take about 76.
    void Settle() { driver.StepFrames(150); }
};

TEST(PickerScrollList, LaysItsItemsOutFromTheCentre) {
    PickerFixture f;
    for (int index = 0; index < 5; ++index) {
        EXPECT_EQ(f.items[static_cast<std::size_t>(index)]->AnchoredPosition().x, 600.0f * index);
    }
    EXPECT_EQ(f.ContentX(), 0);
    EXPECT_EQ(f.picker.CenteredIndex(), 0);
    EXPECT_EQ(f.picker.ItemCount(), 5);
    EXPECT_EQ(f.picker.Item(2), f.items[2]);
    EXPECT_EQ(f.picker.Item(5), nullptr);
}

TEST(PickerScrollList, DragsAndFlicksSnapToOneItem) {
    struct Case {
        const char* what;
        int start;
        float distance;  // leftwards, towards the later items
        int steps;
        int centred;
    };
    // Distance decides a slow drag: 400 is past half a spacing (300) and moves on one, 200 is not,
    // and 1250 / 600 is about 2.1, so two. Speed decides a short one: 150 pixels in 5 steps goes
    // on one item although it is under 300, but 80 in 4 steps falls back. At either end the result
    // stays within 0 to 4.
    for (const Case& c : {
             Case{"a slow drag past half a spacing", 0, 400, 30, 1},
             Case{"a slow drag short of half a spacing", 0, 200, 30, 0},
             Case{"a slow drag over two spacings", 0, 1250, 60, 2},
             Case{"a fast flick", 0, 150, 5, 1},
             Case{"a fast flick back", 2, -150, 5, 1},
             Case{"a short fast move under the threshold", 1, 80, 4, 1},
             Case{"a fast flick before the first", 0, -150, 5, 0},
             Case{"a fast flick past the last", 4, 150, 5, 4},
         }) {
        PickerFixture f;
        f.picker.ScrollTo(c.start, false);
        // ScrollTo reports its own selection and movement, which would otherwise be counted with
        // the drag's.
        f.selected.clear();
        f.scrolls = 0;
        f.Drag({700, 960}, {700 - c.distance, 960}, c.steps);
        EXPECT_GT(f.scrolls, 0) << c.what;
        f.Settle();
        EXPECT_EQ(f.picker.CenteredIndex(), c.centred) << c.what;
        EXPECT_NEAR(f.ContentX(), -600.0f * c.centred, 0.01f) << c.what;
        EXPECT_EQ(f.selected, std::vector<int>{c.centred}) << c.what << ": one report, at the release";
        EXPECT_FALSE(f.picker.IsSnapping()) << c.what;
    }
}

// A slow frame loop brings a quick drag's press, moves and release several to a frame: the content follows
// the whole move, from the press on, and the release snaps as it does after a drag of many frames.
TEST(PickerScrollList, AQuickDragOverFewFramesMovesTheList) {
    struct Case {
        const char* what;
        int start;
        float distance;  // leftwards, towards the later items
        int moves;
        int frames;
        int centred;
    };
    for (const Case& c : {
             Case{"400 pixels in four moves over two frames", 0, 400, 4, 2, 1},
             Case{"400 pixels in one frame", 0, 400, 4, 1, 1},
             Case{"1250 pixels in six moves over three frames", 0, 1250, 6, 3, 2},
             Case{"400 pixels back over two frames", 2, -400, 4, 2, 1},
         }) {
        PickerFixture f;
        f.picker.ScrollTo(c.start, false);
        f.selected.clear();
        f.QuickDrag({700, 960}, {700 - c.distance, 960}, c.moves, c.frames);
        f.Settle();
        EXPECT_EQ(f.picker.CenteredIndex(), c.centred) << c.what;
        EXPECT_EQ(f.selected, std::vector<int>{c.centred}) << c.what;
    }

    // Mid-drag: the press and a 200-pixel move in one frame leave the content 200 pixels over.
    PickerFixture f;
    // The pointer is not released, so no snap can hide a distance lost between the press and the
    // first move.
    f.Pointer().PressPointer({700, 960});
    f.Pointer().MovePointer({500, 960});
    f.driver.Step();
    EXPECT_TRUE(f.picker.IsDragging());
    EXPECT_NEAR(f.ContentX(), -200, 0.01f);
}

TEST(PickerScrollList, ScrollsToAnIndexAtOnceOrAnimated) {
    PickerFixture f;
    f.scrolls = 0;
    f.picker.ScrollTo(3, false);
    EXPECT_EQ(f.ContentX(), -1800);
    EXPECT_EQ(f.selected, std::vector<int>{3});
    EXPECT_EQ(f.scrolls, 1);

    f.selected.clear();
    f.picker.ScrollTo(1, true);
    EXPECT_EQ(f.selected, std::vector<int>{1}) << "reported as it sets off";
    f.driver.Step();
    // After one frame the content must lie strictly between start and goal, which rules out both a
    // jump and a late start.
    EXPECT_GT(f.ContentX(), -1800);
    EXPECT_LT(f.ContentX(), -600);
    f.Settle();
    // Still a single report after landing: the arrival does not repeat the one made at the start.
    EXPECT_EQ(f.selected, std::vector<int>{1});
    EXPECT_NEAR(f.ContentX(), -600, 0.01f);
    EXPECT_FALSE(f.picker.IsSnapping());

    f.selected.clear();
    f.picker.ScrollTo(9, false);
    EXPECT_EQ(f.selected, std::vector<int>{4}) << "clamped to the last item";
    // With no items there is no index to clamp to, so nothing is reported.
    PickerFixture empty(0);
    empty.picker.ScrollTo(0, false);
    EXPECT_TRUE(empty.selected.empty());
}

TEST(PickerScrollList, ASnapLandsWithinAPixelsFractionAndThenMovesNothing) {
    PickerFixture f;
    f.picker.ScrollTo(3, false);
    f.picker.ScrollTo(1, true);
    int frames = 0;
    // The limit of 600 frames makes a snap that never ends fail the test instead of hanging it.
    while (f.picker.IsSnapping() && frames < 600) {
        f.driver.Step();
        ++frames;
    }
    EXPECT_EQ(f.ContentX(), -600) << "on the item, not a fraction short of it";
    // Two spacings at the snap's pace to a twentieth of a pixel: about 76 frames at 60 a second.
    EXPECT_LE(frames, 80);
    // The version is read after landing, so any later placement, however small, would show as a
    // different number.
    const std::uint64_t placed = Engine::Placement::Version();
    f.scrolls = 0;
    f.driver.StepFrames(30);
    EXPECT_EQ(Engine::Placement::Version(), placed) << "a list at rest moves nothing";
    EXPECT_EQ(f.scrolls, 0);
}

TEST(PickerScrollList, RefusedSwipesMoveNothing) {
    PickerFixture f;
    f.picker.SetSwipeEnabled(false);
    f.Drag({700, 960}, {300, 960}, 10);
    f.Settle();
    EXPECT_EQ(f.ContentX(), 0);
    EXPECT_TRUE(f.selected.empty());
    f.picker.ScrollTo(2, false);
    EXPECT_EQ(f.picker.CenteredIndex(), 2) << "scrolling by code still works";
}

TEST(PickerScrollList, LaysOutAgainWhenItsItemsChange) {
    PickerFixture f;
    f.picker.ScrollTo(4, false);
    f.items[1]->Object().SetActive(false);
    f.items[4]->Object().SetActive(false);
    f.scrolls = 0;
    // No Relayout() call here: the list has to notice the two hidden items by itself in the next
    // frame.
    f.driver.Step();
    // Items 0, 2 and 3 remain and close up to 0, 600 and 1200. The centred index was 4, and the
    // last valid one is now 2.
    EXPECT_EQ(f.picker.ItemCount(), 3);
    EXPECT_EQ(f.items[2]->AnchoredPosition().x, 600);
    EXPECT_EQ(f.items[3]->AnchoredPosition().x, 1200);
    EXPECT_EQ(f.picker.CenteredIndex(), 2) << "the centred item clamped to those left";
    EXPECT_GT(f.scrolls, 0);

    f.items[1]->Object().SetActive(true);
    // Relayout() works at once, with no frame in between: item 1 takes back 600 and pushes item 3
    // from 1200 to 1800.
    f.picker.Relayout();
    EXPECT_EQ(f.items[1]->AnchoredPosition().x, 600);
    EXPECT_EQ(f.items[3]->AnchoredPosition().x, 1800);
}

}  // namespace
}  // namespace Tovak::Framework
