/*
 * Tests the offline slot-room host by itself, on a scene whose clock the tests move by hand, with
 * fake collections and audio. A test adds the simulator, sets its scene fields, starts it and then
 * spins, reading the results from the simulator once the answer has come. The generator's first
 * two spins are fixed, the jackpot spin and then the wild spin, and many expected values rest on
 * that order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "collections/contracts/testing/FakeCollectionsServices.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/rx/testing/Recorder.h"
#include "protocol/common/SlotRoomBonusRoundState.pb.h"
#include "protocol/common/SlotRoomCollectionItem.pb.h"
#include "protocol/common/SlotRoomJackpotBalance.pb.h"
#include "simulators/room/MockOrchardmaniaContainerService.h"
#include "slots/contracts/ISlotOutcome.h"

namespace Tovak::SlotClient {
namespace {

// Holds one simulator and all it needs. The scene is declared first and so destroyed last, after
// the subscriptions and the fakes.
struct RoomFixture {
    // Makes the simulator without starting it, so a test can still set its scene fields or connect
    // to its events. The fixed seed makes its random draws repeat from run to run.
    MockOrchardmaniaContainerService& Add() {
        auto& made = scene.scene.CreateObject("Simulator").AddComponent<MockOrchardmaniaContainerService>();
        made.Init(collections, audio);
        made.Seed(9);
        simulator = &made;
        return made;
    }
    void Start() {
        simulator->Initialize();
        started = true;
    }
    // Disposes only a simulator that was started and that the test hasn't disposed itself. This
    // runs before any member is destroyed, so the scene and the fakes are still there.
    ~RoomFixture() {
        if (started && simulator != nullptr) {
            simulator->Dispose();
        }
    }
    // Spins and runs the second the answer takes; whether it answered, or the error it failed with.
    std::string SpinAndWait() {
        std::string heard;
        subscriptions.push_back(
            simulator->Spin(2).Subscribe([&heard](const Rx::Unit&) { heard = "answered"; },
                                         [&heard](std::exception_ptr error) {
                                             try {
                                                 // An exception_ptr can't be read directly;
                                                 // rethrowing it is the way to its message.
                                                 std::rethrow_exception(error);
                                             } catch (const std::exception& e) {
                                                 heard = std::string("failed: ") + e.what();
                                             }
                                         }));
        // An answer or error heard while subscribing is returned here, before the check below that
        // nothing has come yet.
        if (!heard.empty()) {
            return heard;
        }
        // Stops on both sides of the second: nothing may have come at 0.9 s, and the answer must
        // be in by 1.1 s.
        scene.driver.RunFor(Core::TimeSpan::FromSeconds(0.9));
        EXPECT_TRUE(heard.empty()) << "the answer takes a second";
        scene.driver.RunFor(Core::TimeSpan::FromSeconds(0.2));
        return heard;
    }
    // The sum over the last spin's outcomes, 0 when it has none.
    int Multipliers() const {
        int sum = 0;
        for (const auto& outcome : simulator->Outcomes()) {
            sum += outcome->Multiplier();
        }
        return sum;
    }

    Engine::Testing::SceneFixture scene;
    std::shared_ptr<Application::FakeCollectionsService> collections =
        std::make_shared<Application::FakeCollectionsService>();
    std::shared_ptr<Framework::FakeAudioService> audio = std::make_shared<Framework::FakeAudioService>();
    MockOrchardmaniaContainerService* simulator = nullptr;
    bool started = false;
    std::vector<Rx::Disposable> subscriptions;
};

// Each row sets some of the possible sources of a spin and names the result expected. spinIndex
// tells whether the generator was used: 0 when the scene or the JSON gave the stops, 1 when the
// generator did.
TEST(RoomSimulatorTest, ResultsComeFromSceneStopsTheJsonOrTheGeneratorInThatOrder) {
    struct Case {
        const char* name;
        std::vector<int> reelStops;
        std::string json;
        std::vector<int> cheat;
        std::vector<int> stops;
        int multipliers;
        int spinIndex;
        std::string item;  // "drawn", "none" or the JSON's item id
        int freeSpinsLeft;
    };
    // Stops set in the scene win and keep the scene's 7 free spins. A JSON with empty or no stops
    // still takes the generator's {30, 3, 106, 3, 30}, but the item is the JSON's, or none if it
    // names none. In the last row, cheat stops {-1, 5} leave reel 0 at 30, put reel 1 at 5 instead
    // of 3, and leave the reels past the list alone: {30, 5, 106, 3, 30}.
    const std::vector<Case> cases = {
        {"scene stops", {1, 2, 3, 4, 5}, "", {}, {1, 2, 3, 4, 5}, 0, 0, "drawn", 7},
        {"the generator", {}, "", {}, {30, 3, 106, 3, 30}, 0, 1, "drawn", 0},
        {"a JSON with empty stops",
         {},
         R"({"reelStops": [], "xp": 99, "collectionItem": {"collectionId": "zodiac", "collectionItemId": "zodiac_leo",
             "position": 4}})",
         {},
         {30, 3, 106, 3, 30},
         0,
         1,
         "zodiac_leo",
         0},
        {"a JSON without an item", {}, R"({"xp": 5})", {}, {30, 3, 106, 3, 30}, 0, 1, "none", 0},
        {"a JSON with its stops and wins",
         {},
         R"({"reelStops": [9, 8, 7, 6, 5], "outcomes": [{"multiplier": 4, "payline": {"index": 3}}],
             "freeSpinsState": {"freeSpinsLeft": 2}})",
         {},
         {9, 8, 7, 6, 5},
         4,
         0,
         "none",
         2},
        {"cheat stops on the generator", {}, "", {-1, 5}, {30, 5, 106, 3, 30}, 0, 1, "drawn", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each row, so the canned spins start from the first again.
        RoomFixture f;
        auto& room = f.Add();
        room._reelStops = c.reelStops;
        room._spinResponse = c.json;
        room._cheatReelStops = c.cheat;
        // Set in every row, yet expected back only with scene stops; the generator's spins give 0
        // and the JSON with free spins gives 2.
        room._freeSpinsLeft = 7;
        room._xp = 30;
        f.Start();
        EXPECT_EQ(f.SpinAndWait(), "answered");
        EXPECT_EQ(room.ReelStops(), c.stops);
        EXPECT_EQ(f.Multipliers(), c.multipliers);
        EXPECT_EQ(room.SpinIndex(), c.spinIndex);
        EXPECT_EQ(room.FreeSpinsLeft(), c.freeSpinsLeft);
        EXPECT_EQ(room.XpReward().Value(), 30) << "the scene's XP, never the JSON's";
        EXPECT_FALSE(room.HasRandomWilds());
        if (c.item == "none") {
            EXPECT_EQ(room.CollectionItem(), nullptr);
            EXPECT_FALSE(room.HasUncollectedRewards());
        } else {
            ASSERT_NE(room.CollectionItem(), nullptr);
            EXPECT_TRUE(room.HasUncollectedRewards());
            EXPECT_EQ(room.CollectionItem()->collection_id(), "zodiac");
            // A drawn item is random, so only its collection is checked.
            if (c.item != "drawn") {
                EXPECT_EQ(room.CollectionItem()->collection_item_id(), c.item);
            }
        }
        // The spin empties the list, so the next one, the generator's second, lands on its own
        // stops {47, 105, 46, 103, 92} with reel 1 at 105 and not 5.
        EXPECT_TRUE(room._cheatReelStops.empty());
        f.SpinAndWait();
        if (!c.cheat.empty()) {
            EXPECT_EQ(room.ReelStops(), (std::vector<int>{47, 105, 46, 103, 92}))
                << "the cheat lasts one spin";
        }
    }
}

TEST(RoomSimulatorTest, TheWildSpinFollowsTheJackpotSpinWithItsWildsAndWins) {
    RoomFixture f;
    auto& room = f.Add();
    f.Start();
    int updates = 0;
    // Connected after the start, so only the updates of the two spins count.
    auto counting = room.JackpotBalancesUpdated().Connect([&updates] { ++updates; });
    f.SpinAndWait();
    ASSERT_EQ(room.JackpotPayouts().size(), 1u);
    EXPECT_EQ(room.JackpotPayouts()[0]->current_balance(), 6405);
    EXPECT_EQ(room.Outcomes().size(), 0u);
    f.SpinAndWait();
    EXPECT_EQ(f.Multipliers(), 23);
    EXPECT_EQ(room.RandomWildsPositions().size(), 3u);
    EXPECT_TRUE(room.JackpotPayouts().empty());
    // One update for each spin, though the second pays no jackpot.
    EXPECT_EQ(updates, 2);
    const ISlotOutcome& first = *room.Outcomes()[0];
    EXPECT_EQ(first.PaylineIndex(), 1);
    ASSERT_TRUE(first.Payline().has_value());
    EXPECT_EQ(first.Payline()->size(), 5u);
    // The payline runs over all five reels, but the combination holds only the winning cells: row
    // 0 on reels 0, 1 and 2.
    EXPECT_EQ(first.Combination(), (std::vector<SlotCell>{{0, 0}, {1, 0}, {2, 0}}));
    // False because the first balance has no collected target above 0, or because there are no
    // balances.
    EXPECT_FALSE(room.HasJackpotCounter());
}

// Follows progress and XP through two good spins, a failed one and two more good ones.
TEST(RoomSimulatorTest, ProgressRisesOnlyWithAStoredSpinAndXpNotifiesEachSpin) {
    RoomFixture f;
    auto& room = f.Add();
    room._xp = 12;
    f.Start();
    Rx::Testing::Recorder<int> xp;
    xp.Watch(room.XpReward());
    EXPECT_EQ(room.BonusRoundQualificationProgress(), 50);
    f.SpinAndWait();
    EXPECT_EQ(room.BonusRoundQualificationProgress(), 75);
    f.SpinAndWait();
    // The 0 is the value held when the recorder starts watching; each spin then adds its 12, so a
    // listener can count spins even when the XP stays the same.
    EXPECT_EQ(xp.values, (std::vector<int>{0, 12, 12})) << "equal XP notified twice";
    const std::vector<int> stops = room.ReelStops();
    // Text that can't be parsed makes the spin fail before anything is stored: progress, stops and
    // XP all keep the values of the spin before.
    room._spinResponse = "{not json";
    EXPECT_TRUE(f.SpinAndWait().starts_with("failed: The scene's spin response"));
    EXPECT_EQ(room.BonusRoundQualificationProgress(), 100) << "a spin that fails raises no progress";
    EXPECT_EQ(room.ReelStops(), stops);
    EXPECT_EQ(xp.values.size(), 3u);
    // Without the JSON the generator serves again. Two more spins take progress from 100 to 125
    // and 150, so it doesn't stop at 100.
    room._spinResponse.clear();
    f.SpinAndWait();
    f.SpinAndWait();
    EXPECT_EQ(room.BonusRoundQualificationProgress(), 150);
    room.ResetBonusRoundDetails();
    EXPECT_EQ(room.BonusRoundQualificationProgress(), 0);
}

// Runs the start twice: once left alone, once disposed before the clock moves, when neither event
// may come and the music must stay untouched.
TEST(RoomSimulatorTest, StartsAfterTheCollectionsAndSwitchesMusicOffUnlessDisposedFirst) {
    for (const bool disposed : {false, true}) {
        SCOPED_TRACE(disposed);
        RoomFixture f;
        auto& room = f.Add();
        int initialized = 0;
        std::vector<std::vector<int>> positions;
        auto started = room.Initialized().Connect([&initialized] { ++initialized; });
        auto bonus =
            room.BonusRoundStateUpdated().Connect([&positions](const Api::SlotRoomBonusRoundState& state) {
                // Copies the positions out, since the state is only lent to the handler for the
                // call.
                positions.emplace_back(state.current_positions().begin(), state.current_positions().end());
            });
        f.Start();
        if (disposed) {
            room.Dispose();
            // Keeps the fixture's destructor from disposing the simulator a second time.
            f.started = false;
        }
        // The start's wait ends between the two checks: not yet at 0.2 s, done by 0.4 s.
        f.scene.driver.RunFor(Core::TimeSpan::FromSeconds(0.2));
        EXPECT_EQ(initialized, 0);
        f.scene.driver.RunFor(Core::TimeSpan::FromSeconds(0.2));
        EXPECT_EQ(initialized, disposed ? 0 : 1);
        EXPECT_EQ(positions.size(), disposed ? 0u : 1u);
        if (!disposed) {
            EXPECT_EQ(positions[0], (std::vector<int>{0, 1, 2, 3}));
            // The bonus state is announced, but no bonus run comes with it.
            EXPECT_EQ(room.BonusRoundDetails(), nullptr);
        }
        const bool musicOff = std::find(f.audio->calls.begin(), f.audio->calls.end(), "EnableMusic(false)") !=
                              f.audio->calls.end();
        EXPECT_EQ(musicOff, !disposed);
    }
}

TEST(RoomSimulatorTest, TheLimitIsTwentyFiveAndTheConfigurationIsOrchardmanias) {
    RoomFixture f;
    auto& room = f.Add();
    f.Start();
    // 25 counted spins use up the limit, leaving 0 and no auto-spin. The count isn't held at 0:
    // one more gives -1, and Reset brings back 25.
    for (int spin = 0; spin < 25; ++spin) {
        room.AddSpinToCount();
    }
    EXPECT_FALSE(room.AutoSpinAvailable());
    room.AddSpinToCount();
    EXPECT_EQ(room.AutoSpinLeft(), -1);
    room.Reset();
    EXPECT_EQ(room.AutoSpinLeft(), 25);
    EXPECT_EQ(room.PayLines().size(), 35u);
    EXPECT_EQ(room.PayRules().size(), 10u);
    EXPECT_EQ(room.BetsPerLine().size(), 8u);
    EXPECT_EQ(room.Reels().size(), 5u);
    EXPECT_EQ(room.GetJackpotEligibleBetPerLine(Api::major_jackpot), 500);
    EXPECT_TRUE(room.PayForSpin(100000, false));
}

}  // namespace
}  // namespace Tovak::SlotClient
