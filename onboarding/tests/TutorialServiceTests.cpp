/*
 * Runs a real TutorialService over recording fakes and checks the states it raises, the requests
 * it sends and the analytics it logs. The fixture puts the server's answers in place, subscribes
 * to the service and only then initialises it; a test calls the service and reads the outcome back
 * from the fakes. A reply that a test wants to control is queued in the fake API before the call
 * that sends the request. A parameterised suite covers how the server's values map to a starting
 * state, and single tests cover finishing, triggering, skipping and checkpoints.
 */
#include <google/protobuf/empty.pb.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/contracts/testing/FakePlayerViewModel.h"
#include "framework/contracts/testing/FakeClosableManagerViewModel.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/contracts/testing/FakePlayerService.h"
#include "net/testing/FakeApplicationApiService.h"
#include "onboarding/TutorialService.h"
#include "onboarding/testing/OnboardingLog.h"
#include "platform/core/TestDriver.h"
#include "platform/rx/Subject.h"
#include "protocol/api/UpdateTutorialCheckpointRequest.pb.h"
#include "protocol/common/FTUE.pb.h"

namespace Tovak::Application::Testing {
namespace {

using Framework::TutorialState;
using Message = std::shared_ptr<google::protobuf::Message>;

// Members are destroyed only after the destructor's body, so Dispose runs while the driver, the
// log and the fakes still exist. The handlers capture this, so a fixture has to stay where it was
// built: in a copy they would still write to the first one.
struct TutorialFixture {
    Core::TestDriver driver;
    OnboardingLog log{driver};
    std::shared_ptr<Net::Testing::FakeApplicationApiService> api =
        std::make_shared<Net::Testing::FakeApplicationApiService>();
    std::shared_ptr<Framework::FakeClosableManagerViewModel> closable =
        std::make_shared<Framework::FakeClosableManagerViewModel>();
    std::shared_ptr<Framework::FakePlayerService> player = std::make_shared<Framework::FakePlayerService>();
    std::shared_ptr<FakePlayerViewModel> playerView = std::make_shared<FakePlayerViewModel>();
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<TutorialService> service;
    // Also takes in whatever Initialize raises, which is why the tests that compare this list
    // clear it first.
    std::vector<TutorialState> states;
    int finishedRaised = 0;

    // The defaults equal the NeverRun row of the server table: enabled, not finished, checkpoint
    // 0.
    explicit TutorialFixture(bool tutorialEnabled = true, bool serverFinished = false,
                             int serverCheckpoint = 0) {
        auto ftue = std::make_shared<Api::FTUE>();
        ftue->set_tutorial_enabled(tutorialEnabled);
        playerView->ftueStatus = ftue;
        api->tutorialFinished = serverFinished;
        api->tutorialCheckpoint = serverCheckpoint;
        service = std::make_shared<TutorialService>(
            TutorialService::Dependencies{api, closable, player, playerView, inventory});
        (void)service->OnStateChanged().Add([this](TutorialState state) { states.push_back(state); });
        (void)service->OnTutorialFinished().Add([this] { ++finishedRaised; });
        // Comes last so that the server's answers are in place and the handlers already listen
        // when the service first sets its state.
        service->Initialize();
    }
    ~TutorialFixture() { service->Dispose(); }

    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& request : api->requests) {
            paths.push_back(request.path);
        }
        return paths;
    }
    // A wrong index throws from at(), and a body of another message type throws std::bad_cast from
    // the reference cast. A request out of order therefore fails the test instead of yielding a
    // step that means nothing.
    int CheckpointSent(std::size_t index) const {
        return dynamic_cast<const Api::UpdateTutorialCheckpointRequest&>(*api->requests.at(index).body)
            .step();
    }
};

constexpr const char* Finish = "profile/set-finished-tutorial";
constexpr const char* Checkpoint = "profile/set-tutorial-checkpoint";

// The three values after the name are the input; state and finished are what the service must
// report right after Initialize.
struct ServerCase {
    const char* name;
    bool enabled;
    bool serverFinished;
    int serverCheckpoint;
    TutorialState state;
    bool finished;
};

class TutorialServerState : public ::testing::TestWithParam<ServerCase> {};

