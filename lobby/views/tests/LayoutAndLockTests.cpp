/*
 * Checks layout components and the lock overlay on the shared canvas: a sizer that follows a
 * content's minimum height, an icon column whose height limit depends on the screen's shape, and
 * an overlay that names what unlocks an item. The tests wire the fields by hand, step the clock so
 * that layout runs, then read heights, active flags and texts. The device aspect ratio is static
 * state, so it is reset around each layout test and again for each screen size. Loops that build
 * the same objects anew destroy the last set and step before the next round.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/testing/AppLogCapture.h"
#include "framework/contracts/testing/FakeLoadingScreens.h"
#include "framework/layout/DeviceAspectRatio.h"
#include "lobby/contracts/views/DependentLayoutItem.h"
#include "lobby/contracts/views/DependentSizer.h"
#include "lobby/views/kit/LobbyKit.h"
#include "lobby/views/layout/IconsContainer.h"
#include "lobby/views/tests/HudViewsFixture.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/layout/LayoutElement.h"
#include "platform/engine/ui/layout/LayoutRebuilder.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/RectMask2D.h"
#include "platform/engine/ui/widgets/ScrollRect.h"
#include "protocol/common/UnlockableContentItem.pb.h"
#include "room/contracts/views/LockedContentView.h"

namespace Tovak::Application::Views::Testing {
namespace {

namespace Kit = Framework::ViewKit;

class LayoutTest : public ::testing::Test, public HudViewsFixture {
protected:
    // Reset on both sides: here to drop what an earlier test left, and in the destructor so that
    // nothing passes on to the next.
    LayoutTest() { Framework::DeviceAspectRatio::ResetForTests(); }
    ~LayoutTest() override { Framework::DeviceAspectRatio::ResetForTests(); }

    // A sizer that follows a content of the given minimum height, capped at 300.
    DependentSizer& Sizer(float contentHeight) {
        // The rectangle is only 50 high, so a sizer that copied it, and not the layout minimum,
        // would miss the expected heights.
        Engine::RectTransform& content = Kit::PlaceFromTop(canvas, "Content", {-300, 100}, {200, 50});
        content.Object().AddComponent<Engine::LayoutElement>().SetMinHeight(contentHeight);
        Engine::RectTransform& own = Kit::PlaceFromTop(canvas, "Sizer", {300, 100}, {200, 50});
        auto& sizer = own.Object().AddComponent<DependentSizer>();
        // Both fields are filled before the caller's first step, so the first layout already sees
        // the cap and the content.
        sizer._maxHeight = 300;
        sizer._transformToDepend = &content;
        return sizer;
    }
    float Height(const Engine::Component& component) const {
        return component.Object().TransformAs<Engine::RectTransform>().Rect().height;
    }
};

TEST_F(LayoutTest, TheSizerTakesTheContentsMinimumHeightUpToItsMaximum) {
    // Heights below, at and above the cap of 300; only the 480 is cut.
    for (const auto& [content, expected] : {std::pair{120.0f, 120.0f}, {300.0f, 300.0f}, {480.0f, 300.0f}}) {
        DependentSizer& sizer = Sizer(content);
        f.driver.Step();
        EXPECT_FLOAT_EQ(Height(sizer), expected) << content;
        sizer.Object().Destroy();
        // Still reachable through the sizer, because Destroy takes effect only as the frame ends,
        // in the step below.
        sizer._transformToDepend->Object().Destroy();
        f.driver.Step();
    }
}

TEST_F(LayoutTest, AFittedItemAsksItsSizerToMeasureAgain) {
    Engine::RectTransform& content = Kit::PlaceFromTop(canvas, "Rows", {-300, 100}, {200, 50});
    auto& element = content.Object().AddComponent<Engine::LayoutElement>();
    element.SetMinHeight(100);
    element.SetPreferredHeight(100);
    content.Object().AddComponent<DependentLayoutItem>().SetVerticalFit(
        Engine::ContentSizeFitter::FitMode::MinSize);
    Engine::RectTransform& own = Kit::PlaceFromTop(canvas, "Sizer", {300, 100}, {200, 50});
    auto& sizer = own.Object().AddComponent<DependentSizer>();
    sizer._maxHeight = 1000;
    sizer._transformToDepend = &content;
    // The sizer was added to an active object before it had a content to follow. Switching it off
    // and on gives it an enable with the field set, and the next check needs the item to know the
    // sizer's rectangle as its listener.
    sizer.SetEnabled(false);
    sizer.SetEnabled(true);
    EXPECT_EQ(content.Object().GetComponent<DependentLayoutItem>()->layoutListener.Get(), &own);
    f.driver.Step();
    EXPECT_FLOAT_EQ(Height(sizer), 100);
    // Only the minimum rises; the preferred height stays at 100. The item fits by MinSize, so 240
    // can reach the sizer only through the minimum. Two steps are allowed for the change to pass
    // from the item to the sizer.
    element.SetMinHeight(240);
    f.driver.Step();
    f.driver.Step();
    EXPECT_FLOAT_EQ(Height(sizer), 240);
}

// The icon column over a scroll view, with markers above and below.
struct IconsColumn {
    // All four are borrowed from the scene and must not be used once their objects are destroyed
    // and a step has run.
    IconsContainer* container = nullptr;
    Engine::RectTransform* content = nullptr;
    Engine::SceneObject* above = nullptr;
    Engine::SceneObject* below = nullptr;
};

// Leaves Init to the caller, who decides whether there is a loading service. The markers are
// children of the canvas and not of the column, so they have to be destroyed separately.
IconsColumn BuildColumn(Engine::SceneObject& canvas, int icons) {
    IconsColumn column;
    Engine::RectTransform& rect = Kit::PlaceFromTop(canvas, "Icons", {430, 300}, {160, 100});
    // Kept inactive while it is put together, so that no component is enabled before its fields
    // are set; the last step activates it.
    rect.Object().SetActive(false);
    Kit::AddImage(rect, "UI/Panel", Kit::Palette::Panel);
    rect.Object().AddComponent<Engine::RectMask2D>();
    Engine::RectTransform& content =
        Kit::PlaceFromTop(rect.Object(), "Content", {0, 0}, {160, 150.0f * icons});
    // Each icon takes 150, so two make a content of 300 and five one of 750. The container
    // measures this minimum.
    content.Object().AddComponent<Engine::LayoutElement>().SetMinHeight(150.0f * icons);
    for (int icon = 0; icon < icons; ++icon) {
        Engine::RectTransform& disc = Kit::PlaceFromTop(content.Object(), "Icon" + std::to_string(icon),
                                                        {0, 150.0f * icon + 10}, {130, 130});
        Kit::AddImage(disc, "UI/Circle", Kit::Palette::Blue, Engine::ImageType::Simple);
    }
    auto& scroll = rect.Object().AddComponent<Engine::ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    scroll.SetMovementType(Engine::ScrollRect::MovementType::Clamped);
    Engine::RectTransform& above = Kit::PlaceFromTop(canvas, "Above", {430, 250}, {60, 40});
    Kit::AddImage(above, "UI/Pill", Kit::Palette::Gold);
    // The column starts at 300, so at a height of 450 it ends at 750, which leaves 20 above this
    // marker.
    Engine::RectTransform& below = Kit::PlaceFromTop(canvas, "Below", {430, 770}, {60, 40});
    Kit::AddImage(below, "UI/Pill", Kit::Palette::Gold);
    column.above = &above.Object();
    column.below = &below.Object();
    auto& container = rect.Object().AddComponent<IconsContainer>();
    container._transformToDepend = &content;
    // Three and four times the 150 of one icon.
    container._threeIconsMaxHeight = 450;
    container._fourIconsMaxHeight = 600;
    container._upperObjects = {column.above};
    container._bottomObjects = {column.below};
    column.container = &container;
    column.content = &content;
    rect.Object().SetActive(true);
    return column;
}

TEST_F(LayoutTest, TheIconColumnIsThreeIconsHighOnFourByThreeAndSixteenByNineAndFourOtherwise) {
    struct Case {
        int width;
        int height;
        float maxHeight;
    };
    // In portrait, 1536 x 2048 is 3:4 and 1080 x 1920 is 9:16, the two shapes with the lower
    // limit. The last case is 16:9 held sideways and gets 600, so the match depends on orientation
    // too.
    for (const Case& c : {Case{1536, 2048, 450}, Case{1080, 1920, 450}, Case{1200, 1920, 600},
                          Case{1080, 2160, 600}, Case{1080, 2280, 600}, Case{1920, 1080, 600}}) {
        // Clears the ratio of the previous case. It comes before the container is built and
        // initialised, so the limit is chosen for the new size.
        Framework::DeviceAspectRatio::ResetForTests();
        f.world.SetScreenSize(c.width, c.height);
        IconsColumn column = BuildColumn(canvas, 2);
        // The loading service may be null; the height limit does not depend on it.
        column.container->Init(nullptr);
        f.driver.Step();
        EXPECT_FLOAT_EQ(column.container->_maxHeight, c.maxHeight) << c.width << "x" << c.height;
        column.container->Object().Destroy();
        column.above->Destroy();
        column.below->Destroy();
        f.driver.Step();
    }
}

TEST_F(LayoutTest, TooManyIconsScrollWithMarkersAndTheShowcaseRunsAfterEachLoadingScreenWhenActive) {
    LobbyKit::Fill(canvas, "IMG_Backdrop", Kit::Palette::Background);
    auto loading = std::make_shared<Framework::FakeLoadingScreenService>();
    // Two icons need 300, under the limit of 450, so the column follows its content and has
    // nothing to scroll.
    IconsColumn two = BuildColumn(canvas, 2);
    two.container->Init(loading);
    f.driver.Step();
    f.driver.Step();
    EXPECT_FLOAT_EQ(Height(*two.container), 300) << "as tall as its icons";
    EXPECT_FALSE(two.container->IsScrolling());
    two.container->Object().Destroy();
    two.above->Destroy();
    two.below->Destroy();
    f.driver.Step();

    // Five icons need 750, so the column stops at 450 and the rest is reached by scrolling.
    IconsColumn five = BuildColumn(canvas, 5);
    five.container->Init(loading);
    f.driver.Step();
    f.driver.Step();
    EXPECT_FLOAT_EQ(Height(*five.container), 450) << "capped at three icons on 16:9";
    EXPECT_TRUE(five.container->IsScrolling());
    const float contentHeight = 750;
    // The second number is the normalised position, 1 at the top and 0 at the bottom.
    five.container->ScrollValueChanged({0, 1});
    EXPECT_FALSE(five.above->ActiveSelf()) << "at the top, nothing above";
    EXPECT_TRUE(five.below->ActiveSelf());
    // 10 / 750 takes the position to about 0.987, just off the top, which is already enough to
    // bring up the upper marker.
    five.container->ScrollValueChanged({0, 1 - 10 / contentHeight});
    EXPECT_TRUE(five.above->ActiveSelf()) << "10 units down";
    five.container->ScrollValueChanged({0, 0});
    EXPECT_FALSE(five.below->ActiveSelf()) << "at the bottom, nothing below";

    // Hiding the loading screen starts the showcase, and the jump to the bottom happens within
    // this call, before any step.
    loading->SetLoadingScreenActive(false);
    Engine::ScrollRect& scroll = *five.container->Object().GetComponent<Engine::ScrollRect>();
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0) << "jumps to the bottom";
    // The column still rests at the bottom after 0.45 s. The 2 s that follow cover the rest of the
    // wait and the whole scroll.
    Pass(0.45);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0);
    Pass(2);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1, 1e-4) << "then to the top over 1.5 s";
    Shoot("layout-icons-column");

    five.container->Object().SetActive(false);
    // Halfway is neither end of the showcase, so one that ran by mistake would show as a jump to
    // 0.
    scroll.SetVerticalNormalizedPosition(0.5f);
    loading->SetLoadingScreenActive(false);
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0.5f) << "no showcase while inactive";
}

class LockedContentTest : public ::testing::Test, public HudViewsFixture {
protected:
    // Builds a cell with an icon and stretches the overlay over it. The view sits on the overlay,
    // so unlocking hides only the lock and leaves the cell and its icon visible.
    LockedContentView& Add(const char* name, Engine::Vector2 at) {
        Engine::RectTransform& cell = Kit::PlaceFromTop(canvas, std::string(name) + "Cell", at, {300, 300});
        Kit::AddImage(cell, "UI/Panel", Kit::Palette::Cell);
        Kit::AddImage(Kit::Centred(cell.Object(), "Icon", {150, 150}), "Icons/Heart", Kit::Palette::Pink,
                      Engine::ImageType::Simple);
        Engine::RectTransform& overlay = LobbyKit::Stretch(cell.Object(), "Lock");
        Engine::Image& dim = Kit::AddImage(overlay, "UI/Panel", Engine::Color(0.1f, 0.05f, 0.2f, 0.75f));
        Engine::Label& text =
            Kit::AddLabel(Kit::PlaceFromTop(overlay.Object(), "TMP_Level", {0, 220}, {290, 60}), "", 30,
                          Kit::Palette::Gold);
        // Keeps a long text such as BRONZE LEAGUE on one line.
        text.SetWordWrapping(false);
        auto& button = overlay.Object().AddComponent<Engine::Button>();
        button.SetTargetGraphic(&dim);
        auto& view = overlay.Object().AddComponent<LockedContentView>();
        view._overlayImage = &dim;
        view._levelText = &text;
        view._button = &button;
        return view;
    }
    // Level 0 and league_none each mean that the item has no condition of that kind.
    static Api::UnlockableContentItem Item(int level, Api::LeaderboardLeagueType league, bool locked = true) {
        Api::UnlockableContentItem item;
        item.set_item(static_cast<Api::ItemId>(105));
        item.set_is_locked(locked);
        item.set_level(level);
        item.set_league(league);
        return item;
    }
};

TEST_F(LockedContentTest, TheLockNamesTheLevelFirstThenTheLeagueAboveElseWarns) {
    LobbyKit::Fill(canvas, "IMG_Backdrop", Kit::Palette::Background);
    LockedContentView& level = Add("Level", {-330, 300});
    LockedContentView& league = Add("League", {0, 300});
    LockedContentView& text = Add("Text", {330, 300});
    LockedContentView& open = Add("Open", {-330, 660});
    Api::UnlockableContentItem both = Item(12, Api::league_gold);
    level.SetLocked(&both);
    EXPECT_EQ(level._levelText->Text(), "LVL 12") << "the level wins over the league";
    // Level 0 makes the view turn to the league, and tin gives the next one up.
    Api::UnlockableContentItem tin = Item(0, Api::league_tin);
    league.SetLocked(&tin);
    EXPECT_EQ(league._levelText->Text(), "BRONZE LEAGUE") << "the league above the item's";
    // Has no check of its own; the result appears only in the shot.
    text.SetLocked(std::string("VIP ONLY"));
    // The level is still 12, but the locked flag decides first, so the overlay goes.
    Api::UnlockableContentItem unlocked = Item(12, Api::league_none, false);
    open.SetLocked(&unlocked);
    EXPECT_FALSE(open.Object().ActiveSelf());
    EXPECT_TRUE(level.Object().ActiveSelf());
    f.driver.Step();
    Shoot("lock-overlays");

    // Uses the view that just read BRONZE LEAGUE, so an old text left in place would be noticed.
    Api::UnlockableContentItem baller = Item(0, Api::league_baller);
    league.SetLocked(&baller);
    EXPECT_EQ(league._levelText->Text(), "") << "no league above the last";
    // Created before the call that logs, so that the line is caught.
    Application::Testing::AppLogCapture log;
    Api::UnlockableContentItem empty = Item(0, Api::league_none);
    level.SetLocked(&empty);
    EXPECT_TRUE(log.HasLineContaining("is locked, but conditions are wrong or empty."));
    EXPECT_TRUE(level.Object().ActiveSelf()) << "the overlay is left as it was";
    // Null means that nothing is locked and hides the overlay, unlike the item without conditions
    // above, which leaves it alone.
    level.SetLocked(nullptr);
    EXPECT_FALSE(level.Object().ActiveSelf());
}

TEST_F(LockedContentTest, ATapReportsWhereTheItemIsAndItsUnlockLevel) {
    LockedContentView& view = Add("Gift", {0, 300});
    f.driver.Step();
    std::vector<int> levels;
    // The first press finds no handler and the second a handler but no item. Neither may report
    // anything, and the first must not call the unset callback.
    view._button->Press();
    view.ContentLockedClick = [&levels](Engine::Vector3, int level) { levels.push_back(level); };
    view._button->Press();
    EXPECT_TRUE(levels.empty()) << "no item given yet";
    Api::UnlockableContentItem item = Item(15, Api::league_none);
    view.SetLocked(&item);
    view._button->Press();
    // A single entry also shows that the two early presses were dropped and not held back until
    // the item came.
    EXPECT_EQ(levels, std::vector<int>{15});
}

}  // namespace
}  // namespace Tovak::Application::Views::Testing
