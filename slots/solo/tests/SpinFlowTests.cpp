#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/testing/SceneFixture.h"
#include "slots/contracts/ISlotViewModel.h"
#include "slots/contracts/testing/FakeSlotGameContainerService.h"
#include "slots/contracts/testing/FakeSlotViewModel.h"
#include "slots/solo/ASlotGameService.h"
#include "slots/solo/SymbolSetting.h"
#include "slots/solo/tests/FakeSymbolViewPools.h"
#include "slots/solo/tests/SoloLogCapture.h"

namespace Tovak::Slots {
namespace {

using Calls = std::shared_ptr<std::vector<std::string>>;

// A reel that records "ReelSpin(reel)" (with ", new strip" when it switches strips), "Land(reel, target)" and
// "StopAtOnce(reel)"; a ramp ends after its acceleration, a landing after its duration, in game time.
class FakeSoloReel final : public Engine::Component, public ISoloReelView {
public:
    FakeSoloReel(int index, Calls calls) : index(index), calls(std::move(calls)) {}

    void Bind(ISlotGameService& /*service*/, const Strip& /*strip*/, int /*reelIndex*/) override {}
    bool IsSpinning() const override { return spinning; }
    Rx::Observable<Rx::Unit> Spin(float /*speed*/, float accelerationDuration,
                                  const Strip* switchTo) override {
        calls->push_back("ReelSpin(" + std::to_string(index) + (switchTo != nullptr ? ", new strip)" : ")"));
        spinning = true;
        return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(accelerationDuration)).AsUnitObservable();
    }
    Rx::Observable<Rx::Unit> Land(int target, const Engine::AnimationCurve* /*curve*/,
                                  float duration) override {
        calls->push_back("Land(" + std::to_string(index) + ", " + std::to_string(target) + ")");
        landedAt.push_back(Object().World()->Loop().Time());
        spinning = false;
        return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(duration)).AsUnitObservable();
    }
    void StopAtOnce() override {
        calls->push_back("StopAtOnce(" + std::to_string(index) + ")");
        spinning = false;
    }
    void SetSpinSound(std::shared_ptr<Engine::AudioClip> /*clip*/, float /*volume*/, float pitch) override {
        calls->push_back("SetSpinSound(" + std::to_string(index) + ", " + std::to_string(pitch).substr(0, 3) +
                         ")");
    }
    void LateSymbolUpdate() override {}

    int index;
    Calls calls;
    bool spinning = false;
    std::vector<double> landedAt;
};

class TestGame final : public ASlotGameService<FakeSoloReel> {
public:
    std::string SlotGameId() const override { return "goldvale"; }
    int LinesCount() const override { return 5; }

    std::vector<int> anticipated;
    int fanfare = -1;

protected:
    int SelectFanfare() override { return fanfare; }
    bool IsAnticipationOnReel(int reelIndex) const override {
        return std::find(anticipated.begin(), anticipated.end(), reelIndex) != anticipated.end();
    }
};

// Records "Activate(name)" and "Deactivate(name)"; its animation ends after seconds (never below 0).
class FakeFanfare final : public ISoloFanfareView {
public:
    FakeFanfare(std::string name, float seconds, Calls calls)
        : name(std::move(name)), seconds(seconds), calls(std::move(calls)) {}

    std::string Name() const override { return name; }
    void Activate() override { calls->push_back("Activate(" + name + ")"); }
    void Deactivate() override { calls->push_back("Deactivate(" + name + ")"); }
    Rx::Observable<Rx::Unit> AnimationFinished() override {
        return seconds < 0 ? Rx::Observable<>::Never<Rx::Unit>()
                           : Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(seconds)).AsUnitObservable();
    }

    std::string name;
    float seconds;
    Calls calls;
};

// Records "Prepare(n)", "DrawLine(index, cells)" and "RemoveAllLines".
class FakeLines final : public ISoloLinesView {
public:
    explicit FakeLines(Calls calls) : calls(std::move(calls)) {}
    void Prepare(int linesCount) override { calls->push_back("Prepare(" + std::to_string(linesCount) + ")"); }
    void DrawLine(int paylineIndex, const std::vector<SlotCell>& cells) override {
        calls->push_back("DrawLine(" + std::to_string(paylineIndex) + ", " + std::to_string(cells.size()) +
                         ")");
    }
    void RemoveAllLines() override { calls->push_back("RemoveAllLines"); }

