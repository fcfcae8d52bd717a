/*
 * Drives the slot container through the states that the round engine raises and checks what opens,
 * what is passed on to the mini game and what is reported back. Tests build a fixture with a given
 * unlock step, raise states through it, and read the result from the container, its scene objects
 * and the fakes' call log. A state is raised and then given a frame, because some answers come
 * only on the next one. Longer sequences, such as the icon row's scroll, are advanced by running
 * the driver for a stretch of time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bingo/contracts/testing/FakeBingoViewModel.h"
#include "framework/Config.h"
#include "framework/contracts/FeaturesUnlockSteps.h"
#include "framework/contracts/testing/FakeMiniGameContainerService.h"
#include "onboarding/contracts/testing/FakeFeaturesUnlockService.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/engine/ui/widgets/ScrollRect.h"
#include "protocol/common/CardPackage.pb.h"
#include "protocol/common/ClientConfig.pb.h"
#include "slots/minigame/SlotContainerService.h"
#include "slots/minigame/SlotContainerTemplates.h"
#include "slots/minigame/tests/MiniGameFixture.h"
#include "slots/minigame/tests/SlotsConfigFixture.h"

namespace Tovak::Application {
namespace {

using Framework::MiniGameState;

// The container over the round engine's fake, with the slots' unlock step in the given state; the states it
// passes on to the mini game are recorded.
struct ContainerFixture {
    // With a configuration, the client's configuration is that one for the fixture's life.
    explicit ContainerFixture(FeatureUnlockStepStates unlock, Api::ClientConfig* config = nullptr)
        : configured(config != nullptr) {
        // The slots' settings go into the client configuration before the container is built and
        // initialised, so that it starts up with them in place.
        if (configured) {
            MiniGame::Testing::EnableSlots(*config);
        }
        canvas.AddComponent<Engine::Canvas>();
        container =
            &SlotContainerTemplates::Build(canvas.CreateChild<Engine::RectTransform>("Cards").Object(),
                                           canvas.CreateChild<Engine::RectTransform>("Controls").Object());
        // The step has its state before Init hands the unlock service to the container; tests that
        // need further steps set them after construction, but before the state that opens the
        // lobby.
        unlocks->steps[Framework::FeaturesUnlockSteps::SlotsUnlock] = unlock;
        // Both fakes write to one log from here on, so Calls finds a line whichever of the two
        // received the call.
        bingo->calls = roundEngine->calls;
        // Four collaborators are supplied: the round engine, the mini game's API, the bingo view
        // model and the unlock service. The remaining places are passed empty.
        container->Init(roundEngine, api, std::shared_ptr<BingoClient::IBingoViewModel>(bingo), {}, {}, {},
                        std::shared_ptr<IFeaturesUnlockService>(unlocks), {}, {});
        container->Initialize();
        // Connected after Initialize, so a state passed on during start-up would not be recorded,
        // while one passed on in the first frame below would be. The handler captures this, so the
        // fixture has to stay where it was constructed.
        passedOn = container->MiniGameStateChanged().Connect(
            [this](MiniGameState state) { toMiniGame.push_back(static_cast<int>(state)); });
        f.driver.Step();
    }
    // Dispose runs in the destructor's body, while the scene and the fakes still exist; the
    // members are destroyed only afterwards. The configuration is reset only if this fixture set
    // one.
    ~ContainerFixture() {
        container->Dispose();
        if (configured) {
            Framework::Config::ResetToDefaults();
        }
    }

    // Raises the state as the round engine would and gives the container one frame to answer. A
    // test that needs to look between the two raises the event itself.
    void State(MiniGameState state) {
        roundEngine->miniGameStateChanged.Raise(state);
        f.driver.Step();
    }
    // Counts the log lines equal to the whole text, argument included: "SetSlotLobbyOpen(true)"
    // does not count "SetSlotLobbyOpen(false)".
    int Calls(const std::string& line) const {
        int count = 0;
        for (const std::string& call : *roundEngine->calls) {
            count += call == line ? 1 : 0;
        }
        return count;
    }
    // Reads the lobby's state from its animator rather than from the service: the tests expect 1
    // with the lobby open and 0 with it closed.
    int Lobby() const {
        return container->_slotLobbyAnimator->GetInteger(SlotContainerService::StateParameter);
    }

    bool configured = false;
    // Declared ahead of canvas, whose initialiser creates an object in this scene; members are
    // initialised in the order of their declaration, so swapping the two would use the scene
    // before it exists.
    Engine::Testing::SceneFixture f;
    Engine::SceneObject& canvas = f.scene.CreateObject<Engine::RectTransform>("Canvas").Object();
    SlotContainerService* container = nullptr;
    std::shared_ptr<Framework::FakeMiniGameContainerService> roundEngine =
        std::make_shared<Framework::FakeMiniGameContainerService>();
    std::shared_ptr<MiniGame::Testing::ScriptedMiniGameApi> api =
        std::make_shared<MiniGame::Testing::ScriptedMiniGameApi>();
    std::shared_ptr<BingoClient::FakeBingoViewModel> bingo =
        std::make_shared<BingoClient::FakeBingoViewModel>();
    std::shared_ptr<FakeFeaturesUnlockService> unlocks = std::make_shared<FakeFeaturesUnlockService>();
    // States are kept as their integer values: Forced is recorded as 1 and GetReadyForBingo as 3.
    std::vector<int> toMiniGame;
    Core::EventConnection passedOn;
};

// The same Forced state leads to two places. With the unlock step Off it is passed on and the mini
// game opens without a close button; with the step Seen it stops at the lobby, nothing is passed
// on, and the close button is active.
TEST(SlotContainerServiceTest, ForcedOpensTheMiniGameUntilTheSlotsAreUnlockedAndTheLobbyOnceSeen) {
    struct Case {
        const char* name;
        FeatureUnlockStepStates unlock;
        bool lobby;
        bool miniGame;
        bool closeButton;
    };
    for (const Case& c :
         {Case{"unlock Off: the mini game straight away", FeatureUnlockStepStates::Off, false, true, false},
          Case{"unlock Seen: the lobby", FeatureUnlockStepStates::Seen, true, false, true}}) {
        SCOPED_TRACE(c.name);
        ContainerFixture room(c.unlock);
        room.State(MiniGameState::Forced);
        EXPECT_EQ(room.container->IsLobbyActive(), c.lobby);
        EXPECT_EQ(room.Lobby(), c.lobby ? 1 : 0);
        EXPECT_EQ(room.container->IsMiniGameOpen(), c.miniGame);
        EXPECT_EQ(room.toMiniGame, c.miniGame ? std::vector<int>{1} : std::vector<int>{});
        EXPECT_EQ(room.container->_miniGameCloseButton->Object().ActiveSelf(), c.closeButton);
        // Holds in both cases: a mini game opened directly is also reported as an open slot lobby.
        EXPECT_GE(room.Calls("SetSlotLobbyOpen(true)"), 1);
        EXPECT_FALSE(room.container->AreControlsActive());
    }
}

// When the slots unlock, the lobby's first opening holds the screen, shows the icon row's far end and after
// 0.6 s scrolls it back to its start over 1 s; then the scroll and select steps are seen and the select hint
// shows. Once seen, an opening plays nothing; nor does the panel's hiding (the mini game opened
// from the round screen's button).
TEST(SlotContainerServiceTest, TheUnlocksFirstOpeningScrollsTheIconRowBackAndThenShowsTheSelectHint) {
    ContainerFixture room(FeatureUnlockStepStates::Active);
    // Set before the lobby opens, since the opening is what plays the show for steps that are
    // Active.
    room.unlocks->steps[Framework::FeaturesUnlockSteps::SlotsScroll] = FeatureUnlockStepStates::Active;
    room.unlocks->steps[Framework::FeaturesUnlockSteps::SlotsSelect] = FeatureUnlockStepStates::Active;
    // A row wider than its view, so that the scroll moves it.
    SlotContainerTemplates::FindIconRow(*room.container)
        ->GetComponent<Engine::RectTransform>()
        ->SetSizeDelta({1000, 0});
    Engine::ScrollRect& row = *room.container->_slotsScroll;
    Engine::SceneObject& hold = *room.container->_featureUnlockScrollScreenHold;
    Engine::SceneObject& hint = *room.container->_featureSelectHint;
    const auto run = [&](double seconds) { room.f.driver.RunFor(Core::TimeSpan::FromSeconds(seconds)); };

    room.State(MiniGameState::Forced);
    ASSERT_TRUE(room.container->IsLobbyActive());
    EXPECT_TRUE(hold.ActiveSelf());
    // Position 1 is the row's far end and 0 its start.
    EXPECT_FLOAT_EQ(row.HorizontalNormalizedPosition(), 1);
    run(0.5);
    EXPECT_FLOAT_EQ(row.HorizontalNormalizedPosition(), 1) << "the far end shows for 0.6 s";
    // This brings the time to 1.1 s after the opening: 0.6 s of waiting and about half of the 1 s
    // scroll. The wide bounds of 0.2 and 0.8 ask only that the row is under way, not that it
    // follows an exact curve.
    run(0.6);
    EXPECT_GT(row.HorizontalNormalizedPosition(), 0.2F);
    EXPECT_LT(row.HorizontalNormalizedPosition(), 0.8F);
    EXPECT_TRUE(hold.ActiveSelf());
    EXPECT_FALSE(hint.ActiveSelf());
    // Now 1.7 s have passed, beyond the 0.6 + 1 = 1.6 s that the show takes, so the hold is
    // released and the hint takes its place.
    run(0.6);
    EXPECT_FLOAT_EQ(row.HorizontalNormalizedPosition(), 0);
    EXPECT_FALSE(hold.ActiveSelf());
    EXPECT_TRUE(hint.ActiveSelf());
    EXPECT_EQ(room.unlocks->CheckStep(Framework::FeaturesUnlockSteps::SlotsScroll),
              FeatureUnlockStepStates::Seen);
    EXPECT_EQ(room.unlocks->CheckStep(Framework::FeaturesUnlockSteps::SlotsSelect),
              FeatureUnlockStepStates::Seen);
    EXPECT_EQ(room.unlocks->CheckStep(Framework::FeaturesUnlockSteps::SlotsUnlock),
              FeatureUnlockStepStates::Seen);

    // Disabled closes the lobby, so that the next Forced is a real second opening with the steps
    // already seen.
    room.State(MiniGameState::Disabled);
    room.State(MiniGameState::Forced);
    ASSERT_TRUE(room.container->IsLobbyActive());
    EXPECT_FALSE(hold.ActiveSelf()) << "seen: no second show";

    // The mini game opened by the open button hides the lobby's panel: no show, the steps wait for the lobby.
    ContainerFixture forced(FeatureUnlockStepStates::Off);
    forced.unlocks->steps[Framework::FeaturesUnlockSteps::SlotsScroll] = FeatureUnlockStepStates::Active;
    forced.State(MiniGameState::Optional);
    forced.container->PlayMiniGame();
    // Two seconds are longer than the whole 1.6 s show, so a show started by mistake would have
    // left the hint on and the step Seen.
    forced.f.driver.RunFor(Core::TimeSpan::FromSeconds(2));
    ASSERT_TRUE(forced.container->IsMiniGameOpen());
    EXPECT_FALSE(forced.container->_featureUnlockScrollScreenHold->ActiveSelf());
    EXPECT_FALSE(forced.container->_featureSelectHint->ActiveSelf());
    EXPECT_EQ(forced.unlocks->CheckStep(Framework::FeaturesUnlockSteps::SlotsScroll),
              FeatureUnlockStepStates::Active);
}

// With the unlock's hints on, a tap anywhere dismisses the unlock hint while it shows (its animation over)
// and, after the row's scroll, the select hint.
TEST(SlotContainerServiceTest, ATapAnywhereDismissesTheUnlockHintAndTheSelectHint) {
    // Declared before the fixture and therefore destroyed after it, so the configuration outlives
    // the container that was set up with it.
    Api::ClientConfig config;
    config.set_feature_unlock_animation_enabled(true);
    ContainerFixture room(FeatureUnlockStepStates::Active, &config);
    Engine::SceneObject& unlockHint = *room.container->_featureUnlockHint;
    Engine::SceneObject& selectHint = *room.container->_featureSelectHint;
    // The press and the release each get a frame of their own, so the input is processed as a
    // press followed by a release.
    const auto tap = [&] {
        room.f.world.Input().PressPointer({540, 960});
        room.f.driver.Step();
        room.f.world.Input().ReleasePointer({540, 960});
        room.f.driver.Step();
    };
    // Shown with the lobby closed: the lobby's face is hidden, the hint is not.
    ASSERT_EQ(room.Lobby(), 0);
    ASSERT_TRUE(unlockHint.ActiveInHierarchy());
    tap();
    EXPECT_FALSE(unlockHint.ActiveSelf());
    // One tap finishes the unlock's animation exactly once.
    EXPECT_EQ(std::count(room.unlocks->calls->begin(), room.unlocks->calls->end(), "AnimationFinish"), 1);

    // Made Active only after the first tap, so the scroll belongs to the opening that follows.
    room.unlocks->steps[Framework::FeaturesUnlockSteps::SlotsScroll] = FeatureUnlockStepStates::Active;
    room.State(MiniGameState::Forced);
    // The show ends at 1.6 s; 1.8 s leaves a margin, so the tap lands when the select hint is
    // already up.
    room.f.driver.RunFor(Core::TimeSpan::FromSeconds(1.8));
    ASSERT_TRUE(selectHint.ActiveInHierarchy());
    tap();
    EXPECT_FALSE(selectHint.ActiveSelf());
}

// The hint of the slots' unlock shows over the cards until the lobby's opening marks the unlock seen.
TEST(SlotContainerServiceTest, TheUnlockHintShowsWhileTheLobbyIsClosedAndItsOpeningHidesIt) {
    Api::ClientConfig config;
    config.set_feature_unlock_animation_enabled(true);
    ContainerFixture room(FeatureUnlockStepStates::Active, &config);
    Engine::SceneObject& unlockHint = *room.container->_featureUnlockHint;
    // A state that leaves the lobby closed must not take the hint away; only the opening below
    // does.
    room.State(MiniGameState::Disabled);
    ASSERT_EQ(room.Lobby(), 0);
    EXPECT_TRUE(unlockHint.ActiveInHierarchy());
    room.State(MiniGameState::Forced);
    ASSERT_TRUE(room.container->IsLobbyActive());
    EXPECT_FALSE(unlockHint.ActiveSelf());
    EXPECT_EQ(room.unlocks->CheckStep(Framework::FeaturesUnlockSteps::SlotsUnlock),
              FeatureUnlockStepStates::Seen);
}

// With a game loaded, Disabled does not finish at once: the container raises ForceClose and holds
// back MiniGameAnimationsFinished until the game says that its closing animation is over.
TEST(SlotContainerServiceTest, DisabledWithAGameLoadedWaitsForItsClosingAnimation) {
    ContainerFixture room(FeatureUnlockStepStates::Seen);
    room.State(MiniGameState::Forced);
    // Tells the container that a game is loaded without loading one, which is all the closing path
    // needs here.
    room.container->OnGameLoaded();
    int forceCloses = 0;
    auto closing = room.container->ForceClose().Connect([&] { ++forceCloses; });
    // The log may already hold such a line from the earlier states, so the checks compare against
    // this count instead of zero.
    const int finishedBefore = room.Calls("MiniGameAnimationsFinished");
    room.State(MiniGameState::Disabled);
    // Several frames pass with no report, which tells this wait apart from the next-frame answer
    // given when nothing is open.
    room.f.driver.StepFrames(5);
    EXPECT_EQ(forceCloses, 1);
    EXPECT_EQ(room.Calls("MiniGameAnimationsFinished"), finishedBefore);
    // The report follows within this call; no frame is stepped before it is checked.
    room.container->OnGameCloseAnimationFinished();
    EXPECT_EQ(room.Calls("MiniGameAnimationsFinished"), finishedBefore + 1);
    EXPECT_FALSE(room.container->IsSlotGameLoaded());
}

// With neither lobby nor game open there is no animation to wait for, yet the report is still put
// off by one frame instead of being made inside the event.
TEST(SlotContainerServiceTest, DisabledWithNothingOpenAnswersTheNextFrame) {
    ContainerFixture room(FeatureUnlockStepStates::Seen);
    // Raised directly rather than through State, which would step the frame and hide the moment
    // before the answer.
    room.roundEngine->miniGameStateChanged.Raise(MiniGameState::Disabled);
    EXPECT_EQ(room.Calls("MiniGameAnimationsFinished"), 0);
    room.f.driver.Step();
    EXPECT_EQ(room.Calls("MiniGameAnimationsFinished"), 1);
    EXPECT_EQ(room.Calls("SetSlotLobbyOpen(false)"), 1);
}

// GetReadyForBingo is passed on only if the mini game is open. With the lobby open it goes no
// further, and the Optional and Forced before it are not recorded either.
TEST(SlotContainerServiceTest, GetReadyReachesOnlyAnOpenMiniGame) {
    ContainerFixture lobby(FeatureUnlockStepStates::Seen);
    lobby.State(MiniGameState::Optional);
    EXPECT_TRUE(lobby.container->AreControlsActive());
    lobby.State(MiniGameState::Forced);
    lobby.State(MiniGameState::GetReadyForBingo);
    EXPECT_TRUE(lobby.toMiniGame.empty());
    EXPECT_FALSE(lobby.container->AreControlsActive());

    ContainerFixture forced(FeatureUnlockStepStates::Off);
    forced.State(MiniGameState::Forced);
    forced.State(MiniGameState::GetReadyForBingo);
    // Forced, then GetReadyForBingo, in the order raised.
    EXPECT_EQ(forced.toMiniGame, (std::vector<int>{1, 3}));
    EXPECT_FALSE(forced.container->_miniGameCloseButton->Object().ActiveSelf());
}

// The limit and the count of spins are kept apart. One spin counted under a limit of 10 still
// counts when the limit becomes 12, leaving 12 - 1 = 11; Reset clears the count but keeps the
// limit, so 12 are left.
TEST(SlotContainerServiceTest, TheSharedCounterHasNoSpinsBeforeTheMiniGameSetsItsLimit) {
    ContainerFixture room(FeatureUnlockStepStates::Seen);
    EXPECT_FALSE(room.container->AutoSpinAvailable());
    EXPECT_EQ(room.container->AutoSpinLeft(), 0);
    room.container->SetupSpinLimit(10);
    room.container->AddSpinToCount();
    room.container->SetupSpinLimit(12);
    EXPECT_EQ(room.container->AutoSpinLeft(), 11);
    room.container->Reset();
    EXPECT_EQ(room.container->AutoSpinLeft(), 12);
}

// The fixture gets no configuration, so neither game is known to the container. Playing one leaves
// the lobby open and the game's root inactive, and the queries fall back to fixed answers: manual
// download needed, no handle, unlock level 1.
TEST(SlotContainerServiceTest, AnUnconfiguredGameIsLoggedAndNothingOpens) {
    ContainerFixture room(FeatureUnlockStepStates::Seen);
    room.State(MiniGameState::Forced);
    room.container->PlaySlotGame(Api::goldvale);
    EXPECT_EQ(room.Lobby(), 1);
    EXPECT_FALSE(room.container->_slotGameRootTransform->Object().ActiveSelf());
    EXPECT_TRUE(room.container->IsSlotNeedManualDownload(Api::goldvale));
    std::shared_ptr<SlotDownloadHandle> handle;
    // False means that the game has no download entry at all; a configured game whose download has
    // not begun gives true with a null handle.
    EXPECT_FALSE(room.container->TryGetDownloadHandle(Api::sunqueen, handle));
    EXPECT_EQ(room.container->GetSlotGameUnlockLevel(Api::goldvale), 1);
}

}  // namespace
}  // namespace Tovak::Application