TEST_P(TutorialServerState, ReadsTheServerAtEachAuthorisationWhileTheTutorialIsEnabled) {
    const ServerCase& c = GetParam();
    TutorialFixture f(c.enabled, c.serverFinished, c.serverCheckpoint);
    EXPECT_EQ(f.service->CurrentState(), c.state);
    EXPECT_EQ(f.service->IsTutorialFinished(), c.finished);
    // The inventory gets exactly one update, false, in every row, whether the tutorial is enabled
    // or not.
    EXPECT_EQ(f.inventory->updates, std::vector<bool>{false});

    // A later authorisation reads the server again, unless the tutorial is disabled.
    f.api->tutorialFinished = true;
    f.api->OnAPIAuthorized().Raise();
    // The server now says finished, so an enabled tutorial moves to Passed whatever it was before.
    // A disabled one keeps SceneFinished, since it does not take the server's answer.
    EXPECT_EQ(f.service->CurrentState(), c.enabled ? TutorialState::Passed : TutorialState::SceneFinished);
    EXPECT_TRUE(f.service->IsTutorialFinished());
    EXPECT_TRUE(f.api->requests.empty());
    // The emptiness check must come first, because front() on an empty vector is undefined. Only a
    // disabled tutorial reports the first load as complete here.
    const bool loadCompleted =
        !f.player->calls.empty() && f.player->calls.front() == "FirstTimeLoadComplete()";
    EXPECT_EQ(loadCompleted, !c.enabled);
}