    Calls calls;
};

class Outcome final : public ISlotOutcome {
public:
    explicit Outcome(int multiplier) : multiplier(multiplier) {}
    int Multiplier() const override { return multiplier; }
    int PaylineIndex() const override { return paylineIndex; }
    const std::optional<std::vector<SlotCell>>& Payline() const override { return payline; }
    const std::vector<SlotCell>& Combination() const override { return combination; }
    int FreeSpins() const override { return 0; }
    Slots::SlotOutcomeType SlotOutcomeType() const override { return type; }

    int multiplier;
    int paylineIndex = 0;
    std::optional<std::vector<SlotCell>> payline;
    std::vector<SlotCell> combination;
    Slots::SlotOutcomeType type = Slots::SlotOutcomeType::Regular;
};

// A win on the line of that index through the cells (none: no payline at all).
std::shared_ptr<Outcome> LineWin(int index, const std::vector<SlotCell>* cells,
                                 SlotOutcomeType type = SlotOutcomeType::Regular) {
    auto outcome = std::make_shared<Outcome>(1);
    outcome->paylineIndex = index;
    if (cells != nullptr) {
        outcome->payline.emplace(*cells);
    }
    outcome->type = type;
    return outcome;
}

struct SpinFixture {
    explicit SpinFixture(int limit = 1000, int reelCount = 2)
        : limit(std::make_shared<SlotClient::FakeSlotLimitService>(limit)) {
        // Base strips, then one free-spin strip per reel.
        host->reels.assign(static_cast<std::size_t>(reelCount) * 2, {"A", "B", "A"});
        host->betsPerLine = {100};
        host->reelStops = {1, 2, 0};
        host->calls = calls;
        this->limit->calls = calls;
        Engine::SceneObject& object = scene.scene.CreateObject("Goldvale");
        game = &object.AddComponent<TestGame>();
        for (int i = 0; i < reelCount; ++i) {
            reels.push_back(
                &object.CreateChild("Reel" + std::to_string(i)).AddComponent<FakeSoloReel>(i, calls));
            game->_reelViews.emplace_back(reels.back());
        }
        game->_symbolSettings = {std::make_shared<SymbolSetting>("A", nullptr),
                                 std::make_shared<SymbolSetting>("B", nullptr)};
        game->Init(host, audio, storage, this->limit, pools);
    }
    ~SpinFixture() { game->Dispose(); }
    SpinFixture(const SpinFixture&) = delete;
    SpinFixture& operator=(const SpinFixture&) = delete;

    void Open() {
        game->Initialize();
        Run(0.5);
        calls->clear();
    }
    void Run(double seconds) { scene.driver.RunFor(Core::TimeSpan::FromSeconds(seconds)); }
    // Runs frames until a spin waits for its answer (at most 30 s).
    bool RunUntilHeld() {
        for (int step = 0; step < 300 && !host->IsSpinHeld(); ++step) {
            Run(0.1);
        }
        return host->IsSpinHeld();
    }
    int Count(const std::string& prefix) const {
        return static_cast<int>(std::count_if(calls->begin(), calls->end(),
                                              [&](const std::string& c) { return c.starts_with(prefix); }));
    }

    Engine::Testing::SceneFixture scene;
    Testing::SoloLogCapture log;
    Calls calls = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<FakeSlotGameContainerService> host = std::make_shared<FakeSlotGameContainerService>();
    std::shared_ptr<Framework::FakeAudioService> audio = std::make_shared<Framework::FakeAudioService>();
    std::shared_ptr<Framework::FakeKeyValueStorage> storage =
        std::make_shared<Framework::FakeKeyValueStorage>();
    std::shared_ptr<SlotClient::FakeSlotLimitService> limit;
    std::shared_ptr<Testing::FakePoolFactory> pools = std::make_shared<Testing::FakePoolFactory>();
    TestGame* game = nullptr;
    std::vector<FakeSoloReel*> reels;
};

