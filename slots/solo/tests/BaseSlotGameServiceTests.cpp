/*
 * Takes the base solo game service through opening, initialisation waits, closing, the host's
 * forced close and stop, and disposal, with fakes for its services. The game, the host and the
 * limit service append to one shared call list, so a test can check the order of calls across
 * them. TakeCalls empties that list, so an expectation covers just what happened since the
 * previous one. Tests advance time with Run, which lets them look at the state before and after an
 * animation's wait ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/CompositeDisposable.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "slots/contracts/testing/FakeSlotGameContainerService.h"
#include "slots/contracts/testing/FakeSlotViewModel.h"
#include "slots/solo/ABaseSlotGameService.h"
#include "slots/solo/SymbolSetting.h"
#include "slots/solo/tests/FakeSymbolViewPools.h"

namespace Tovak::Slots {
namespace {

// The base with the spin flow's members stubbed; records "Stop", "ForceCloseDuringSpin" and "RestoreState".
class TestSoloGame final : public ABaseSlotGameService {
public:
    std::string SlotGameId() const override { return "goldvale"; }
    Core::Event<>& OnStartSpin() override { return *onStartSpin; }
    Rx::ReadOnlyReactiveProperty<int> RollingPayout() const override { return rolling; }
    int Payout() const override { return 0; }
    int TotalBet() const override { return BetPerLine() * 20; }
    bool WasSpinStopped() const override { return false; }
    bool IsAutoSpin() const override { return false; }
    bool IsFreeSpin() const override { return false; }
    void Spin(bool /*isAutoSpin*/) override {}
    void Stop() override { calls->push_back("Stop"); }
    int GetInitialReelPosition(int /*reelIndex*/) override { return 0; }

    using ABaseSlotGameService::SetSlotGameState;

    // Points to the fixture's list and must be set before Init, since the overrides below push
    // into it without a null check.
    std::shared_ptr<std::vector<std::string>> calls;
    bool reelsFit = true;
    std::shared_ptr<Core::Event<>> onStartSpin = std::make_shared<Core::Event<>>();
    Rx::ReactiveProperty<int> rolling{0};

protected:
    void RestoreState() override {
        // Recorded here and then passed on to the base, so the restoring itself still takes place.
        calls->push_back("RestoreState");
        ABaseSlotGameService::RestoreState();
    }
    // Returning false plays the part of strips that do not fit, which makes the game close while
    // it initialises.
    bool BindReels() override { return reelsFit; }
    void OnForceCloseDuringSpin() override { calls->push_back("ForceCloseDuringSpin"); }
};

struct SoloGameFixture {
    SoloGameFixture() {
        // The third strip is empty on purpose, to cover a reel without codes.
        host->reels = {{"A", "B"}, {"B", "A"}, {}};
        host->betsPerLine = {1, 2, 3, 4, 5};
        host->calls = calls;
        limit->calls = calls;
    }
    ~SoloGameFixture() {
        // A test that disposes the game itself sets the flag, so Dispose is not called a second
        // time here.
        if (game != nullptr && !disposed) {
            game->Dispose();
        }
    }
    SoloGameFixture(const SoloGameFixture&) = delete;
    SoloGameFixture& operator=(const SoloGameFixture&) = delete;

    TestSoloGame& Open(bool withAnimator = false, bool reelsFit = true, bool initialize = true) {
        Engine::SceneObject& object = scene.scene.CreateObject("Goldvale");
        TestSoloGame& made = object.AddComponent<TestSoloGame>();
        made.calls = calls;
        made.reelsFit = reelsFit;
        // A symbol's hash is its place in this list, so A is 0 and B is 1 in the parsed strips.
        made._symbolSettings = {std::make_shared<SymbolSetting>("A", nullptr),
                                std::make_shared<SymbolSetting>("B", nullptr)};
        made._closeButton = &object.CreateChild("BTN_Close").AddComponent<Engine::Button>();
        if (withAnimator) {
            made._animator = &object.AddComponent<Engine::Animator>();
        }
        // The members above are filled first, as a loaded scene would have them set before
        // injection.
        made.Init(host, audio, storage, limit, pools);
        game = &made;
        // Left out by a test that needs to subscribe before the initialisation.
        if (initialize) {
            made.Initialize();
        }
        return made;
    }
    void Run(double seconds) { scene.driver.RunFor(Core::TimeSpan::FromSeconds(seconds)); }
    // The exchange empties the vector but keeps the vector object, so the game and the fakes go on
    // writing to the same list.
    std::vector<std::string> TakeCalls() { return std::exchange(*calls, {}); }

