#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/rx/Subject.h"
#include "slots/solo/GoldvaleSlotGame.h"
#include "slots/solo/SunqueenSlotGame.h"
#include "slots/solo/tests/SoloSpinFixture.h"

namespace Tovak::Slots {
namespace {

using namespace Testing;

class TestGoldvale final : public ASlotGameService<FakeSoloReel, GoldvaleSlotGame> {
public:
    using GoldvaleSlotGame::GetReelLandingSound;
    using GoldvaleSlotGame::IsAnticipationOnReel;
};

class TestSunqueen final : public ASlotGameService<FakeSoloReel, SunqueenSlotGame> {
public:
    using SunqueenSlotGame::GetReelLandingSound;
    using SunqueenSlotGame::IsAnticipationOnReel;
};

// Records "Show(restore)", "Show" and "Hide"; Press stands for one of its buttons.
class FakeFreeSpinPopUp final : public ISoloFreeSpinFanfareView {
public:
    explicit FakeFreeSpinPopUp(Calls calls) : calls(std::move(calls)) {}
    void Show(bool isRestoreState) override { calls->push_back(isRestoreState ? "Show(restore)" : "Show"); }
    void Hide() override { calls->push_back("Hide"); }
    Rx::Observable<Rx::Unit> AnimationFinished() override { return pressed; }
    void Press() { pressed.OnNext(Rx::Unit{}); }

