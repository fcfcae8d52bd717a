/*
 * Tests the follow toggle for the live host: when it shows, what a flip sends and how long it then
 * stays busy. Open builds the view over three fakes; the tests then raise the fakes' events by
 * hand or flip the toggle. The view also sets the toggle itself, which must send nothing, so the
 * tests look at the list of calls as well as at the toggle's value.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "framework/contracts/FeaturesUnlockSteps.h"
#include "framework/logging/testing/LogCapture.h"
#include "onboarding/contracts/testing/FakeFeaturesUnlockService.h"
#include "onboarding/contracts/testing/FakeOnboardingServices.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/ui/widgets/Toggle.h"
#include "platform/rx/Subject.h"
#include "protocol/common/enums.pb.h"
#include "room/contracts/testing/FakeRoomServices.h"
#include "room/views/follow/HostFollowView.h"
#include "room/views/follow/HostFollowViewTemplate.h"
#include "room/views/tests/RoomViewsFixture.h"

namespace Tovak::Application::Testing {
namespace {

using ::testing::ElementsAre;
using Views::HostFollowView;
using Views::HostFollowViewTemplate;

// Google Test makes a new object for each test, so the fakes, the scene and the pointers start
// afresh.
class HostFollowViewTest : public ::testing::Test, public RoomViewsFixture {
protected:
    // The step is set before the view gets its services and its first frame, so the view finds it
    // at the start. With false the fake's own state stays, and the view begins hidden.
    void Open(bool giftsButtonsUnlocked = true) {
        if (giftsButtonsUnlocked) {
            unlocks->steps[Framework::FeaturesUnlockSteps::GiftsButtons] = FeatureUnlockStepStates::Seen;
        }
        Engine::RectTransform& place =
            Kit::PlaceFromTop(canvas, "HostFollow", {270, 560},
                              {HostFollowViewTemplate::Width, HostFollowViewTemplate::Height});
        view = &HostFollowViewTemplate::Build(place.Object());
        view->Init(follows, postTutorial, unlocks);
        toggle = view->_currentHostFollowToggle.Get();
        f.driver.Step();
    }
    void ListArrives(bool live, bool followed) {
        // The event carries no data, so both values have to be in place before it is raised.
        follows->isHostLive = live;
        follows->isLiveHostFollowed = followed;
        follows->hostFollowsListFetched.Raise();
    }
    // The player's tap on the toggle.
    void Flip() { toggle->SetIsOn(!toggle->IsOn()); }
    void Run(double seconds) { f.driver.RunFor(Core::TimeSpan::FromSeconds(seconds)); }
    // Looks at the toggle's own object only, so it can be true while the view around it is hidden.
    bool ToggleShown() const { return toggle->Object().ActiveSelf(); }

    std::shared_ptr<FakeHostFollowViewModel> follows = std::make_shared<FakeHostFollowViewModel>();
    std::shared_ptr<FakePostTutorialService> postTutorial = std::make_shared<FakePostTutorialService>();
    std::shared_ptr<FakeFeaturesUnlockService> unlocks = std::make_shared<FakeFeaturesUnlockService>();
    HostFollowView* view = nullptr;
    Engine::Toggle* toggle = nullptr;
};

TEST_F(HostFollowViewTest, ShownForALiveHostAndSetSilentlyToTheFollowedState) {
    Open();
    EXPECT_TRUE(view->Object().ActiveSelf());
    EXPECT_FALSE(ToggleShown()) << "hidden until the list arrives";
    ListArrives(false, false);
    EXPECT_FALSE(ToggleShown()) << "no live host";
    ListArrives(true, true);
    EXPECT_TRUE(ToggleShown());
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(follows->calls->empty()) << "setting the toggle sends nothing";
    Run(0.1);
    Shoot("follow-toggle-on");

    // The second value says whether the new host is followed; the toggle was on for the previous
    // host and now goes off.
    follows->liveShowStatusChanged.Raise(Api::host_changed, false);
    EXPECT_FALSE(toggle->IsOn());
    Run(0.1);
    Shoot("follow-toggle-off");
    follows->liveShowStatusChanged.Raise(Api::finished, false);
    EXPECT_FALSE(ToggleShown());
    // The start of a show brings the toggle back with the value from the event, without a new
    // list.
    follows->liveShowStatusChanged.Raise(Api::started, true);
    EXPECT_TRUE(ToggleShown());
    EXPECT_TRUE(toggle->IsOn());
}

TEST_F(HostFollowViewTest, AFlipIsBusyUntilOneAndAHalfSecondsAfterTheAnswerEvenWhenTheHostChanges) {
    Open();
    ListArrives(true, false);
    // A subject answers when the test tells it to, which keeps the request open while the host
    // changes.
    Rx::Subject<Rx::Unit> answer;
    follows->followReply = answer;
    Flip();
    EXPECT_THAT(*follows->calls, ElementsAre("FollowHost"));
    EXPECT_FALSE(toggle->Interactable());
    follows->liveShowStatusChanged.Raise(Api::host_changed, false);
    EXPECT_FALSE(toggle->IsOn()) << "set silently to the new host's state";
    EXPECT_EQ(follows->calls->size(), 1u);
    answer.OnNext(Rx::Unit());
    EXPECT_TRUE(view->_hostFollowedAnimation->IsPlaying());
    // 1.4 seconds after the answer is still inside the busy time of 1.5, and the 0.2 below brings
    // it to 1.6, just past the end.
    Run(1.4);
    EXPECT_FALSE(toggle->Interactable());
    Run(0.2);
    EXPECT_TRUE(toggle->Interactable());
    answer.OnNext(Rx::Unit());
    EXPECT_TRUE(toggle->Interactable()) << "only the first answer counts";

    // This reply fails as soon as it is asked for, so the checks after the flip need no frame in
    // between.
    follows->followReply = Rx::Observable<>::Throw<Rx::Unit>(std::runtime_error("refused"));
    Flip();
    // The list holds the two follows and nothing else, so setting the old value back sent no call.
    // After a failure the toggle is free at once, without the 1.5 seconds.
    EXPECT_THAT(*follows->calls, ElementsAre("FollowHost", "FollowHost"));
    EXPECT_FALSE(toggle->IsOn()) << "a failure sets the old value back";
    EXPECT_TRUE(toggle->Interactable());
}

TEST_F(HostFollowViewTest, AFlipInTheLockedGuidedRoundIsRefused) {
    Open();
    ListArrives(true, false);
    postTutorial->isActiveNow = true;
    postTutorial->isHudLocked = true;
    // Made after Open, so that the count of one is about the flip and not about building the view.
    Framework::LogCapture console;
    Flip();
    EXPECT_TRUE(follows->calls->empty());
    // Flip had turned the toggle on, so false means that the view put it back.
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_EQ(console.Count(Framework::ConsoleLevel::Warning), 1u);
    EXPECT_TRUE(console.Contains("Try to change host follow during post ftue"));
    EXPECT_TRUE(view->_postFtueLockedAnimation->IsPlaying());
}

TEST_F(HostFollowViewTest, TheWholeViewWaitsForTheGiftButtons) {
    Open(false);
    EXPECT_FALSE(view->Object().ActiveSelf());
    // The event of another step must leave the view hidden. The one below names the right step,
    // and its change to Seen is enough to show the view.
    unlocks->onChangeToActive.Raise(Framework::FeaturesUnlockSteps::GiftsChooseWindow);
    EXPECT_FALSE(view->Object().ActiveSelf());
    unlocks->onChangeToSeen.Raise(Framework::FeaturesUnlockSteps::GiftsButtons);
    EXPECT_TRUE(view->Object().ActiveSelf());
}

}  // namespace
}  // namespace Tovak::Application::Testing
