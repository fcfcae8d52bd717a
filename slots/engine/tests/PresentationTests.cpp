/*
 * Checks the effects shown around a spin: jackpot symbols and their tokens, collection items,
 * repeated loading of art, and random wilds. Tests place fake symbols in the reel views with Show
 * and put the matching data into the model; these are separate fakes, so the test has to keep them
 * in step. After Configure and Spin the outcome is read from the logged calls. Where timing
 * matters, a loop steps frame by frame and notes the game time at which a call first appears.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "protocol/common/SlotRoomCollectionItem.pb.h"
#include "protocol/common/SlotRoomJackpotBalance.pb.h"
#include "protocol/common/SlotRoomOutcomeSymbol.pb.h"
#include "slots/engine/tests/SlotEngineFixture.h"

namespace Tovak::SlotClient {
namespace {

using Testing::SlotEngineFixture;
using Testing::Symbol;
using Testing::TestSlotGame;

// With a target of 0 the jackpot has no counter, and the view is then given the balance alone.
std::shared_ptr<Api::SlotRoomJackpotBalance> Balance(Api::SlotRoomJackpotType type, std::int64_t amount,
                                                     int counter, int target) {
    auto balance = std::make_shared<Api::SlotRoomJackpotBalance>();
    balance->set_type(type);
    balance->set_current_balance(amount);
    balance->set_collected_counter(counter);
    balance->set_collected_target(target);
    return balance;
}

// Shows symbol `index` (named `name`) in the top row of the reel.
std::shared_ptr<FakeSymbolView> Show(SlotEngineFixture& f, int reel, int row, int index,
                                     const std::string& name) {
    // The symbol logs into the fixture's list under its name, which is what tests search for, as
    // in "Win(jp0)". It replaces whatever the cell held, and the returned pointer refers to the
    // same object as the reel's.
    auto symbol = std::make_shared<FakeSymbolView>(index, name, f.calls);
    f.reels[static_cast<std::size_t>(reel)]->rows[static_cast<std::size_t>(row)] = symbol;
    return symbol;
}

TEST(PresentationTest, AnimatesEligibleJackpotSymbolsAndSendsTheirTokensWithACounter) {
    // Below the eligible bet even three symbols do nothing. With a counter a single symbol is
    // animated and sends a token; without one, two symbols are too few, and three are animated but
    // send none.
    struct Case {
        const char* name;
        int betIndex;
        int onReels;  // reels 0 … onReels − 1 show "MajorJP" in their top row, the strips hold it at the stop
        int target;    // the counter's target; 0: no counter
        int animated;  // win animations
        int tokens;
    };
    const std::vector<Case> cases = {
        {"below the eligible bet", 0, 3, 5, 0, 0},
        {"with a counter, even alone", 1, 1, 5, 1, 1},
        {"without a counter, two", 1, 2, 0, 0, 0},
        {"without a counter, three", 1, 3, 0, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeJackpotView major(Api::major_jackpot, "MajorJP", std::make_shared<std::vector<std::string>>());
        SlotEngineFixture f;
        // Added after the fixture's four symbols, so its index is 4, the number given to Show
        // below. It must be added before Configure, which builds the game from this list.
        f.symbols.push_back(Symbol("MajorJP"));
        f.jackpotViews = {&major};
        // The threshold of 50 separates the cases: bet index 0 plays 10 per line and is too low,
        // index 1 plays 50 and qualifies.
        f.model->jackpotEligibleBetPerLine = {0, 0, 50};
        f.model->jackpotBalances = {Balance(Api::major_jackpot, 5000, 2, c.target)};
        // Stop 0 makes entry 0 of each strip the one at the stop. The loop overwrites that entry
        // and shows the same symbol in the view.
        f.model->reelStops = {0, 0, 0, 0, 0};
        for (int reel = 0; reel < 5; ++reel) {
            f.model->reels[static_cast<std::size_t>(reel)][0] = reel < c.onReels ? "MajorJP" : "A";
            Show(f, reel, 0, reel < c.onReels ? 4 : 0, reel < c.onReels ? "jp" + std::to_string(reel) : "a");
        }
        TestSlotGame& game = f.Configure();
        // These calls come from Configure alone, before any spin. A counter of 2 with target 5
        // appears as 2/5, ahead of the balance.
        EXPECT_EQ(*major.calls, c.target > 0
                                    ? (std::vector<std::string>{"Counter(2, 2/5)", "Balance(2, 5000)"})
                                    : (std::vector<std::string>{"Balance(2, 5000)"}));
        for (int i = 0; i < c.betIndex; ++i) {
            game.IncreaseBetPerLine();
        }
        game.Spin(false);
        f.Run(8.3);
        std::size_t wins = 0;
        for (const std::string& call : f.CallsWith("Win(jp")) {
            // Muted entries are repeats of an animation, so counting them would give more wins
            // than symbols.
            wins += call.find("muted") == std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(wins, static_cast<std::size_t>(c.animated));
        // The token flies from its symbol to its counter and goes back to its queue.
        EXPECT_EQ(*f.flyEffects->calls,
                  c.tokens > 0 ? (std::vector<std::string>{"Create(token#1)", "Active(token#1, true)",
                                                           "Fly(token#1, 0 → 9)", "Active(token#1, false)"})
                               : std::vector<std::string>{});
    }
}

TEST(PresentationTest, CollectsAnItemInsideAWinAndMarksOneOutsideAsSeen) {
    for (const bool inWin : {true, false}) {
        SCOPED_TRACE(inWin);
        SlotEngineFixture f;
        auto item = std::make_shared<Api::SlotRoomCollectionItem>();
        item->set_collection_id("set-1");
        item->set_collection_item_id("pet-1");
        item->set_collection_item_rarity(Api::rarity_silver);
        item->set_position(7);  // reel 2, row 1
        f.model->collectionItem = item;
        f.model->hasUncollectedRewards = true;
        // The fixture does not join this fake to the shared list; without this line CallsWith
        // could not find its calls.
        f.collections->calls = f.calls;
        const auto carrier = Show(f, 2, 1, 0, "carrier");
        carrier->hasCollectionItem = true;
        Show(f, 0, 1, 0, "other");
        // The carrier sits at reel 2, row 1. The first combination contains that cell, the second
        // wins on (0, 1) alone; the multiplier is 2 both times, so only the place of the win
        // differs.
        f.model->outcomes = {inWin ? Testing::Outcome(2, {{1, 1}, {2, 1}}) : Testing::Outcome(2, {{0, 1}})};
        TestSlotGame& game = f.Configure();
        game.Spin(false);
        f.Run(15);
        EXPECT_EQ(f.CallsWith("Collect("),
                  inWin ? std::vector<std::string>{"Collect(carrier)"} : std::vector<std::string>{});
        EXPECT_EQ(f.CallsWith("Skip("),
                  inWin ? std::vector<std::string>{} : std::vector<std::string>{"Skip(carrier)"});
        EXPECT_EQ(f.CallsWith("AddCollectedCountForItemId"),
                  inWin ? std::vector<std::string>{"AddCollectedCountForItemId(pet-1, 1, false)"}
                        : std::vector<std::string>{});
        EXPECT_EQ(
            f.CallsWith("AddSeenStateForItemId"),
            inWin ? std::vector<std::string>{} : std::vector<std::string>{"AddSeenStateForItemId(pet-1, 1)"});
        // The appearance is reported once in both cases, whether or not the item is collected.
        EXPECT_EQ(f.log.Sent(Framework::AnalyticsHook::collection_item_appeared),
                  (std::vector<std::string>{
                      "collection_item_appeared, [[collection_item: pet-1][collection_set: set-1]"
                      "[collection_item_type: 1][is_newbie_room: False][mode: slot]]"}));
    }
}

TEST(PresentationTest, LoadsTheItemsArtFourTimesTwoSecondsApartUntilTheNextSpin) {
    SlotEngineFixture f;
    auto item = std::make_shared<Api::SlotRoomCollectionItem>();
    item->set_collection_id("set-1");
    item->set_collection_item_id("pet-1");
    item->set_position(3);
    f.model->collectionItem = item;
    f.collections->calls = f.calls;
    // Far more failures than the seven attempts made in this test, so no load succeeds and the
    // retries run their full course.
    f.collections->collectionDataFailures = 100;
    TestSlotGame& game = f.Configure();
    game.Spin(false);
    std::vector<double> loads;
    // Steps until the game is Idle and at least one attempt has been logged, so the next spin can
    // start while the retries are still going on.
    while (game.SlotGameState() != SlotGameState::Idle || loads.empty()) {
        f.scene.driver.Step();
        while (loads.size() < f.CallsWith("LoadCollectionData").size()) {
            loads.push_back(f.Now());
        }
    }
    game.Spin(false);  // cancels the load still trying
    // Three seconds are longer than the two-second gap, so a fourth attempt from the first spin
    // would show up here. They are also too short for the second spin to reach its first attempt,
    // hence the count of 3 below.
    f.Run(3);
    while (loads.size() < f.CallsWith("LoadCollectionData").size()) {
        loads.push_back(f.Now());
    }
    ASSERT_EQ(loads.size(), 3u);
    EXPECT_NEAR(loads[0] - f.reels[0]->landedAt[0], 0, 0.05);
    EXPECT_NEAR(loads[1] - loads[0], 2.0, 0.05);
    EXPECT_NEAR(loads[2] - loads[1], 2.0, 0.05);
    f.Run(20);
    // 3 attempts before the cancellation plus 4 afterwards make 7, and 20 seconds leave time for a
    // fifth retry to show if there were one.
    EXPECT_EQ(f.CallsWith("LoadCollectionData").size(), 7u);  // the second spin's four
}

TEST(PresentationTest, RandomWildsFlyOneAfterAnotherFromTheVisibleWild) {
    for (const bool visibleWild : {true, false}) {
        SCOPED_TRACE(visibleWild);
        SlotEngineFixture f;
        // Takes index 4, which is the last number in the SpawnSymbol calls expected below.
        f.symbols.push_back(Symbol("RandomWild"));
        if (visibleWild) {
            // Index 3 is the fixture's "Wild". Without this view there is no symbol for the
            // flights to start from.
            Show(f, 0, 0, 3, "wild");
        }
        for (const auto& [reel, row] : {std::pair{2, 1}, std::pair{4, 0}}) {
            auto cell = std::make_shared<Api::SlotRoomOutcomeSymbol>();
            cell->set_reel(reel);
            cell->set_row(row);
            f.model->randomWildsPositions.push_back(cell);
            Show(f, reel, row, 0, "a");
        }
        // Gives the fake the game clock, so its flight times can be compared with the times noted
        // below.
        f.flyEffects->now = [&f] { return f.Now(); };
        TestSlotGame& game = f.Configure();
        game.Spin(false);
        std::vector<double> placed;
        double appeared = -1;
        double stopped = -1;
        for (int frame = 0; frame < 60 * 12; ++frame) {
            f.scene.driver.Step();
            if (appeared < 0 && !f.CallsWith("Appear(wild, looped)").empty()) {
                appeared = f.Now();
            }
            // A loop rather than a single check, because without a visible wild both symbols are
            // placed in the same frame and each needs its own time.
            while (placed.size() < f.CallsWith("SpawnSymbol").size()) {
                placed.push_back(f.Now());
            }
            if (stopped < 0 && !f.CallsWith("StopAppear(wild)").empty()) {
                stopped = f.Now();
            }
        }
        EXPECT_EQ(f.CallsWith("SpawnSymbol"),
                  (std::vector<std::string>{"SpawnSymbol(2, 1, 4)", "SpawnSymbol(4, 0, 4)"}));
        EXPECT_EQ(f.CallsWith("Appear(RandomWild)").size(), 2u);
        ASSERT_EQ(placed.size(), 2u);
        if (!visibleWild) {
            EXPECT_TRUE(f.flyEffects->calls->empty());
            EXPECT_NEAR(placed[1] - placed[0], 0, 1e-9);
            continue;
        }
        // A second flying copy is created because the first is still active when the second flight
        // begins; both are switched off only afterwards.
        EXPECT_EQ(*f.flyEffects->calls,
                  (std::vector<std::string>{"Create(wild#1)", "Active(wild#1, true)", "Fly(wild#1, 0 → 2)",
                                            "Create(wild#2)", "Active(wild#2, true)", "Fly(wild#2, 0 → 4)",
                                            "Active(wild#1, false)", "Active(wild#2, false)"}));
        ASSERT_EQ(f.flyEffects->flownAt.size(), 2u);
        // Measured from the wild's appearance, the first flight starts at 0.5 s and its symbol is
        // placed at 1.0 s, just as the second starts. That one is placed at 1.5 s, and the wild
        // stops at 1.6 s.
        EXPECT_NEAR(f.flyEffects->flownAt[0] - appeared, 0.5, 0.05);
        EXPECT_NEAR(placed[0] - appeared, 1.0, 0.05);
        EXPECT_NEAR(f.flyEffects->flownAt[1] - appeared, 1.0, 0.05);
        EXPECT_NEAR(placed[1] - appeared, 1.5, 0.05);
        EXPECT_NEAR(stopped - appeared, 1.6, 0.05);
        // Disposed by hand so that the destruction of the flying copies can be checked. Clearing
        // the pointer keeps the fixture's destructor from disposing the game a second time.
        game.Dispose();
        f.game = nullptr;
        EXPECT_EQ(f.flyEffects->calls->back(), "Destroy(wild#2)");
    }
}

}  // namespace
}  // namespace Tovak::SlotClient