    Engine::Testing::SceneFixture scene;
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<FakeSlotGameContainerService> host = std::make_shared<FakeSlotGameContainerService>();
    std::shared_ptr<Framework::FakeAudioService> audio = std::make_shared<Framework::FakeAudioService>();
    std::shared_ptr<Framework::FakeKeyValueStorage> storage =
        std::make_shared<Framework::FakeKeyValueStorage>();
    std::shared_ptr<SlotClient::FakeSlotLimitService> limit =
        std::make_shared<SlotClient::FakeSlotLimitService>();
    std::shared_ptr<Testing::FakePoolFactory> pools = std::make_shared<Testing::FakePoolFactory>();
    TestSoloGame* game = nullptr;
    bool disposed = false;
};

TEST(BaseSoloSlotGameServiceTest, OpensInLoadingAndBecomesPlayableAfterItsOpeningAnimation) {
    SoloGameFixture f;
    // Index 7 is beyond the five bets, so it is clamped to 4, the last one, whose bet per line is
    // 5.
    f.storage->texts["goldvale"] = R"({"BetPerLineIndex":7})";
    TestSoloGame& game = f.Open();

    EXPECT_EQ(f.TakeCalls(), (std::vector<std::string>{"OnGameLoaded"}));
    EXPECT_EQ(game.SlotGameState(), SlotGameState::Loading);
    EXPECT_FALSE(game._closeButton->Interactable());
    EXPECT_EQ(game.BetPerLineIndex(), 4);
    EXPECT_EQ(game.BetPerLine(), 5);
    ASSERT_EQ(game.ParsedReels().size(), 3U);
    // The strip B, A reads as hashes 1 and 0.
    EXPECT_EQ(game.ParsedReels()[1], (SlotGameUtils::Strip{{1, 0}, {0, 0}}));
    EXPECT_TRUE(game.ParsedReels()[2].empty());

    // The two runs bracket the opening wait: still loading after 0.3 seconds, playable after 0.4.
    f.Run(0.3);
    EXPECT_EQ(game.SlotGameState(), SlotGameState::Loading);
    f.Run(0.1);
    EXPECT_EQ(f.TakeCalls(), (std::vector<std::string>{"RestoreState"}));
    EXPECT_EQ(game.SlotGameState(), SlotGameState::Idle);
    EXPECT_TRUE(game._closeButton->Interactable());
}

// A wait for the game's initialisation completes once: at its end for a wait taken before, at once for one
// taken after; a wait ended by its owner before the initialisation never runs.
TEST(BaseSoloSlotGameServiceTest, AWaitForTheInitialisationCompletesOnceBeforeOrAfterIt) {
    SoloGameFixture f;
    // Initialize is held back so that the first two waits are taken before it.
    TestSoloGame& game = f.Open(false, true, false);
    int before = 0;
    int ended = 0;
    int completed = 0;
    Rx::CompositeDisposable owner;
    game.WhenInitialized().Subscribe([&] { ++before; }, [&] { ++completed; }).AddTo(owner);
    Rx::Disposable gone = game.WhenInitialized().Subscribe([&] { ++ended; });
    gone.Dispose();
    EXPECT_EQ(before, 0);
    game.Initialize();
    EXPECT_EQ(before, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(ended, 0);
    int after = 0;
    game.WhenInitialized().Subscribe([&] { ++after; }).AddTo(owner);
    EXPECT_EQ(after, 1);
    // Time passing must not fire either wait again.
    f.Run(1);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 1);
}