TEST(SoloSpinFlowTest, AWinningSpinIsPaidLandedCreditedOnceAndFinalised) {
    SpinFixture f;
    f.host->outcomes = {std::make_shared<Outcome>(2), std::make_shared<Outcome>(3)};
    f.Open();
    f.game->Spin(false);
    f.game->Spin(false);  // not Idle: ignored
    EXPECT_EQ(f.game->SlotGameState(), SlotGameState::SpinCanBeStopped);
    f.Run(3.6);  // 0.2 s to speed, the 3 s wait for a stop, 0.5 s more
    EXPECT_EQ(f.Count("Land("), 0);
    f.Run(0.2);
    EXPECT_EQ(f.Count("Land("), 1);
    f.Run(0.5);  // the next reel half a second later
    EXPECT_EQ(f.Count("Land("), 2);
    f.Run(10);

    EXPECT_EQ(f.Count("PayForSpin(500, false)"), 1);
    EXPECT_EQ(f.Count("Spin(0)"), 1);
    EXPECT_EQ(f.Count("StartPayoutRoll"), 1);
    EXPECT_EQ(f.Count("FinalizePayoutRoll(500)"), 1);
    EXPECT_EQ(f.Count("FinalizeSpin"), 1);
    EXPECT_EQ(f.game->Payout(), 500);
    EXPECT_EQ(f.game->SlotGameState(), SlotGameState::Idle);
    ASSERT_EQ(f.log.Sent(Framework::AnalyticsHook::slot_spin).size(), 1U);
    EXPECT_NE(f.log.Sent(Framework::AnalyticsHook::slot_spin)[0].find("500"), std::string::npos);
}

TEST(SoloSpinFlowTest, AStopPressLandsHalfASecondLaterAndARefusedPaymentStaysIdle) {
    SpinFixture f;
    f.Open();
    f.game->Spin(false);
    f.Run(0.5);
    f.game->Stop();
    f.Run(0.4);
    EXPECT_EQ(f.Count("Land("), 0);
    f.Run(0.2);
    EXPECT_EQ(f.Count("Land("), 1);
    f.Run(10);
    EXPECT_EQ(f.Count("StartPayoutRoll"), 0);  // nothing won: no payout calls
    EXPECT_EQ(f.Count("FinalizePayoutRoll"), 0);

    f.calls->clear();
    f.host->canPay = false;
    f.game->Spin(true);
    f.Run(5);
    EXPECT_EQ(f.game->SlotGameState(), SlotGameState::Idle);
    EXPECT_FALSE(f.game->IsAutoSpin());
    EXPECT_EQ(f.Count("Spin("), 0);
    EXPECT_EQ(f.Count("FinalizeSpin"), 0);
    EXPECT_EQ(f.log.Sent(Framework::AnalyticsHook::slot_spin).size(), 1U);
}

TEST(SoloSpinFlowTest, AFailedSpinIsFinalisedOnceAndNoSpinFollowsByItself) {
    struct Case {
        const char* name;
        bool autoSpin;
        int freeSpinsLeft;
        bool shownByHost;
    };
    for (const Case& c : {Case{"manual, shown by the host", false, 0, true},
                          Case{"auto-spin", true, 0, false}, Case{"free spins", false, 3, true}}) {
        SCOPED_TRACE(c.name);
        SpinFixture f;
        f.host->holdSpins = true;
        f.host->freeSpinsLeft = c.freeSpinsLeft;
        f.Open();
        f.game->Spin(c.autoSpin);
        f.Run(0.1);
        f.host->FailSpin(c.shownByHost
                             ? std::make_exception_ptr(SlotClient::SpinRequestErrorException("shown"))
                             : std::make_exception_ptr(std::runtime_error("lost")));
        f.Run(15);

        EXPECT_EQ(f.Count("Spin("), 1);
        EXPECT_EQ(f.Count("FinalizeSpin"), 1);
        EXPECT_EQ(f.Count("StopAtOnce("), 2);
        EXPECT_TRUE(f.log.Sent(Framework::AnalyticsHook::slot_spin).empty());
        EXPECT_EQ(f.game->SlotGameState(), SlotGameState::Idle);
        EXPECT_FALSE(f.game->IsAutoSpin());
        EXPECT_EQ(f.log.Errors().size(), c.shownByHost ? 0U : 1U);
    }
}