// Finished has checkpoint 0 and still gives Passed, so the finished flag outranks the checkpoint.
// Disabled has checkpoint 2 and an unfinished server, and still counts as finished. The names
// become part of the test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Cases, TutorialServerState,
    ::testing::Values(ServerCase{"Disabled", false, false, 2, TutorialState::SceneFinished, true},
                      ServerCase{"Finished", true, true, 0, TutorialState::Passed, true},
                      ServerCase{"NeverRun", true, false, 0, TutorialState::NeverRun, false},
                      ServerCase{"CheckpointFour", true, false, 4, TutorialState::AllPopupsFinished, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TutorialService, FinishSendsTheCheckpointOnlyAfterTheFinishSucceeded) {
    TutorialFixture f;
    // A subject as the reply keeps the finish request open until the test completes it, which
    // makes the moment before the reply observable.
    Rx::Subject<Message> finishReply;
    f.api->replies.push_back(finishReply.AsObservable());

    f.service->FinishTutorial();
    // Finished, and checkpoint 1, before any reply arrives.
    EXPECT_TRUE(f.service->IsTutorialFinished());
    EXPECT_EQ(f.service->Checkpoint(), 1);
    EXPECT_EQ(f.finishedRaised, 1);
    EXPECT_EQ(f.closable->activeCalls, std::vector<bool>{true});
    EXPECT_EQ(f.Paths(), std::vector<std::string>{Finish});

    // Only now may the second request appear. Its body carries step 1, the checkpoint that was
    // already set locally when the finish was called.
    finishReply.OnNext(std::make_shared<google::protobuf::Empty>());
    finishReply.OnCompleted();
    ASSERT_EQ(f.Paths(), (std::vector<std::string>{Finish, Checkpoint}));
    EXPECT_EQ(f.CheckpointSent(1), 1);
    EXPECT_EQ(f.api->requests[0].method, Framework::HttpApiMethod::POST);
    EXPECT_EQ(f.api->requests[1].method, Framework::HttpApiMethod::POST);
}

TEST(TutorialService, AFailedFinishSendsNoCheckpointAndTheTutorialStaysFinished) {
    TutorialFixture f;
    f.api->replies.push_back(
        Rx::Observable<>::Throw<Message>(std::make_exception_ptr(std::runtime_error("down"))));
    // The local result does not depend on the server: finished and checkpoint 1 hold although the
    // request failed, and only the follow-up request is dropped.
    f.service->FinishTutorial();
    EXPECT_EQ(f.Paths(), std::vector<std::string>{Finish});
    EXPECT_TRUE(f.service->IsTutorialFinished());
    EXPECT_EQ(f.service->Checkpoint(), 1);
}

TEST(TutorialService, AFailedCheckpointIsSwallowed) {
    TutorialFixture f;
    f.api->replies.push_back(
        Rx::Observable<>::Throw<Message>(std::make_exception_ptr(std::runtime_error("down"))));
    // Closing this pop-up sends checkpoint 0 and moves on to AllPopupsFinished. The failed reply
    // neither stops the state change nor leaves a line in the log.
    f.service->CloseLiveComingSoonPopup();
    EXPECT_EQ(f.Paths(), std::vector<std::string>{Checkpoint});
    EXPECT_EQ(f.CheckpointSent(0), 0);
    EXPECT_EQ(f.service->CurrentState(), TutorialState::AllPopupsFinished);
    EXPECT_TRUE(f.log.Lines().empty());
}

TEST(TutorialService, CheckpointReadsOneAfterTheFinishAndZeroAfterTheGuidedRoundStarts) {
    TutorialFixture f;
    f.service->FinishTutorial();
    EXPECT_EQ(f.service->Checkpoint(), 1);
    f.service->CloseLiveComingSoonPopup();
    EXPECT_EQ(f.service->Checkpoint(), 0);
    // Index 1 is the checkpoint that follows the finish and index 2 the one sent by the pop-up's
    // close, so the body checked below is the last one.
    EXPECT_EQ(f.Paths(), (std::vector<std::string>{Finish, Checkpoint, Checkpoint}));
    EXPECT_EQ(f.CheckpointSent(2), 0);
}

TEST(TutorialService, WritingTheSameStateStillRaisesTheChange) {
    TutorialFixture f;
    f.states.clear();
    // The default fixture already starts at NeverRun, so even this first write repeats the current
    // value. Two writes must give two events, as nothing filters out equal values.
    f.service->SetCurrentState(TutorialState::NeverRun);
    f.service->SetCurrentState(TutorialState::NeverRun);
    EXPECT_EQ(f.states, (std::vector<TutorialState>{TutorialState::NeverRun, TutorialState::NeverRun}));
}

TEST(TutorialService, TriggerTutorialFinishActsOnlyAfterTheLobbyTriggeredTheTutorial) {
    TutorialFixture f;
    f.states.clear();
    // Without TriggerTutorial before it, this call must leave no trace: no state is raised and the
    // tutorial stays unfinished.
    f.service->TriggerTutorialFinish();
    EXPECT_TRUE(f.states.empty());
    EXPECT_FALSE(f.service->IsTutorialFinished());

    int triggered = 0;
    (void)f.service->OnTutorialTriggered().Add([&] { ++triggered; });
    f.service->TriggerTutorial();
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(f.closable->activeCalls, std::vector<bool>{false});
    EXPECT_EQ(f.log.Sent(Framework::AnalyticsHook::tut_step1_welcome).size(), 1U);
    // The same call now goes through the whole finish: one SceneFinished, then the finish request
    // and its checkpoint.
    f.service->TriggerTutorialFinish();
    EXPECT_EQ(f.states, std::vector<TutorialState>{TutorialState::SceneFinished});
    EXPECT_TRUE(f.service->IsTutorialFinished());
    EXPECT_EQ(f.Paths(), (std::vector<std::string>{Finish, Checkpoint}));
}

TEST(TutorialService, TriggerTutorialFinishOnAFinishedTutorialSendsNothing) {
    TutorialFixture f(true, true);
    f.service->TriggerTutorial();
    f.service->TriggerTutorialFinish();
    // The state still moves from Passed to SceneFinished, but a tutorial the server already calls
    // finished sends no request and raises no finished event.
    EXPECT_EQ(f.service->CurrentState(), TutorialState::SceneFinished);
    EXPECT_TRUE(f.api->requests.empty());
    EXPECT_EQ(f.finishedRaised, 0);
}

TEST(TutorialService, TheSkipReportsTheStepsThePlayerWentThrough) {
    {
        TutorialFixture f;
        int joined = 0;
        (void)f.service->OnTutorialJoin().Add([&] { ++joined; });
        f.service->JoinTutorial();
        f.service->SkipTutorial();
        EXPECT_EQ(joined, 1);
        // The list is compared whole, so an extra event between joining and skipping would fail
        // here. Joining leaves the step at 2, which the skip reports.
        EXPECT_EQ(f.log.AnalyticsNames(),
                  (std::vector<std::string>{"tut_step2_press_play", "tutorial_skip"}));
        EXPECT_EQ(f.log.Sent(Framework::AnalyticsHook::tutorial_skip),
                  std::vector<std::string>{"tutorial_skip, [[step_number: 2]]"});
        EXPECT_EQ(f.Paths(), (std::vector<std::string>{Finish, Checkpoint}));
    }
    {
        TutorialFixture f;
        int played = 0;
        (void)f.service->OnTutorialPlayed().Add([&] { ++played; });
        f.service->PlayTutorial();
        EXPECT_EQ(f.service->CurrentState(), TutorialState::SceneStarted);
        EXPECT_EQ(played, 1);
        // Playing plus two increments is reported as step 4. The first skip does not reset the
        // step, so the second one reports 4 again.
        f.service->IncrementTutorialStep();
        f.service->IncrementTutorialStep();
        f.service->SkipTutorial();
        // A finished tutorial is finished again: both requests go once more.
        f.service->SkipTutorial();
        EXPECT_EQ(f.log.Sent(Framework::AnalyticsHook::tutorial_skip),
                  (std::vector<std::string>{"tutorial_skip, [[step_number: 4]]",
                                            "tutorial_skip, [[step_number: 4]]"}));
        EXPECT_EQ(f.finishedRaised, 2);
        // Two skips send a finish and a checkpoint each, 2 x 2 = 4 requests.
        EXPECT_EQ(f.api->requests.size(), 4U);
    }
}

TEST(TutorialService, SetHostLoadingRaisesItsEvent) {
    TutorialFixture f;
    int raised = 0;
    (void)f.service->OnTutorialHostLoading().Add([&] { ++raised; });
    f.service->SetHostLoading();
    EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace Tovak::Application::Testing