TEST(BaseSoloSlotGameServiceTest, ClosesAtOnceWithoutAnAnimatorAndAfterTheClosingAnimationWithOne) {
    for (const bool withAnimator : {false, true}) {
        SCOPED_TRACE(withAnimator ? "animator" : "no animator");
        SoloGameFixture f;
        TestSoloGame& game = f.Open(withAnimator);
        f.Run(0.5);
        // Drops the calls of the opening, so that the lists compared below hold the closing alone.
        f.TakeCalls();

        game._closeButton->Press();
        EXPECT_EQ(game.SlotGameState(), SlotGameState::Loading);
        EXPECT_FALSE(game._closeButton->Interactable());
        if (!withAnimator) {
            EXPECT_EQ(f.TakeCalls(),
                      (std::vector<std::string>{"OnGameClosed", "OnGameCloseAnimationFinished"}));
            continue;
        }
        EXPECT_EQ(f.TakeCalls(), (std::vector<std::string>{"OnGameClosed"}));
        // The host closing it again while the animation runs starts the closing over.
        f.Run(0.2);
        f.host->forceClose.Raise();
        f.Run(0.3);
        // It is now 0.5 seconds since the press but 0.3 since the restart. The closing takes
        // between 0.3 and 0.4 seconds, so the first run would have finished by now; the absent
        // finish call shows that its wait was dropped.
        EXPECT_EQ(f.TakeCalls(), (std::vector<std::string>{"OnGameClosed"}));
        f.Run(0.1);
        EXPECT_EQ(f.TakeCalls(), (std::vector<std::string>{"OnGameCloseAnimationFinished"}));
    }
}

TEST(BaseSoloSlotGameServiceTest, TheHostsForceCloseAndForceStopDependOnTheState) {
    SoloGameFixture f;
    TestSoloGame& game = f.Open();
    f.Run(0.5);
    f.TakeCalls();

    f.host->forceStop.Raise();  // Idle: nothing to stop
    game.SetSlotGameState(SlotGameState::SpinCanBeStopped);
    f.host->forceStop.Raise();
    // During a spin the forced close goes to OnForceCloseDuringSpin and the state stays as it is;
    // from Idle, further down, the same event closes the game.
    f.host->forceClose.Raise();
    EXPECT_EQ(f.TakeCalls(), (std::vector<std::string>{"Stop", "ForceCloseDuringSpin"}));
    EXPECT_EQ(game.SlotGameState(), SlotGameState::SpinCanBeStopped);

    game.SetSlotGameState(SlotGameState::Idle);
    f.host->forceClose.Raise();
    EXPECT_EQ(f.TakeCalls(), (std::vector<std::string>{"OnGameClosed", "OnGameCloseAnimationFinished"}));
}

TEST(BaseSoloSlotGameServiceTest, StripsThatDoNotFitCloseTheGameAtOnce) {
    SoloGameFixture f;
    // BindReels returns false here. The game is still reported as loaded before it is closed, so
    // the host sees the two calls in their usual order.
    TestSoloGame& game = f.Open(false, false);
    EXPECT_EQ(f.TakeCalls(),
              (std::vector<std::string>{"OnGameLoaded", "OnGameClosed", "OnGameCloseAnimationFinished"}));
    f.Run(0.5);
    EXPECT_TRUE(f.TakeCalls().empty());  // the opening wait was cancelled: it never becomes playable
    EXPECT_EQ(game.SlotGameState(), SlotGameState::Loading);
}

TEST(BaseSoloSlotGameServiceTest, DisposingDuringTheOpeningCancelsItAndResetsTheAutoSpinCounter) {
    SoloGameFixture f;
    TestSoloGame& game = f.Open();
    f.TakeCalls();
    game.Dispose();
    // Keeps the fixture's destructor from disposing the game again.
    f.disposed = true;
    // Runs past the end of the opening: a wait that had survived would add RestoreState to the
    // calls.
    f.Run(0.5);
    EXPECT_EQ(f.TakeCalls(), (std::vector<std::string>{"Reset"}));
}

}  // namespace
}  // namespace Tovak::Slots
