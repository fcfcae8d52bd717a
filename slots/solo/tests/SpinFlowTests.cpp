#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "platform/engine/scene/Component.h"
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

// A reel that records "ReelSpin(reel)", "Land(reel, target)" and "StopAtOnce(reel)"; a ramp ends after its
// acceleration, a landing after its duration, in game time.
class FakeSoloReel final : public Engine::Component, public ISoloReelView {
public:
    FakeSoloReel(int index, Calls calls) : index(index), calls(std::move(calls)) {}

    void Bind(ISlotGameService& /*service*/, const Strip& /*strip*/, int /*reelIndex*/) override {}
    bool IsSpinning() const override { return spinning; }
    Rx::Observable<Rx::Unit> Spin(float /*speed*/, float accelerationDuration,
                                  const Strip* /*switchTo*/) override {
        calls->push_back("ReelSpin(" + std::to_string(index) + ")");
        spinning = true;
        return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(accelerationDuration)).AsUnitObservable();
    }
    Rx::Observable<Rx::Unit> Land(int target, const Engine::AnimationCurve* /*curve*/,
                                  float duration) override {
        calls->push_back("Land(" + std::to_string(index) + ", " + std::to_string(target) + ")");
        spinning = false;
        return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(duration)).AsUnitObservable();
    }
    void StopAtOnce() override {
        calls->push_back("StopAtOnce(" + std::to_string(index) + ")");
        spinning = false;
    }
    void LateSymbolUpdate() override {}

    int index;
    Calls calls;
    bool spinning = false;
};

class TestGame final : public ASlotGameService<FakeSoloReel> {
public:
    std::string SlotGameId() const override { return "goldvale"; }
    int LinesCount() const override { return 5; }
};

class Outcome final : public ISlotOutcome {
public:
    explicit Outcome(int multiplier) : multiplier_(multiplier) {}
    int Multiplier() const override { return multiplier_; }
    int PaylineIndex() const override { return 0; }
    const std::optional<std::vector<SlotCell>>& Payline() const override { return payline_; }
    const std::vector<SlotCell>& Combination() const override { return combination_; }
    int FreeSpins() const override { return 0; }
    Slots::SlotOutcomeType SlotOutcomeType() const override { return Slots::SlotOutcomeType::Regular; }

private:
    int multiplier_;
    std::optional<std::vector<SlotCell>> payline_;
    std::vector<SlotCell> combination_;
};

struct SpinFixture {
    explicit SpinFixture(int limit = 1000)
        : limit(std::make_shared<SlotClient::FakeSlotLimitService>(limit)) {
        host->reels = {{"A", "B", "A"}, {"B", "A", "B"}, {"A", "A", "B"}, {"B", "B", "A"}};
        host->betsPerLine = {100};
        host->reelStops = {1, 2};
        host->calls = calls;
        this->limit->calls = calls;
        Engine::SceneObject& object = scene.scene.CreateObject("Goldvale");
        game = &object.AddComponent<TestGame>();
        for (int i = 0; i < 2; ++i) {
            game->_reelViews.emplace_back(
                &object.CreateChild("Reel" + std::to_string(i)).AddComponent<FakeSoloReel>(i, calls));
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
