/*
 * Drives paged scroll views, their row of dots and a transform follower through simulated frames
 * and pointer drags, then checks where they come to rest and which page they report. Pager builds
 * the scene objects, and SnapFixture puts a snapping view on one and records its page events. A
 * test builds, steps a few frames so that the items get their size, acts, steps until the slide
 * has ended, then reads. Most numbers follow from a 900-wide viewport with three items in view: an
 * item and a page step are both 300 wide, and five items give pages 0 to 2.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/PaginatorView.h"
#include "framework/ui/ScrollSnapView.h"
#include "framework/ui/SimpleScrollSnapView.h"
#include "framework/ui/TransformSnap.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/testing/AuditedScreenshot.h"
#include "platform/engine/testing/EventFixture.h"
#include "platform/engine/testing/RenderTesting.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/layout/ContentSizeFitter.h"
#include "platform/engine/ui/layout/HorizontalLayoutGroup.h"
#include "platform/engine/ui/layout/LayoutElement.h"
#include "platform/engine/ui/widgets/RectMask2D.h"

namespace Tovak::Framework {
namespace {

using Engine::RectTransform;
using Engine::Vector2;

RectTransform& Child(Engine::SceneObject& parent, const std::string& name) {
    return parent.CreateChild<RectTransform>(name);
}

// A horizontal scroll view of `items` boxes in a 900 x 400 viewport at (90, 760), laid out in a row.
struct Pager {
    // References into the scene, not owned here, so a Pager may go away while its view lives on.
    // The view is declared first because the content and the scroll component are built from it.
    RectTransform& view;
    RectTransform& content;
    Engine::ScrollRect& scroll;
    std::vector<RectTransform*> items;

    Pager(Engine::SceneObject& canvas, int count)
        : view(Engine::Testing::EventFixture::AddBox(canvas, "Pager", {90, 760}, {900, 400})),
          content(Child(view.Object(), "Content")),
          scroll(view.Object().AddComponent<Engine::ScrollRect>()) {
        // Anchored and pivoted on the viewport's left edge and stretched over its height, so the
        // content's local x tells directly how far it has scrolled: 300 further left is one page
        // later.
        content.SetAnchors({0, 0}, {0, 1});
        content.SetPivot({0, 0.5f});
        content.SetSizeDelta({0, 0});
        auto& row = content.Object().AddComponent<Engine::HorizontalLayoutGroup>();
        // The row sets the width and no extra space is shared out, so an item is as wide as its
        // layout properties ask, such as the minimum of 900 in the one-page-per-item test.
        row.SetChildControlWidth(true);
        row.SetChildControlHeight(true);
        row.SetChildForceExpandWidth(false);
        // Widens the content to the sum of its items, here 5 × 300 = 1500; its own width starts at
        // zero.
        content.Object().AddComponent<Engine::ContentSizeFitter>().SetHorizontalFit(
            Engine::ContentSizeFitter::FitMode::PreferredSize);
        scroll.SetContent(&content);
        scroll.SetVertical(false);
        // Without inertia and without bounds the scroll component does not move the content after
        // the release, so the resting place comes from the snapping alone.
        scroll.SetInertia(false);
        scroll.SetMovementType(Engine::ScrollRect::MovementType::Unrestricted);
        for (int index = 0; index < count; ++index) {
            RectTransform& item = Child(content.Object(), "Item" + std::to_string(index));
            item.Object().AddComponent<Engine::Image>();
            items.push_back(&item);
        }
    }
};

struct SnapFixture : Engine::Testing::EventFixture {
    // The order of the members matters: the snapping view is added to the pager's object, so the
    // pager has to exist first.
    Pager pager{canvasObject, 5};
    ScrollSnapView& snap = pager.view.Object().AddComponent<ScrollSnapView>();
    std::vector<int> pages;
    Core::EventConnection pageConnection;

    SnapFixture() {
        // Set before the first frame, because the items are sized from it while the view starts.
        snap.ItemsVisibleAtOnce = 3;
        // Connected before the first frame, so a page reported during the start lands in the list
        // too; tests that look for later reports clear it first. The handler holds this fixture's
        // address, so the fixture must stay where it was made.
        pageConnection = snap.PageChangeEvent().Connect([this](int page) { pages.push_back(page); });
        driver.StepFrames(3);  // started, items sized, laid out
    }

    float ContainerX() const { return pager.content.LocalPosition().x; }
    // Long enough for the slide to end, which the swipe test confirms by checking IsLerping
    // afterwards. Reading the position or page sooner could catch the content on its way.
    void Settle() { driver.StepFrames(120); }
};

TEST(ScrollSnapView, PagesFollowTheActiveItems) {
    SnapFixture f;
    // Five items with three in view leave 5 - 3 + 1 = 3 starting positions.
    EXPECT_EQ(f.snap.Pages(), 3);
    EXPECT_NEAR(f.pager.items[0]->Width(), 300, 0.01f);
    f.pages.clear();
    // Leaves two active items, fewer than the three in view. The formula would give 2 - 3 + 1 = 0,
    // yet the count is expected to stay at one page, with page 0 reported.
    for (int index = 2; index < 5; ++index) {
        f.pager.items[static_cast<std::size_t>(index)]->Object().SetActive(false);
    }
    f.driver.StepFrames(3);
    EXPECT_EQ(f.snap.Pages(), 1);
    ASSERT_FALSE(f.pages.empty());
    EXPECT_EQ(f.pages.back(), 0);
}

TEST(ScrollSnapView, AFastSwipeJumpsTheVisibleCountAndASlowOrShortOneSnapsToTheNearest) {
    struct Case {
        int start;
        // A positive distance drags to the left, towards later pages, and a negative one to the
        // right.
        float distance;
        int steps;
        int page;
        bool fast;
    };
    // Length and speed both count: 120 in 8 steps is fast, 90 in 6 has the same 15 per step but is
    // too short, and 200 in 30 is long enough but too slow. A fast swipe from page 0 aims three
    // pages on and ends at the last page, 2; from page 1 backwards it ends at 0. The slow ones go
    // to the nearest page: 90 / 300 = 0.3 gives 0, and 200 / 300 = 0.67 gives 1.
    for (const Case& c : {Case{0, 120, 8, 2, true}, Case{1, -120, 8, 0, true}, Case{0, 90, 6, 0, false},
                          Case{0, 200, 30, 1, false}, Case{2, 120, 8, 2, true}}) {
        SnapFixture f;
        // With the offset at zero the content rests exactly on a page; the next test covers what
        // the default offset does.
        f.snap._lerpTargetOffset = {0, 0, 0};
        f.snap.ChangePage(c.start);
        f.Settle();
        // Drops the reports of the move to the start page, so the last entry can come from the
        // swipe alone.
        f.pages.clear();
        // Leftwards is towards the later pages.
        f.Drag({700, 960}, {700 - c.distance, 960}, c.steps);
        f.Settle();
        EXPECT_EQ(f.snap.FastSwipe(), c.fast) << c.distance << " in " << c.steps;
        if (c.start == c.page && c.fast) {
            continue;  // a fast swipe past the last page is refused where it is
        }
        EXPECT_EQ(f.snap.CurrentPage(), c.page) << c.distance << " in " << c.steps;
        ASSERT_FALSE(f.pages.empty());
        EXPECT_EQ(f.pages.back(), c.page);
        EXPECT_FALSE(f.snap.IsLerping());
    }
}

TEST(ScrollSnapView, TheLerpTargetShiftsByTheOffsetPerDragStartPage) {
    SnapFixture f;
    // Taken after the start frames, so later positions can be compared with page 0 without knowing
    // the content's absolute x.
    const float page0 = f.ContainerX();
    f.Drag({700, 960}, {580, 960}, 8);  // a fast swipe from page 0: towards page 2, offset × 1
    f.Settle();
    // Two pages of 300 move the content 600 to the left, and the default offset brings it back by
    // 150, so it rests at 450.
    EXPECT_NEAR(f.ContainerX(), page0 - 600 + 150, 0.01f);
}

TEST(ScrollSnapView, HalfWayReadsTheEvenPage) {
    SnapFixture f;
    const float page0 = f.ContainerX();
    struct Case {
        float offset;
        int page;
    };
    // The page is the scrolled distance divided by 300, rounded and kept within 0 to 2. The exact
    // halves go to the even neighbour: 150 gives 0.5 and reads 0, 450 gives 1.5 and reads 2. Just
    // below the half, 449 reads 1. Before the start, -50 reads 0, and 900 gives 3, which is held
    // at 2.
    for (const Case& c : {Case{150, 0}, Case{450, 2}, Case{449, 1}, Case{-50, 0}, Case{900, 2}}) {
        Engine::Vector3 position = f.pager.content.LocalPosition();
        // The content is placed directly, with no frame stepped before the read, so nothing can
        // snap it away from the half-way point.
        position.x = page0 - c.offset;
        f.pager.content.SetLocalPosition(position);
        EXPECT_EQ(f.snap.CurrentPage(), c.page) << c.offset;
    }
}

TEST(ScrollSnapView, PagesOutOfRangeAreRefusedAndTheButtonsFollowThePage) {
    SnapFixture f;
    auto& next = Engine::Testing::EventFixture::AddBox(f.canvasObject, "Next", {900, 200}, {100, 100})
                     .Object()
                     .AddComponent<Engine::Button>();
    auto& previous = Engine::Testing::EventFixture::AddBox(f.canvasObject, "Prev", {80, 200}, {100, 100})
                         .Object()
                         .AddComponent<Engine::Button>();
    // The buttons are handed over after the view has started, so their state is checked only after
    // a page change that is accepted.
    f.snap.NextButton = &next;
    f.snap.PrevButton = &previous;
    f.pages.clear();
    // Three pages make 2 the last valid index. Both calls lie just outside the range and must
    // neither report a page nor start a slide.
    f.snap.ChangePage(3);
    f.snap.ChangePage(-1);
    EXPECT_TRUE(f.pages.empty());
    EXPECT_FALSE(f.snap.IsLerping());

    // Asking for page 0 while on page 0 is in range, so it still brings the buttons up to date:
    // there is a later page but no earlier one.
    f.snap.ChangePage(0);
    EXPECT_TRUE(next.Interactable());
    EXPECT_FALSE(previous.Interactable());
    f.snap.ChangePage(2);
    f.Settle();
    EXPECT_FALSE(next.Interactable());
    EXPECT_TRUE(previous.Interactable());
    EXPECT_EQ(f.snap.CurrentPage(), 2);
}

TEST(ScrollSnapView, AnEmptyContainerReadsPageZero) {
    Engine::Testing::EventFixture f;
    Pager pager(f.canvasObject, 0);
    auto& snap = pager.view.Object().AddComponent<ScrollSnapView>();
    // The temporary Pager ends with this statement, but the component belongs to the scene object,
    // so the reference remains usable.
    auto& simple = Pager(f.canvasObject, 0).view.Object().AddComponent<SimpleScrollSnapView>();
    f.driver.StepFrames(3);
    EXPECT_EQ(snap.CurrentPage(), 0);
    EXPECT_EQ(simple.CurrentPage(), 0);
    // With no items there is no item width to divide by. A page change and a drag must both get
    // through this and leave the page at 0.
    snap.ChangePage(0);
    f.Drag({700, 960}, {500, 960}, 8);
    EXPECT_EQ(snap.CurrentPage(), 0);
}

TEST(SimpleScrollSnapView, OnePagePerItemAndSwipesOfOnePage) {
    Engine::Testing::EventFixture f;
    Pager pager(f.canvasObject, 4);
    // One item fills the 900-wide viewport, so four items make four pages with a step of 900.
    for (RectTransform* item : pager.items) {
        item->Object().AddComponent<Engine::LayoutElement>().SetMinWidth(900);
    }
    auto& snap = pager.view.Object().AddComponent<SimpleScrollSnapView>();
    std::vector<int> pages;
    const auto connection1 = snap.PageChangeEvent().Connect([&](int page) { pages.push_back(page); });
    f.driver.StepFrames(3);
    EXPECT_EQ(snap.Pages(), 4);
    // The same fast swipe as above moves one page here, though 120 is far less than half of 900.
    f.Drag({700, 960}, {580, 960}, 8);
    f.driver.StepFrames(120);
    EXPECT_EQ(snap.CurrentPage(), 1);
    // At 90 the swipe is too short to count as fast, and 90 / 900 is nearest to the page it began
    // on, so the view returns to page 1.
    f.Drag({700, 960}, {610, 960}, 6);
    f.driver.StepFrames(120);
    EXPECT_EQ(snap.CurrentPage(), 1);
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages.back(), 1);
}

class DotProbe : public PageItemView {};

TEST(PaginatorView, DotsAreMadeOnceAndShownByTheCount) {
    Engine::Testing::UiFixture f;
    auto& paginatorObject = f.canvasObject.CreateChild<RectTransform>("Paginator").Object();
    auto& dot = paginatorObject.CreateChild<RectTransform>("Dot").Object().AddComponent<PageItemView>();
    // The object is switched off while the component is added and filled in. The dots are made
    // when it becomes active, so the placeholder and the count must be in place by then.
    paginatorObject.SetActive(false);
    auto& paginator = paginatorObject.AddComponent<PaginatorView>();
    paginator._pagePlaceholder = &dot;
    paginator._pagesCount = 4;
    paginatorObject.SetActive(true);
    ASSERT_EQ(paginator.PageItemViews().size(), 4u);
    // The placeholder serves as a template for the four dots and is itself hidden.
    EXPECT_FALSE(dot.Object().ActiveSelf());

    std::vector<std::string> events;
    std::vector<Core::EventConnection> connections;
    for (std::size_t i = 0; i < 4; ++i) {
        // The index is captured by value, since the loop variable is gone when the events are
        // raised.
        auto& view = *paginator.PageItemViews()[i];
        connections.push_back(
            view.ActivateItemEvent().Connect([&events, i] { events.push_back("on" + std::to_string(i)); }));
        connections.push_back(
            view.DisableItemEvent().Connect([&events, i] { events.push_back("off" + std::to_string(i)); }));
    }
    paginator.SetPage(1);
    // A page change tells the dots in index order, and those that were already off hear it again.
    EXPECT_EQ(events, (std::vector<std::string>{"off0", "on1", "off2", "off3"}));

    const auto shown = [&] {
        std::vector<bool> active;
        for (const auto& view : paginator.PageItemViews()) {
            active.push_back(view->IsActive() && view->Object().ActiveSelf());
        }
        return active;
    };
    // Lowering the count hides the surplus dots but keeps them in the list.
    paginator.SetPagesCount(2);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false, false}));
    // Six is more than the four dots made at the start: the four are shown again and no new ones
    // are added.
    paginator.SetPagesCount(6);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(paginator.PageItemViews().size(), 4u);
}

TEST(TransformSnap, FollowsItsTargetWhileEnabledAndOnceFreedStops) {
    Engine::Testing::SceneFixture f;
    auto& target = f.scene.CreateObject("Target");
    auto& follower = f.scene.CreateObject("Follower");
    // While the follower is inactive, a step must leave it at the origin even though its target is
    // already set and has moved.
    follower.SetActive(false);
    auto& snap = follower.AddComponent<TransformSnap>();
    snap.SnapTo(target.Transform());
    target.Transform().SetPosition({3, 4, 0});
    f.driver.Step();
    EXPECT_EQ(follower.Transform().Position(), (Engine::Vector3{0, 0, 0}));

    // The target set earlier is remembered, so one step after activation is enough to catch up.
    follower.SetActive(true);
    f.driver.Step();
    EXPECT_EQ(follower.Transform().Position(), (Engine::Vector3{3, 4, 0}));
    target.Transform().SetPosition({5, 1, 0});
    f.driver.Step();
    EXPECT_EQ(follower.Transform().Position(), (Engine::Vector3{5, 1, 0}));

    // After this the follower keeps its last position, (5, 1), instead of returning to where it
    // began.
    snap.Free();
    target.Transform().SetPosition({9, 9, 0});
    f.driver.Step();
    EXPECT_EQ(follower.Transform().Position(), (Engine::Vector3{5, 1, 0}));
}

TEST(ScrollSnapView, ScreenshotOfAPagedViewWithItsDots) {
    Engine::Testing::RenderFixture f(1080, 1920);
    f.AddCamera(Engine::Color(0.05f, 0.06f, 0.14f, 1));
    const Engine::Color colours[] = {{0.85f, 0.25f, 0.35f},
                                     {0.95f, 0.6f, 0.15f},
                                     {0.2f, 0.65f, 0.4f},
                                     {0.2f, 0.45f, 0.85f},
                                     {0.55f, 0.3f, 0.8f}};
    RectTransform& title = Child(f.canvasObject, "TMP_Title");
    title.SetAnchors({0, 1}, {1, 1});
    title.SetPivot({0.5f, 1});
    title.SetAnchoredPosition({0, -260});
    title.SetSizeDelta({0, 120});
    auto& titleText = title.Object().AddComponent<Engine::Label>();
    titleText.SetText("<b>Choose a room</b>");
    titleText.SetFontSize(72);
    titleText.SetAlignment(Engine::TextAlignment::Center);
    titleText.SetColor(Engine::Color::White());

    Pager pager(f.canvasObject, 5);
    pager.view.SetAnchors({0, 0}, {0, 0});
    pager.view.SetPivot({0, 0});
    pager.view.SetAnchoredPosition({90, 560});
    pager.view.SetSizeDelta({900, 900});
    pager.view.Object().GetComponent<Engine::Image>()->SetColor(Engine::Color(0, 0, 0, 0));
    // Clips the cards that lie outside the viewport, so the picture shows the current page and not
    // the whole row.
    pager.view.Object().AddComponent<Engine::RectMask2D>();
    pager.content.Object().GetComponent<Engine::HorizontalLayoutGroup>()->SetPadding({0, 0, 40, 40});
    // The colour table has one entry for each of the five cards, so a larger item count needs more
    // colours. The number of players falls from 75 to 35; the index is unsigned, and 75 - 10 * i
    // would wrap around from the ninth card on.
    for (std::size_t i = 0; i < pager.items.size(); ++i) {
        auto& card = *pager.items[i]->Object().GetComponent<Engine::Image>();
        card.SetSprite(Engine::DrawnSprites::Find("UI/Panel"));
        card.SetType(Engine::ImageType::Sliced);
        card.SetColor(colours[i]);
        RectTransform& name = Child(pager.items[i]->Object(), "TMP_Name");
        name.SetAnchors({0, 0}, {1, 1});
        name.SetSizeDelta({0, 0});
        auto& label = name.Object().AddComponent<Engine::Label>();
        label.SetText("<b>Room " + std::to_string(i + 1) + "</b>\n" + std::to_string(75 - 10 * i) +
                      " players");
        label.SetFontSize(80);
        label.SetAlignment(Engine::TextAlignment::Center);
        label.SetColor(Engine::Color::White());
    }
    auto& snap = pager.view.Object().AddComponent<ScrollSnapView>();

    RectTransform& dots = Child(f.canvasObject, "Paginator");
    dots.SetAnchors({0.5f, 0}, {0.5f, 0});
    dots.SetAnchoredPosition({0, 440});
    dots.SetSizeDelta({400, 60});
    auto& row = dots.Object().AddComponent<Engine::HorizontalLayoutGroup>();
    row.SetSpacing(30);
    row.SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    RectTransform& dot = Child(dots.Object(), "Dot");
    dot.SetSizeDelta({40, 40});
    auto& dotImage = dot.Object().AddComponent<Engine::Image>();
    dotImage.SetSprite(Engine::DrawnSprites::Find("UI/Circle"));
    auto& dotView = dot.Object().AddComponent<PageItemView>();
    // Switched off until the placeholder and count are set, as in the dots test, because
    // activation makes the dots.
    dots.Object().SetActive(false);
    auto& paginator = dots.Object().AddComponent<PaginatorView>();
    paginator._pagePlaceholder = &dotView;
    paginator._pagesCount = 5;
    dots.Object().SetActive(true);
    std::vector<Core::EventConnection> connections;
    // The handlers can be attached once activation has made the dots, and must be there before the
    // page change below, or the dots would keep their plain colour.
    for (const auto& view : paginator.PageItemViews()) {
        auto* image = view->Object().GetComponent<Engine::Image>();
        connections.push_back(
            view->ActivateItemEvent().Connect([image] { image->SetColor(Engine::Color(1, 0.85f, 0.2f)); }));
        connections.push_back(
            view->DisableItemEvent().Connect([image] { image->SetColor(Engine::Color(1, 1, 1, 0.35f)); }));
    }
    // Joins the two views: the scroll view reports a page and the paginator lights the matching
    // dot.
    const auto connection2 =
        snap.PageChangeEvent().Connect([&paginator](int page) { paginator.SetPage(page); });
    f.driver.StepFrames(3);
    snap.ChangePage(2);
    // Lets the slide finish before drawing, so the picture is the same on each run.
    f.driver.StepFrames(120);
    f.Draw();
    ASSERT_TRUE(Engine::Testing::WriteAuditedScreenshot(
        f.world, *f.target, Engine::Testing::ScreenshotFolder("framework") / "ScrollSnapPaged.png"));
    EXPECT_EQ(snap.CurrentPage(), 2);
}

}  // namespace
}  // namespace Tovak::Framework
