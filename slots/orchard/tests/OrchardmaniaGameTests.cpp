/*
 * Plays ordinary spins of the game and checks its own rules on top of the engine's: fanfares,
 * anticipation, landing sounds, start positions and the displays that follow the bet. A test
 * prepares the fake model, calls Configure, and then either asks the game directly or spins and
 * waits for Idle. Model data that the game reads while it is being configured has to be set
 * beforehand, while outcomes can be changed between spins.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/ui/AText.h"
#include "slots/contracts/ISlotOutcome.h"
#include "slots/orchard/tests/OrchardFixture.h"
#include "slots/room/views/JackpotView.h"

namespace Tovak::SlotClient::Testing {
namespace {

using FanfareType = ABaseSlotGameService::FanfareType;

// A collected target above 0 makes this a jackpot with a counter, which switches off the
// anticipation for jackpot symbols. The default of 0 leaves it on.
std::shared_ptr<const Api::SlotRoomJackpotBalance> Jackpot(Api::SlotRoomJackpotType type, std::int64_t amount,
                                                           int collectedTarget = 0) {
    auto jackpot = std::make_shared<Api::SlotRoomJackpotBalance>();
    jackpot->set_type(type);
    jackpot->set_current_balance(amount);
    jackpot->set_collected_target(collectedTarget);
    return jackpot;
}

// With the fixture's bet of 1 per line the multiplier equals the payout, so 300 is three times the
// total bet of 100.
std::shared_ptr<const ISlotOutcome> Won(int multiplier) {
    auto outcome = std::make_shared<SlotOutcome>();
    outcome->multiplier = multiplier;
    return outcome;
}

// The row is fixed at 1, since the tests here depend on the reel alone.
std::shared_ptr<const Api::SlotRoomOutcomeSymbol> WildOn(int reel) {
    auto cell = std::make_shared<Api::SlotRoomOutcomeSymbol>();
    cell->set_reel(reel);
    cell->set_row(1);
    return cell;
}

TEST(OrchardmaniaGameTest, TheWinFanfareFollowsThePayoutOverTheTotalBetAndAJackpotWinsOverIt) {
    OrchardFixture f;
    OrchardmaniaSlotGameService& game = f.Configure();
    ASSERT_EQ(game.TotalBet(), 100);
    struct Case {
        int multiplier;
        std::vector<std::shared_ptr<const Api::SlotRoomJackpotBalance>> jackpots;
        FanfareType expected;
    };
    // 299 and 300 lie on either side of the first limit, three times the bet. 700 and 1200 are the
    // values at which the next two fanfares already apply. In the last case the grand jackpot
    // stands between two smaller ones, so taking simply the first or the last entry would fail,
    // and it also has to beat a massive win.
    const Case cases[] = {
        {299, {}, FanfareType::NoFanfare},
        {300, {}, FanfareType::BigWin},
        {700, {}, FanfareType::HugeWin},
        {1200, {}, FanfareType::MassiveWin},
        {0, {Jackpot(Api::mini_jackpot, 500)}, FanfareType::Jackpot},
        {1200,
         {Jackpot(Api::mini_jackpot, 500), Jackpot(Api::grand_jackpot, 50000),
          Jackpot(Api::minor_jackpot, 2000)},
         FanfareType::GrandJackpot},
    };
    // One game plays all the cases in turn, so a fanfare left over from the previous spin would
    // show up as a wrong result.
    for (const Case& c : cases) {
        f.model->outcomes = {Won(c.multiplier)};
        f.model->jackpotPayouts = c.jackpots;
        game.Spin(false);
        ASSERT_TRUE(f.RunUntilIdle()) << c.multiplier;
        EXPECT_EQ(game.LastFanfareType(), c.expected) << c.multiplier;
    }
    const std::vector<std::string> jackpots = f.log.Sent(Framework::AnalyticsHook::slot_room_jackpot);
    // One jackpot from the fifth case and three from the sixth. Index 2 is thus the sixth case's
    // second entry, the grand jackpot of 50000.
    ASSERT_EQ(jackpots.size(), 4u);
    EXPECT_NE(jackpots[2].find("[[slot_game_id: orchardmania][jackpot_type: 3][slot_bucks_amount: 50000]"),
              std::string::npos)
        << jackpots[2];
}

TEST(OrchardmaniaGameTest, TwoLikeJackpotSymbolsOnTheFirstReelsAnticipateTheLaterOnesWithoutACounter) {
    struct Case {
        const char* name;
        const char* onReel1;
        bool counter;
        std::vector<bool> anticipated;
    };
    const Case cases[] = {
        {"two MiniJP", "MiniJP", false, {false, false, true, true, true}},
        {"MiniJP and MinorJP", "MinorJP", false, {false, false, false, false, false}},
        {"with a jackpot counter", "MiniJP", true, {false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        OrchardFixture f;
        ISlotViewModel::Strip plain{"A", "B", "C", "A", "B", "C", "A", "B"};
        f.model->reels = std::vector<ISlotViewModel::Strip>(5, plain);
        // Rows 0 to 2 show stops 3 to 5.
        f.model->reels[0][4] = "MiniJP";
        f.model->reels[1][5] = c.onReel1;
        // Stop 6 lies just below the visible rows 3 to 5, so this symbol is on the strip but out
        // of sight.
        f.model->reels[2][6] = "MiniJP";
        f.model->reelStops = {3, 3, 3, 3, 3};
        if (c.counter) {
            f.model->jackpotBalances = {Jackpot(Api::mini_jackpot, 500, 10)};
        }
        OrchardmaniaSlotGameService& game = f.Configure();
        for (int reel = 0; reel < 5; ++reel) {
            // Asked without a spin: the answer comes from the stops the model already holds. Reels
            // 0 and 1 stay false even in the matching case, because the pair is complete only once
            // both have landed.
            EXPECT_EQ(game.IsAnticipationOnReel(reel), c.anticipated[static_cast<std::size_t>(reel)])
                << c.name << ", reel " << reel;
        }
    }
}

TEST(OrchardmaniaGameTest, RandomWildsAnticipateEveryReelAndSoundTheirOwnLandings) {
    OrchardFixture f;
    f.model->randomWildsPositions = {WildOn(2)};
    OrchardmaniaSlotGameService& game = f.Configure();
    EXPECT_TRUE(game.IsAnticipationOnReel(0));
    // The reel that holds the wild is not itself reported as anticipating, while reel 0, which has
    // none, is.
    EXPECT_FALSE(game.IsAnticipationOnReel(2));
    for (int reel = 0; reel < 5; ++reel) {
        EXPECT_EQ(game.GetReelLandingSound(reel), reel == 2 ? f.wildLanding : f.landing) << reel;
    }

    // Drops what was recorded during configuration, so that index 0 below is the first call of
    // this spin.
    f.calls->clear();
    game.Spin(false);
    ASSERT_TRUE(f.RunUntilIdle());
    std::vector<std::string> frames;
    for (const std::string& call : *f.calls) {
        if (call.find("Frame") != std::string::npos || call.find("Anticipation") != std::string::npos) {
            frames.push_back(call);
        }
    }
    auto what = [](const std::string& call) { return call.substr(call.find(' ') + 1); };
    // The landings are planned when the reels have started (3 s, the stop time-out): the slot frame goes up
    // at once, the reel frame comes onto reel 0 two seconds later and walks on as each reel starts landing.
    ASSERT_GE(frames.size(), 5u);
    const double planned = std::stod(frames[0]);
    EXPECT_EQ(what(frames[0]), "ResetAnticipation");
    EXPECT_EQ(what(frames[1]), "ShowSlotFrame(-3.6)");
    // The two seconds are WildsAnticipationDelay. The tolerance allows for the timer firing on a
    // whole frame.
    EXPECT_NEAR(std::stod(frames[2]) - planned, 2, 0.05);
    EXPECT_EQ(what(frames[2]), "ShowReelFrame(-3.6)");
    EXPECT_EQ(what(frames[3]), "HideSlotFrame");
    // Reel 1's position: the frame has moved one step of 1.8 to the right of reel 0.
    EXPECT_EQ(what(frames[4]), "ShowReelFrame(-1.8)");
    EXPECT_EQ(what(frames.back()), "HideReelFrame(0.5)");
}

TEST(OrchardmaniaGameTest, TheReelsStartAtTheGamesPositionsOutsideFreeSpins) {
    OrchardFixture f;
    OrchardmaniaSlotGameService& game = f.Configure();
    const std::vector<int> expected{12, 5, 12, -1, 0};
    for (int reel = 0; reel < 5; ++reel) {
        EXPECT_EQ(game.GetInitialReelPosition(reel), expected[static_cast<std::size_t>(reel)]);
    }
    // One frame passes before the views are inspected.
    f.scene.driver.Step();
    // A starting cell shows in the top visible row, as a stop does: reel 3's is the strip's last entry.
    const std::shared_ptr<ISlotSymbolView> top = game._reelViews[3]->GetSymbolForVisiblePosition(0);
    ASSERT_NE(top, nullptr);
    // "Wild" stands on the strip once, at index 15, so finding it proves that -1 was taken as the
    // last entry.
    EXPECT_EQ(game.GetSettingsForSymbol(top->Index())->Code(), "Wild");
}

TEST(OrchardmaniaGameTest, TheBetDecidesWhichJackpotsAndWhetherTheBonusRoundCanBeWon) {
    OrchardFixture f;
    // The lowest bet, 10, is below both limits used here: 50 for the bonus round and 100 for the
    // major jackpot.
    f.model->betsPerLine = {10, 50, 100};
    f.model->bonusRoundEligibleBetPerLine = 50;
    f.model->jackpotEligibleBetPerLine = {0, 50, 100, 100};
    f.model->bonusRoundQualificationProgress = 250;
    Engine::SceneObject& pot = f.scene.scene.CreateObject("MajorPot");
    JackpotView& major = pot.AddComponent<JackpotView>();
    major._jackpotId = Api::major_jackpot;
    Engine::SceneObject& overlay = f.scene.scene.CreateObject("NotEligible");
    major._nonEligibleBetState = &overlay;
    // Has to happen before Configure, which hands the views to the game.
    f.jackpotViews = {&major};
    OrchardmaniaSlotGameService& game = f.Configure();
    EXPECT_EQ(f.CallsWith("Set"),
              (std::vector<std::string>{"SetEligibleBet(false)", "SetQualificationProgress(250)"}));
    EXPECT_TRUE(overlay.ActiveSelf());
    f.calls->clear();
    // The first step reaches 50, exactly the bonus round's limit, which already counts as
    // eligible. The second reaches 100 and reports true again: the view is told at each change of
    // bet, even if the answer stays the same.
    game.IncreaseBetPerLine();
    game.IncreaseBetPerLine();
    EXPECT_EQ(f.CallsWith("SetEligibleBet"),
              (std::vector<std::string>{"SetEligibleBet(true)", "SetEligibleBet(true)"}));
    // At 100 the major jackpot's limit is met, so the overlay for bets that are too low is gone.
    EXPECT_FALSE(overlay.ActiveSelf());
}

}  // namespace
}  // namespace Tovak::SlotClient::Testing
