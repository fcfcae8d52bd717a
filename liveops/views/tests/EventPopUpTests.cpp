// The event pop-up and its body, headless on the manual clock.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/Config.h"
#include "framework/contracts/FeaturesUnlockSteps.h"
#include "liveops/views/LiveOpsViewsInstaller.h"
#include "liveops/views/popups/EventPopUpTemplates.h"
#include "liveops/views/popups/EventPopUpView.h"
#include "liveops/views/tests/EventViewsFixture.h"
#include "protocol/common/TovakEvent.pb.h"

namespace Tovak::Application::Views::Testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class EventPopUpTest : public ::testing::Test, public EventViewsFixture {
protected:
    EventPopUpView& Show(const std::string& id) {
        EventPopUpView& view = Instantiate<EventPopUpView>(EventPopUpTemplates::BuildEventPopUp());
        f.driver.Step();
        view.SetData(id);
        view.Open();
        return view;
    }
    // A staged event on stage 3: win a bingo, the one bingo won, two stage rewards waiting, last seen at 0.
    void StageThree() {
        Api::TovakEvent staged = Event("staged", Api::staged_event, 1, 1)
                                     .Stage(3)
                                     .Pay(Api::Coins, 2500)
                                     .Pay(Api::BingoCredits, 20)
                                     .Pay(Api::DoubleDaubBooster, 2)
                                     .Pay(Api::InstantWinBooster, 1);
        staged.set_button_text("<b>GO</b>!");
        staged.set_button_color("#E91E63");
        staged.set_popup_image_url("/event-art/popup.png");
        events->activeEvents = {staged};
        events->pendingStages["staged"] = 2;
        events->lastProgress["staged"] = 0;
    }
};

TEST_F(EventPopUpTest, AStagedPopUpShowsItsStageTaskBadgeAndARisingBarWithTheLongSound) {
    StageThree();
    EventPopUpView& view = Show("staged");
    OneRewardEventLogicView& logic = *view._logicView;
    EXPECT_TRUE(logic._target->ActiveSelf());
    EXPECT_EQ(logic._targetText->Text(), "STAGE 3");
    EXPECT_EQ(logic._titleText->Text(), "Win a bingo") << "the single form for a target of 1";
    EXPECT_EQ(logic._badge->_counterText->Text(), "2");
    EXPECT_THAT(audio->calls, Contains(HasSubstr("EventProgressBarLong")));
    EXPECT_THAT(view._buttonText->Text(),
                ::testing::StartsWith("<noparse><</noparse>b>GO<noparse><</noparse>/b>"))
        << "the server's text is shown as it is";
    EXPECT_THAT(*events->calls, Contains("TrackOpenedPopup(staged)"));
    const int shownTaskIcons =
        static_cast<int>(std::count_if(logic._eventTaskIcons.begin(), logic._eventTaskIcons.end(),
                                       [](const auto& icon) { return icon->ActiveSelf(); }));
    EXPECT_EQ(shownTaskIcons, 1);
    EXPECT_FALSE(view._loading->ActiveSelf()) << "the picture arrived";
    Wait(2);
    Shoot("event-popup");

    view._confirmButton->OnClick().Raise();
    EXPECT_TRUE(view.IsClosed());
    EXPECT_THAT(*events->calls, Contains("TrackClosedPopup(staged)"));
}

// The events feature's first showing marks the pop-up new and holds the guide until it closes, by either
// button or by being destroyed; confirming also marks the feature seen when the guide is on.
TEST_F(EventPopUpTest, TheFeaturesFirstShowingHoldsTheGuideUntilThePopUpCloses) {
    StageThree();
    unlocks->steps[Framework::FeaturesUnlockSteps::EventsShow] = FeatureUnlockStepStates::Active;
    EventPopUpView& closed = Show("staged");
    EXPECT_TRUE(closed._newEventText->ActiveSelf());
    EXPECT_THAT(*unlocks->calls, ElementsAre("AnimationStart"));
    closed._closeButton->OnClick().Raise();
    closed._closeButton->OnClick().Raise();
    EXPECT_EQ(std::count(unlocks->calls->begin(), unlocks->calls->end(), "AnimationFinish"), 1);

    unlocks->calls->clear();
    unlocks->steps[Framework::FeaturesUnlockSteps::EventsShow] = FeatureUnlockStepStates::Active;
    EventPopUpView& destroyed = Show("staged");
    destroyed.Object().Destroy();
    f.driver.Step();
    EXPECT_THAT(*unlocks->calls, ElementsAre("AnimationStart", "AnimationFinish"));
}

// A pop-up whose event is no longer running closes as it opens; one whose event ends while it is open
// closes then.
TEST_F(EventPopUpTest, APopUpWhoseEventEndedCloses) {
    EventPopUpView& missing = Show("gone");
    EXPECT_TRUE(missing.IsClosed());

    const Core::DateTime end = f.driver.Clock().UtcNow() + Core::TimeSpan::FromSeconds(3);
    events->activeEvents = {Event("short", Api::basic_event, 0, 3, end.ToIsoString())};
    EventPopUpView& ending = Show("short");
    EXPECT_FALSE(ending.IsClosed());
    EXPECT_FALSE(ending._logicView->_target->ActiveSelf()) << "a basic event has no stage";
    Wait(4);
    EXPECT_TRUE(ending.IsClosed());
}

// A basic event without a button text or a readable colour: "PLAY NOW!" on green, and no countdown without
// an end time. A text wider than the button is cut.
TEST_F(EventPopUpTest, ABasicEventFallsBackToPlayNowOnGreenAndHidesAMissingCountdown) {
    Api::TovakEvent basic = Event("basic", Api::basic_event, 2, 5, "").Pay(Api::Coins, 500);
    basic.set_button_color("not a colour");
    events->activeEvents = {basic};
    EventPopUpView& view = Show("basic");
    EXPECT_EQ(view._buttonText->Text(), "PLAY NOW!");
    EXPECT_EQ(view._buttonImage->Color(), Engine::Color(0, 1, 0, 1));
    EXPECT_FALSE(view._timer->ActiveSelf());
    EXPECT_TRUE(view._loading->ActiveSelf()) << "no picture: the loading mark stays";

    Api::TovakEvent wordy = Event("wordy", Api::basic_event, 2, 5);
    wordy.set_button_text("PLAY ANY ROOM TONIGHT AND WIN");
    events->activeEvents.push_back(wordy);
    EXPECT_THAT(Show("wordy")._buttonText->Text(), HasSubstr("…"));
}

// The session's factory makes a logic view from its template through the container.
TEST_F(EventPopUpTest, TheSessionsFactoryMakesALogicViewFromItsTemplate) {
    LiveOpsViewsInstaller installer;
    container.Install(installer);
    Start();
    auto factory = container.Resolve<BaseEventLogicView::Factory>();
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(factory, container.Resolve<BaseEventLogicView::Factory>()) << "one for the session";
    auto made = Engine::SceneTemplate::Create<Engine::RectTransform>("Logic");
    made->Root().AddComponent<OneRewardEventLogicView>();
    EXPECT_NE(factory->Create(*made), nullptr);
}

}  // namespace
}  // namespace Tovak::Application::Views::Testing