TEST(SoloSpinFlowTest, TheLimitClosesTheGameOnlyAfterAnAutoSpinSeriesReachedIt) {
    {
        SpinFixture f(0);
        f.Open();
        f.game->Spin(false);
        f.Run(10);
        EXPECT_EQ(f.Count("OnGameClosed"), 0);
        EXPECT_EQ(f.game->SlotGameState(), SlotGameState::Idle);
    }
    {
        SpinFixture f(2);
        f.Open();
        f.game->Spin(true);
        f.Run(30);
        EXPECT_EQ(f.Count("Spin("), 2);
        EXPECT_EQ(f.Count("FinalizeSpin"), 2);
        EXPECT_EQ(f.Count("OnGameClosed"), 1);
    }
}

TEST(SoloSpinFlowTest, ForceCloseDuringASpinClosesOnceItHasFinished) {
    SpinFixture f;
    f.Open();
    f.game->Spin(false);
    f.Run(1);
    f.host->forceClose.Raise();
    EXPECT_EQ(f.Count("OnGameClosed"), 0);
    f.Run(10);
    EXPECT_EQ(f.Count("FinalizeSpin"), 1);
    EXPECT_EQ(f.Count("OnGameClosed"), 1);
}

TEST(SoloSpinFlowTest, AnAnticipatedThirdReelLandsSevenSecondsAfterTheFirst) {
    SpinFixture f(1000, 3);
    f.game->anticipated = {2};
    f.game->_reelSpinStartSound = Engine::AudioClip::Create("Start", 1, 8000, {});
    f.game->_reelLandingSound = Engine::AudioClip::Create("Landing", 1, 8000, {});
    f.game->_reelLandingSoundVolume = 0.5F;
    f.game->_reelLandingSoundDelay = 0.1F;
    f.Open();
    f.game->Spin(false);
    f.game->Stop();
    f.Run(20);
    ASSERT_EQ(f.reels[2]->landedAt.size(), 1U);
    const double first = f.reels[0]->landedAt.at(0);
    EXPECT_NEAR(f.reels[1]->landedAt.at(0) - first, 0.5, 0.02);
    EXPECT_NEAR(f.reels[2]->landedAt.at(0) - first, 7.0, 0.02);  // its 0.2 s spin-up, then 6.8 s
    // The anticipated reel's loop plays at the anticipation's pitch (40 / 20); the start sound once per reel.
    EXPECT_EQ(f.Count("SetSpinSound(2, 2.0)"), 1);
    EXPECT_EQ(f.Count("SetSpinSound(0, 2.0)"), 0);
    EXPECT_EQ(std::count(f.audio->calls.begin(), f.audio->calls.end(), "PlaySound(clip Start, 0, 1)"), 3);
    EXPECT_EQ(std::count(f.audio->calls.begin(), f.audio->calls.end(), "PlaySound(clip Landing, 0.1, 0.5)"),
              3);
}

TEST(SoloSpinFlowTest, AFreeSpinSeriesRunsByItselfOnItsStripsAndReportsItsResultOnce) {
    SpinFixture f;
    f.host->holdSpins = true;
    f.Open();
    f.game->Spin(false);
    // The trigger spin, then two free spins; each answer sets what the host holds after that spin.
    for (const auto& [left, done] : {std::pair{2, 0}, std::pair{1, 1}, std::pair{0, 2}}) {
        ASSERT_TRUE(f.RunUntilHeld());
        f.host->freeSpinsLeft = left;
        f.host->freeSpinsDone = done;
        f.host->AnswerSpin();
    }
    f.Run(15);
    EXPECT_EQ(f.Count("PayForSpin(500, false)"), 1);
    EXPECT_EQ(f.Count("PayForSpin(500, true)"), 2);
    EXPECT_EQ(f.Count("ReelSpin(0, new strip)"), 1);  // the first free spin switches to the free-spin strip
    EXPECT_EQ(f.log.Sent(Framework::AnalyticsHook::free_spins_result).size(), 1U);
    EXPECT_EQ(f.game->SlotGameState(), SlotGameState::Idle);
    EXPECT_FALSE(f.game->IsFreeSpin());

    f.calls->clear();
    f.host->holdSpins = false;
    f.game->Spin(false);
    EXPECT_EQ(f.Count("ReelSpin(0, new strip)"), 1);  // and back to the base strip after the series
}