    Calls calls;
    Rx::Subject<Rx::Unit> pressed;
};

SymbolTable::Settings Settings(const std::vector<std::string>& codes) {
    SymbolTable::Settings settings;
    for (const std::string& code : codes) {
        settings.push_back(std::make_shared<SymbolSetting>(code, nullptr));
    }
    return settings;
}

std::shared_ptr<Engine::AudioClip> Clip() {
    return Engine::AudioClip::Create("Clip", 1, 8000, {0, 0});
}

// Four fanfares "0" to "3", each over in 0.1 s.
template <class Fixture>
std::vector<std::unique_ptr<FakeFanfare>> AddFanfares(Fixture& f) {
    std::vector<std::unique_ptr<FakeFanfare>> fanfares;
    for (int i = 0; i < 4; ++i) {
        fanfares.push_back(std::make_unique<FakeFanfare>(std::to_string(i), 0.1F, f.calls));
        f.game->_fanfares.push_back(fanfares.back().get());
    }
    return fanfares;
}

std::shared_ptr<Outcome> Win(int multiplier, SlotOutcomeType type = SlotOutcomeType::Regular) {
    auto outcome = std::make_shared<Outcome>(multiplier);
    outcome->type = type;
    return outcome;
}

// Reel 2 spins on when the first two reels show real symbols in their third row, a wild among them and no
// blocker; the symbol at hash 0 and a blank never count.
TEST(GoldvaleSlotGameTest, TheThirdReelIsAnticipatedOnAWildBesideARealSymbolWithoutABlocker) {
    struct Case {
        const char* reel0;
        const char* reel1;
        bool anticipated;
    };
    for (const Case& c : {Case{"WildX10", "B", true}, Case{"B", "WildX20", true}, Case{"B", "B", false},
                          Case{"Blocker", "WildX20", false}, Case{"WildX10", "Blocker", false},
                          Case{"A", "WildX10", false}, Case{"Gap", "WildX10", false}}) {
        SCOPED_TRACE(std::string(c.reel0) + " " + c.reel1);
        SoloSpinFixture<TestGoldvale> f(1000, 3);
        f.game->_symbolSettings = Settings({"A", "B", "WildX10", "WildX20", "Blocker"});
        f.host->reels = {{"B", "B", c.reel0, "B"}, {"B", "B", c.reel1, "B"}, {"B", "A", "B", "A"}};
        f.host->reelStops = {0, 0, 0};
        f.Open();
        EXPECT_FALSE(f.game->IsAnticipationOnReel(0));
        EXPECT_FALSE(f.game->IsAnticipationOnReel(1));
        EXPECT_EQ(f.game->IsAnticipationOnReel(2), c.anticipated);
    }
}

// A reel spinning on in anticipation plays the anticipation sound once, as it starts to.
TEST(GoldvaleSlotGameTest, AnAnticipatedReelPlaysTheAnticipationSound) {
    SoloSpinFixture<TestGoldvale> f(1000, 3);
    f.game->_symbolSettings = Settings({"A", "B", "WildX10", "WildX20", "Blocker"});
    f.host->reels = {{"B", "B", "WildX10", "B"}, {"B", "B", "B", "B"}, {"B", "A", "B", "A"}};
    f.host->reelStops = {0, 0, 0};
    f.game->_anticipationSound = Engine::AudioClip::Create("Anticipation", 1, 8000, {0, 0});
    f.Open();
    f.audio->calls.clear();
    f.game->Spin(false);
    f.Run(15);
    EXPECT_EQ(std::count(f.audio->calls.begin(), f.audio->calls.end(), "PlaySound(clip Anticipation, 0, 1)"),
              1)
        << testing::PrintToString(f.audio->calls);
}

// The label counts the spins left of an auto-spin series and hides for a manual spin; at the opening, with no
// auto spin running, it is hidden.
TEST(GoldvaleSlotGameTest, TheSpinsLeftLabelShowsOnlyForAutoSpinsAfterTheyAreCounted) {
    SoloSpinFixture<TestGoldvale> f(10);
    auto& label = f.scene.scene.CreateObject<Engine::RectTransform>("TMP_SpinsLeft")
                      .Object()
                      .AddComponent<Engine::Label>();
    f.game->_spinLeftText = &label;
    f.Open();
    EXPECT_EQ(label.Text(), "spins left 10");
    EXPECT_FALSE(label.Object().ActiveSelf()) << "at the opening";
    f.game->Spin(false);
    EXPECT_FALSE(label.Object().ActiveSelf());
    f.Run(10);
    f.game->Spin(true);
    EXPECT_TRUE(label.Object().ActiveSelf());
    EXPECT_EQ(label.Text(), "spins left 9");
}

TEST(GoldvaleSlotGameTest, EachReelLandsWithItsOwnSound) {
    SoloSpinFixture<TestGoldvale> f(1000, 3);
    auto first = Clip();
    auto second = Clip();
    auto third = Clip();
    f.game->_reelLandingSound = first;
    f.game->_reel2LandingSound = second;
    f.game->_reel3LandingSound = third;
    EXPECT_EQ(f.game->GetReelLandingSound(0), first);
    EXPECT_EQ(f.game->GetReelLandingSound(1), second);
    EXPECT_EQ(f.game->GetReelLandingSound(2), third);
    EXPECT_EQ(f.game->GetReelLandingSound(3), third);
}

// The fanfare goes by the total multiplier; from 10 on it also ends a running auto-spin.
TEST(GoldvaleSlotGameTest, TheFanfareFollowsTheTotalMultiplierAndABigOneEndsAutoSpin) {
    struct Case {
        int multiplier;
        const char* fanfare;
        bool autoSpinGoesOn;
    };
    for (const Case& c : {Case{9, "0", true}, Case{10, "1", false}, Case{24, "1", false},
                          Case{25, "2", false}, Case{50, "3", false}}) {
        SCOPED_TRACE(c.multiplier);
        SoloSpinFixture<TestGoldvale> f;
        const auto fanfares = AddFanfares(f);
        f.host->outcomes = {Win(c.multiplier)};
        f.Open();
        f.game->Spin(true);
        f.Run(8);
        EXPECT_EQ(f.Count("Activate("), 1);
        EXPECT_EQ(f.Count(std::string("Activate(") + c.fanfare + ")"), 1);
        EXPECT_EQ(f.game->IsAutoSpin(), c.autoSpinGoesOn);
    }
}

// A spin of five reels lands about 9.2 s after its start (3.7 s to the first landing, four more 0.5 s apart,
// 3 s of landing, 0.5 s before the fanfares).
// Sunqueen over five base strips and five free-spin strips of 20 cells, the scatters where a test puts them.
struct SunqueenFixture : SoloSpinFixture<TestSunqueen> {
    explicit SunqueenFixture(const std::vector<int>& reelsWithScatter = {}) : SoloSpinFixture(1000, 5) {
        game->_symbolSettings = Settings({"A", "B", "Scatter"});
        host->reels.assign(10, std::vector<std::string>(20, "B"));
        for (int reel : reelsWithScatter) {
            host->reels[static_cast<std::size_t>(reel)][1] = "Scatter";
        }
        host->reelStops = {0, 0, 0, 0, 0};
        host->betsPerLine = {1, 2};
        game->_freeSpinFanfare = &popUp;
    }
    FakeFreeSpinPopUp popUp{calls};
};

TEST(SunqueenSlotGameTest, LandedScattersAnticipateTheLaterReelsAndPlayTheirOwnLandingSound) {
    struct Case {
        std::vector<int> scatters;
        std::vector<bool> anticipated;
    };
    for (const Case& c :
         {Case{{0, 1}, {false, false, true, true, true}}, Case{{0, 2}, {false, false, false, true, true}},
          Case{{0}, {false, false, false, false, false}}}) {
        SCOPED_TRACE(testing::PrintToString(c.scatters));
        SunqueenFixture f(c.scatters);
        auto normal = Clip();
        auto scatter = Clip();
        f.game->_reelLandingSound = normal;
        f.game->_reelScatterLandingSound = scatter;
        f.Open();
        for (int reel = 0; reel < 5; ++reel) {
            EXPECT_EQ(f.game->IsAnticipationOnReel(reel), c.anticipated[static_cast<std::size_t>(reel)])
                << reel;
            const bool shows = std::find(c.scatters.begin(), c.scatters.end(), reel) != c.scatters.end();
            EXPECT_EQ(f.game->GetReelLandingSound(reel), shows ? scatter : normal) << reel;
        }
    }
}

TEST(SunqueenSlotGameTest, TheReelsStartAtTheScenesPositionsTheLastCellForMinusOne) {
    SunqueenFixture f;
    f.Open();
    std::vector<int> positions;
    for (int reel = 0; reel < 5; ++reel) {
        positions.push_back(f.game->GetInitialReelPosition(reel));
    }
    EXPECT_EQ(positions, (std::vector<int>{12, 5, 12, 19, 0}));
}

// The fanfare goes by the payout against the total bet (30 lines at 1): 150 is five times it.
TEST(SunqueenSlotGameTest, TheFanfareFollowsThePayoutAgainstTheTotalBet) {
    struct Case {
        int multiplier;
        const char* fanfare;
        bool autoSpinGoesOn;
    };
    for (const Case& c : {Case{0, nullptr, true}, Case{149, "0", true}, Case{150, "1", false},
                          Case{450, "2", false}, Case{750, "3", false}}) {
        SCOPED_TRACE(c.multiplier);
        SunqueenFixture f;
        const auto fanfares = AddFanfares(f);
        if (c.multiplier > 0) {
            f.host->outcomes = {Win(c.multiplier)};
        }
        f.Open();
        f.game->Spin(true);
        f.Run(11);
        EXPECT_EQ(f.Count("Activate("), c.fanfare != nullptr ? 1 : 0);
        if (c.fanfare != nullptr) {
            EXPECT_EQ(f.Count(std::string("Activate(") + c.fanfare + ")"), 1);
        }
        EXPECT_EQ(f.game->IsAutoSpin(), c.autoSpinGoesOn);
    }
}

// A trigger shows the pop-up, which takes the input: the game is Idle but refuses to spin. Once it is
// closed the free spins start by themselves, free and on the free-spin strips; the series' last spin shows
// it again and the game goes back to the base strips.
TEST(SunqueenSlotGameTest, ATriggerShowsThePopUpThatRefusesSpinsThenTheSeriesRunsByItself) {
    SunqueenFixture f;
    f.host->outcomes = {Win(0, SlotOutcomeType::FreeSpins)};
    f.host->holdSpins = true;
    f.Open();
    f.game->Spin(false);
    ASSERT_TRUE(f.RunUntilHeld());
    f.host->freeSpinsLeft = 2;
    f.host->holdSpins = false;
    f.host->AnswerSpin();
    f.Run(11);
    ASSERT_EQ(f.Count("Show"), 1);
    EXPECT_TRUE(f.game->IsFreeSpinPopUpWaiting());
    EXPECT_EQ(f.game->SlotGameState(), SlotGameState::Idle);
    f.game->Spin(false);
    f.Run(1);
    EXPECT_EQ(f.Count("PayForSpin("), 1);

    // The first free spin: one left after it.
    f.host->outcomes = {};
    f.host->holdSpins = true;
    f.calls->clear();
    f.popUp.Press();
    ASSERT_TRUE(f.RunUntilHeld());
    EXPECT_EQ(f.Count("Hide"), 1);
    EXPECT_EQ(f.Count("PayForSpin(30, true)"), 1);
    EXPECT_EQ(f.Count("ReelSpin(0, new strip)"), 1);
    f.host->freeSpinsLeft = 1;
    f.host->freeSpinsDone = 1;
    f.host->AnswerSpin();

    // The series' last spin: the pop-up's complete form, then back to the base strips.
    f.calls->clear();
    ASSERT_TRUE(f.RunUntilHeld());
    EXPECT_EQ(f.Count("PayForSpin(30, true)"), 1);
    f.host->freeSpinsLeft = 0;
    f.host->freeSpinsDone = 2;
    f.host->holdSpins = false;
    f.host->AnswerSpin();
    f.Run(11);
    EXPECT_EQ(f.Count("Show"), 1);
    f.popUp.Press();
    f.Run(3);
    EXPECT_EQ(f.Count("PayForSpin("), 1);  // nothing more by itself
    f.game->Spin(false);
    f.Run(1);
    EXPECT_EQ(f.Count("PayForSpin(30, false)"), 1);
    EXPECT_EQ(f.Count("ReelSpin(0, new strip)"), 1);
}

// Opened with free spins pending, the game takes the series' bet when it is one of the bets, shows the
// pop-up's restore form and resumes the series free once it is closed.
TEST(SunqueenSlotGameTest, OpenedWithPendingFreeSpinsItResumesTheSeriesAtItsBet) {
    struct Case {
        int seriesBet;
        int betIndex;
        const char* payment;
    };
    for (const Case& c : {Case{2, 1, "PayForSpin(60, true)"}, Case{7, 0, "PayForSpin(30, true)"}}) {
        SCOPED_TRACE(c.seriesBet);
        SunqueenFixture f;
        f.host->freeSpinsLeft = 3;
        f.host->freeSpinsDone = 2;
        f.host->freeSpinsBetPerLine = c.seriesBet;
        f.game->Initialize();
        f.Run(0.5);
        EXPECT_EQ(f.Count("Show(restore)"), 1);
        EXPECT_EQ(f.game->BetPerLineIndex(), c.betIndex);
        EXPECT_EQ(f.Count("PayForSpin("), 0);
        f.popUp.Press();
        f.Run(1);
        EXPECT_EQ(f.Count(c.payment), 1);
    }
}

}  // namespace
}  // namespace Tovak::Slots
