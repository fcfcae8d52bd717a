// The HUD's collections button and its timer text, headless.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "collections/contracts/testing/FakeEggsViewModel.h"
#include "collections/views/CollectionsIconTemplates.h"
#include "collections/views/CollectionsIconView.h"
#include "collections/views/tests/CollectionsViewsFixture.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/events/EventSystem.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/api/Egg.pb.h"
#include "protocol/api/EggFeatureConfig.pb.h"

namespace Tovak::Application::Views::Testing {
namespace {

using ::testing::ElementsAre;
namespace Kit = Framework::ViewKit;

class CollectionsIconViewTest : public ::testing::Test, public CollectionsViewsFixture {
protected:
    CollectionsIconViewTest() {
        container.Bind<IEggsViewModel>().FromInstance(std::static_pointer_cast<IEggsViewModel>(eggs));
    }
    std::shared_ptr<FakeEggsViewModel> eggs = std::make_shared<FakeEggsViewModel>();
};

// A rectangle's box in world space.
Engine::Rect Box(const Engine::SceneObject& object) {
    const auto corners = object.GetComponent<Engine::RectTransform>()->WorldCorners();
    return Engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

bool Inside(const Engine::Rect& inner, const Engine::Rect& outer) {
    return inner.XMin() >= outer.XMin() && inner.XMax() <= outer.XMax() && inner.YMin() >= outer.YMin() &&
           inner.YMax() <= outer.YMax();
}

// One second is added, hours are whole and at least two digits.
TEST(CollectionsIconTimeLeftTest, TheTimerAddsASecondAndCountsWholeHours) {
    using Core::TimeSpan;
    EXPECT_EQ(CollectionsIconView::GetTimeLeft(TimeSpan::FromSeconds(3600 + 5 * 60 + 3)), "01:05:04");
    EXPECT_EQ(CollectionsIconView::GetTimeLeft(TimeSpan::FromSeconds(100 * 3600)), "100:00:01");
    EXPECT_EQ(CollectionsIconView::GetTimeLeft(TimeSpan::FromSeconds(59)), "00:01:00");
    EXPECT_EQ(CollectionsIconView::GetTimeLeft(TimeSpan::FromSeconds(2 * 3600 + 30)), "02:00:31");
}

// Not yet enabled, the icon shows when the service reports its set-up; a press opens the album; a ready egg
// sets the timer's state to 0.
TEST_F(CollectionsIconViewTest, TheIconShowsOnceTheCollectionsAreEnabledAndOpensTheAlbum) {
    auto& view = Instantiate<CollectionsIconView>(CollectionsIconTemplates::BuildIcon());
    f.driver.Step();
    EXPECT_EQ(view._iconAnimator->GetInteger("state"), 0);
    EXPECT_FALSE(view._iconAnimator->Object().ActiveSelf());
    collections->onInitComplete.Raise();
    EXPECT_EQ(view._iconAnimator->GetInteger("state"), 1);
    EXPECT_TRUE(view._iconAnimator->Object().ActiveSelf());
    view._openButton->Press();
    EXPECT_THAT(popUps->record->shown, ElementsAre("Collections"));
    EXPECT_FALSE(view._notificationObject->ActiveSelf());
    view._timerAnimator->SetInteger("state", 1);
    eggs->onEggReadyToOpen.Raise();
    EXPECT_EQ(view._timerAnimator->GetInteger("state"), 0);
}

// The egg in progress is counted down each second; eggs waiting with none incubating show their number and
// "INCUBATE!"; no eggs, neither; an unreadable end time shows no timer; an egg past its end (ready, another
// waiting) hides the timer's pill instead of showing it empty.
TEST_F(CollectionsIconViewTest, TheTimerCountsTheEggInProgressDownAndWaitingEggsAskToIncubate) {
    struct Case {
        const char* name;
        std::vector<std::string> endTimes;
        bool inProgress;
        bool timer, badge;
        std::string label, count;
        bool ready = false;
        int area = 1;
    };
    // Stand for the end two hours and 30.5 s after the refresh (the text keeps milliseconds only), and for an
    // end a minute before it.
    const std::string inTwoHours = "in two hours";
    const std::string aMinuteAgo = "a minute ago";
    for (const Case& c : {Case{"incubating", {"", inTwoHours}, true, true, false, "02:00:31", ""},
                          Case{"waiting", {"", ""}, false, false, true, "INCUBATE!", "2"},
                          Case{"none", {}, false, false, false, "", "", false, 0},
                          Case{"unreadable", {"soon"}, true, false, false, "", ""},
                          Case{"ready", {aMinuteAgo, ""}, true, false, false, "", "", true, 0}}) {
        SCOPED_TRACE(c.name);
        eggs->eggs = nullptr;
        auto& view = Instantiate<CollectionsIconView>(CollectionsIconTemplates::BuildIcon());
        view._timerLabel->SetText("");
        view._notificationsCounter->SetText("");
        f.driver.Step();
        const Core::DateTime now = f.driver.Clock().UtcNow();
        eggs->eggs = std::make_shared<IEggsViewModel::EggList>();
        for (const std::string& end : c.endTimes) {
            auto egg = std::make_shared<Api::Egg>();
            egg->set_incubation_end_time(
                end == inTwoHours   ? (now + Core::TimeSpan::FromSeconds(2 * 3600 + 30.5)).ToIsoString()
                : end == aMinuteAgo ? (now - Core::TimeSpan::FromSeconds(60)).ToIsoString()
                                    : end);
            eggs->eggs->push_back(egg);
        }
        eggs->hasAnyEggInProgress = c.inProgress;
        eggs->hasEggToOpen = c.ready;
        view._timerAnimator->SetInteger("state", 1);
        eggs->onEggsUpdated.Raise();
        EXPECT_EQ(view._timerAnimator->GetInteger("state"), c.area);
        EXPECT_EQ(view._timerIconObject->ActiveSelf(), c.timer);
        EXPECT_EQ(view._notificationObject->ActiveSelf(), c.badge);
        EXPECT_EQ(view._timerLabel->Text(), c.label);
        EXPECT_EQ(view._notificationsCounter->Text(), c.count);
        if (c.timer) {
            f.driver.RunFor(Core::TimeSpan::FromSeconds(1));
            EXPECT_EQ(view._timerLabel->Text(), "02:00:30");
        }
        view.Object().Destroy();
        f.driver.Step();
    }
}

// Over a bar's own COLLECTIONS button the view is a clear tap area, hidden until the collections are
// enabled; a tap then opens the album.
TEST_F(CollectionsIconViewTest, TheBarIconOpensTheAlbumOverTheBarsButtonOnceEnabled) {
    Backdrop();
    auto& pill = Kit::PlaceFromTop(canvas, "BTN_Collections", {0, 150}, {250, 72});
    Kit::AddImage(pill, "UI/Pill", Kit::Palette::Teal, Engine::ImageType::Simple);
    // The bar's caption leaves the badge's place at its right end.
    auto& caption = Kit::Inset(pill.Object(), "TMP_Caption", 16);
    caption.SetOffsetMax({-44, 0});
    Kit::AddLabel(caption, "COLLECTIONS", 24, Engine::Color::White()).SetWordWrapping(false);
    const auto source = CollectionsIconTemplates::BuildBarIcon();
    Start();
    auto& view =
        *container.InstantiateComponent<CollectionsIconView>(*source, Engine::HandleOf(pill.Object()).get());
    f.driver.Step();
    EXPECT_FALSE(view._openButton->Object().ActiveSelf());
    collections->onInitComplete.Raise();
    ASSERT_TRUE(view._openButton->Object().ActiveSelf());
    view._openButton->Press();
    EXPECT_THAT(popUps->record->shown, ElementsAre("Collections"));
    // With eggs waiting, their count stands inside the button: clear of the events' icons beside it and of
    // the strip's edge above it.
    eggs->eggs = std::make_shared<IEggsViewModel::EggList>(1, std::make_shared<Api::Egg>());
    eggs->onEggsUpdated.Raise();
    ASSERT_TRUE(view._notificationObject->ActiveSelf());
    Wait(0.5);
    EXPECT_TRUE(Inside(Box(*view._notificationObject), Box(pill.Object())));
    // "INCUBATE!" hangs as a tab under the button, clear of its caption and its badge, and ends inside the
    // bar's 250 units; the count and the caption's text keep apart; each text fits its pill.
    ASSERT_EQ(view._timerLabel->Text(), "INCUBATE!");
    const Engine::Rect button = Box(pill.Object());
    const float unit = button.width / 250;
    const Engine::Rect tab = Box(view._timerAnimator->Object());
    EXPECT_LE(tab.YMax(), button.YMin() + 0.5f);
    EXPECT_GE(tab.YMin(), button.YMax() - 250 * unit - 0.5f);
    EXPECT_FALSE(tab.Overlaps(Box(caption.Object())));
    EXPECT_FALSE(tab.Overlaps(Box(*view._notificationObject)));
    EXPECT_LE(view._timerLabel->PreferredWidth(), view._timerLabel->GetRectTransform()->Rect().width);
    const auto& captionText = *caption.Object().GetComponent<Engine::Label>();
    const float textRight = Box(caption.Object()).Center().x + captionText.PreferredWidth() * unit / 2;
    EXPECT_LT(textRight, Box(*view._notificationObject).XMin());
    Shoot("hud-bar-icon");
    // Counting down, the ring and the time share the tab without meeting.
    view._timerIconObject->SetActive(true);
    view._timerLabel->SetText("100:00:01");
    Wait(0.5);
    ASSERT_EQ(view._timerLabel->Text(), "100:00:01");
    const Engine::Rect time = Box(view._timerLabel->Object());
    const float timeLeft = time.Center().x - view._timerLabel->PreferredWidth() * unit / 2;
    EXPECT_LT(Box(*view._timerIconObject).XMax(), timeLeft);
    EXPECT_LE(view._timerLabel->PreferredWidth(), view._timerLabel->GetRectTransform()->Rect().width);
    Shoot("hud-bar-icon-countdown");
}

// Over the lobby's bottom bar the view's parts leave the tap to the bar's own button under them, which opens
// the album; the icon opens nothing itself and shows once the collections are enabled.
TEST_F(CollectionsIconViewTest, TheBottomBarIconLeavesTheTapToTheBarsOwnButton) {
    f.scene.CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
    Backdrop();
    auto& foot = Kit::Place(canvas, "GRP_Bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 220});
    Kit::AddImage(foot, "UI/Panel", Kit::Palette::Purple);
    auto& rect = Kit::Place(foot.Object(), "BTN_Collections", {0, 0}, {0, 1}, {0, 0}, {20, 0}, {250, 0});
    Engine::Image& hit = rect.Object().AddComponent<Engine::Image>();
    hit.SetColor(Engine::Color::Clear());
    Kit::AddImage(Kit::PlaceFromTop(rect.Object(), "IMG_Icon", {0, 18}, {110, 110}), "UI/Circle",
                  Kit::Palette::Teal, Engine::ImageType::Simple)
        .SetRaycastTarget(false);
    Kit::AddLabel(Kit::PlaceFromTop(rect.Object(), "TMP_Caption", {0, 140}, {250, 50}), "COLLECTIONS", 32,
                  Engine::Color::White());
    auto& barButton = rect.Object().AddComponent<Engine::Button>();
    barButton.SetTargetGraphic(&hit);
    int barTaps = 0;
    auto tapped = barButton.OnClickAsObservable().Subscribe([&barTaps](Rx::Unit) { ++barTaps; });
    const auto source = CollectionsIconTemplates::BuildBottomBarIcon();
    Start();
    auto& view =
        *container.InstantiateComponent<CollectionsIconView>(*source, Engine::HandleOf(rect.Object()).get());
    f.driver.Step();
    EXPECT_FALSE(view._openButton);
    EXPECT_FALSE(view._iconAnimator->Object().ActiveSelf());
    collections->onInitComplete.Raise();
    EXPECT_TRUE(view._iconAnimator->Object().ActiveSelf());

    const Engine::Vector2 at = Engine::RectTransformUtility::WorldToScreenPoint(nullptr, rect.WorldCenter());
    f.world.Input().PressPointer(at);
    f.driver.Step();
    f.world.Input().ReleasePointer(at);
    f.driver.Step();
    EXPECT_EQ(barTaps, 1);
    EXPECT_TRUE(popUps->record->shown.empty());
    // With an egg waiting its timer stands on the button, inside the screen.
    view._timerAnimator->SetInteger("state", 1);
    view._timerLabel->SetText("01:05:04");
    Wait(0.5);
    Shoot("bottom-bar-icon");
    // With eggs waiting and none incubating, their count stands inside the bar, under its top edge, and
    // "INCUBATE!" is centred in its pill.
    eggs->eggs = std::make_shared<IEggsViewModel::EggList>(1, std::make_shared<Api::Egg>());
    eggs->onEggsUpdated.Raise();
    ASSERT_TRUE(view._notificationObject->ActiveSelf());
    ASSERT_EQ(view._timerLabel->Text(), "INCUBATE!");
    Wait(0.5);
    EXPECT_TRUE(Inside(Box(*view._notificationObject), Box(rect.Object())));
    const Engine::Rect pill = Box(view._timerAnimator->Object());
    const Engine::Rect text = Box(view._timerLabel->Object());
    EXPECT_NEAR(text.XMin() - pill.XMin(), pill.XMax() - text.XMax(), 0.5f);
    Shoot("bottom-bar-icon-incubate");
    // The egg started past its end, another waiting: the egg is ready to open and the pill goes.
    auto ready = std::make_shared<Api::Egg>();
    ready->set_incubation_end_time(
        (f.driver.Clock().UtcNow() - Core::TimeSpan::FromSeconds(30)).ToIsoString());
    eggs->eggs = std::make_shared<IEggsViewModel::EggList>(
        IEggsViewModel::EggList{ready, std::make_shared<Api::Egg>()});
    eggs->hasAnyEggInProgress = true;
    eggs->hasEggToOpen = true;
    eggs->onEggsUpdated.Raise();
    Wait(0.5);
    EXPECT_EQ(view._timerAnimator->GetInteger("state"), 0);
    EXPECT_EQ(view._timerAnimator->Object().Transform().LocalScale().x, 0);
    Shoot("bottom-bar-icon-egg-ready");
    tapped.Dispose();
}

TEST_F(CollectionsIconViewTest, TheIconScreenshot) {
    collections->isFeatureEnabled = true;
    Backdrop();
    Instantiate<CollectionsIconView>(CollectionsIconTemplates::BuildIcon());
    Wait(0.5);
    Shoot("hud-icon");
}

}  // namespace
}  // namespace Tovak::Application::Views::Testing