TEST(SoloSpinFlowTest, AWinPlaysTheChosenFanfareAndCutsOffOneThatNeverEnds) {
    struct Case {
        const char* name;
        int chosen;
        float seconds;
        std::vector<std::string> calls;
        std::vector<std::string> errors;
    };
    const std::vector<Case> cases{
        {"ends by itself", 1, 1, {"Activate(HugeWin)"}, {}},
        {"never ends",
         1,
         -1,
         {"Activate(HugeWin)", "Deactivate(HugeWin)"},
         {"Fanfare HugeWin lasted more then 20 seconds"}},
        {"none chosen", -1, 1, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpinFixture f;
        FakeFanfare big("BigWin", c.seconds, f.calls);
        FakeFanfare huge("HugeWin", c.seconds, f.calls);
        f.game->_fanfares = {&big, &huge};
        f.game->fanfare = c.chosen;
        f.host->outcomes = {std::make_shared<Outcome>(2)};
        f.Open();
        f.game->Spin(false);
        f.game->Stop();
        f.Run(30);
        std::vector<std::string> fanfares;
        std::copy_if(f.calls->begin(), f.calls->end(), std::back_inserter(fanfares),
                     [](const std::string& call) {
                         return call.starts_with("Activate(") || call.starts_with("Deactivate(");
                     });
        EXPECT_EQ(fanfares, c.calls);
        EXPECT_EQ(f.log.Errors(), c.errors);
        EXPECT_EQ(f.Count("FinalizeSpin"), 1);
        EXPECT_EQ(f.game->SlotGameState(), SlotGameState::Idle);
    }
}

TEST(SoloSpinFlowTest, DrawsTheRegularOutcomesLinesAndNoneForAPaylineWithoutCells) {
    SpinFixture f;
    FakeLines lines(f.calls);
    f.game->_linesView = &lines;
    const std::vector<SlotCell> row{{0, 1}, {1, 1}};
    const std::vector<SlotCell> none;
    f.host->outcomes = {LineWin(3, &row), LineWin(4, &none), LineWin(5, nullptr),
                        LineWin(6, &row, SlotOutcomeType::FreeSpins)};
    f.game->Initialize();
    EXPECT_EQ(f.Count("Prepare(5)"), 1);
    f.Run(0.5);
    f.game->Spin(false);
    f.game->Stop();
    f.Run(10);
    EXPECT_EQ(f.Count("DrawLine("), 1);
    EXPECT_EQ(f.Count("DrawLine(3, 2)"), 1);
    f.calls->clear();
    f.game->Spin(false);
    EXPECT_EQ(f.Count("RemoveAllLines"), 1);  // the next spin takes the lines away
}

TEST(SoloSpinFlowTest, DisposingDuringTheRollUpCreditsThePayoutOnce) {
    auto f = std::make_unique<SpinFixture>();
    f->host->outcomes = {std::make_shared<Outcome>(4)};
    f->Open();
    f->game->Spin(false);
    f->game->Stop();
    f->Run(5);  // landed by 4.2 s (0.2 + 0.5 + 0.5 + 3), rolling 0.5 s later for 2 s
    const Calls calls = f->calls;
    EXPECT_EQ(f->Count("StartPayoutRoll"), 1);
    f.reset();
    EXPECT_EQ(std::count(calls->begin(), calls->end(), "FinalizePayoutRoll(400)"), 1);
}

}  // namespace
}  // namespace Tovak::Slots
