/*
 * Checks the base slot game's symbol pooling, bet selection, state changes and scene copying
 * through TestSlotGame. Apart from the scene copy test, which makes its own game inside a
 * template, a test sets any inputs on the fixture first and then calls Build or Configure, because
 * Build hands the symbol settings over. Build leaves the game in Loading, and the model's
 * initialized event, raised by Configure, takes it to Idle. Results are read from the game's
 * getters and from what the fakes and the log recorded.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/Transform.h"
#include "platform/rx/testing/Recorder.h"
#include "slots/engine/tests/SlotEngineFixture.h"

namespace Tovak::SlotClient {
namespace {

using Testing::SlotEngineFixture;
using Testing::Symbol;
using Testing::TestSlotGame;

TEST(BaseSlotGameServiceTest, RefusesBadSymbolSettingsAndPoolsTheRest) {
    SlotEngineFixture f;
    // A symbol's cache index is its position in this list, even when entries before it are
    // refused: B stays 3 and Blank stays 6.
    f.symbols = {
        Symbol("A"), Symbol(""), Symbol("A"), Symbol("B"), nullptr, Symbol(" "), Symbol("Blank", 1, true)};
    TestSlotGame& game = f.Build();

    EXPECT_EQ(f.log.Errors(), (std::vector<std::string>{
                                  "Invalid symbol setting: index=1", "Duplicate setting: symbol=A",
                                  "Invalid symbol setting: index=4", "Invalid symbol setting: index=5"}));
    EXPECT_EQ(game.SymbolCodeToCacheMap(),
              (std::unordered_map<std::string, int>{{"A", 0}, {"B", 3}, {"Blank", 6}}));
    // Blank is in the map but gets no pool, because it has no template to spawn from.
    EXPECT_EQ(*f.pools->calls, (std::vector<std::string>{"CreatePool(A, 0)", "CreatePool(B, 3)"}));
    EXPECT_NE(game.SpawnSymbol(0), nullptr);
    EXPECT_NE(game.SpawnSymbol(3), nullptr);
    // -1 and 7 lie outside the seven settings, 1 and 2 were refused, and 6 is accepted but has no
    // pool. Each must give null, not a symbol from a neighbouring pool.
    for (const int index : {-1, 1, 2, 6, 7}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(game.SpawnSymbol(index), nullptr);
    }
    // The symbol without a template is never drawn as a filler.
    for (int i = 0; i < 50; ++i) {
        // The draw is random, so it is repeated; 0 and 3 are the two indexes with a pool.
        const int drawn = game.GetRandomSymbolCache();
        EXPECT_TRUE(drawn == 0 || drawn == 3) << drawn;
    }
}

TEST(BaseSlotGameServiceTest, ReturnsSymbolsToTheirOwnPool) {
    SlotEngineFixture f;
    TestSlotGame& game = f.Build();
    const std::shared_ptr<ISlotSymbolView> b = game.SpawnSymbol(1);
    game.DespawnSymbol(b);
    // The order of these two lines matters: the first spawn takes b out of the pool again, so the
    // second has to hand out a different view.
    EXPECT_EQ(game.SpawnSymbol(1), b);
    EXPECT_NE(game.SpawnSymbol(1), b);

    game.DespawnSymbol(nullptr);
    // The fixture's four symbols have indexes 0 to 3, so a view with index 9 has no pool to return
    // to. It is reported and destroyed instead of being kept.
    game.DespawnSymbol(std::make_shared<FakeSymbolView>(9, "Stray", f.calls));
    EXPECT_EQ(f.log.Errors(), (std::vector<std::string>{"Can't despawn null",
                                                        "Despawning symbol for non existent pool: index=9"}));
    EXPECT_EQ(f.pools->calls->back(), "Destroy(Stray)");
}

TEST(BaseSlotGameServiceTest, PullsAStoredBetBeyondTheListBackWhenTheConfigurationArrives) {
    // Index 7 over five bets becomes 4, the last one; over an empty list it becomes 0 and not -1.
    // Index 2 of three bets fits, so it is kept and not written again.
    struct Case {
        std::string stored;
        std::vector<int> bets;
        int index;
        std::string storedAfter;  // empty: nothing stored
    };
    for (const Case& c : {Case{R"({"BetPerLineIndex":7})", {1, 2, 3, 4, 5}, 4, R"({"BetPerLineIndex":4})"},
                          Case{R"({"BetPerLineIndex":7})", {}, 0, R"({"BetPerLineIndex":0})"},
                          Case{R"({"BetPerLineIndex":2})", {1, 2, 3}, 2, ""}, Case{"", {1, 2, 3}, 0, ""}}) {
        SCOPED_TRACE(c.stored + " " + std::to_string(c.bets.size()));
        SlotEngineFixture f;
        if (!c.stored.empty()) {
            // Seeded before Configure and under the game's SlotGameId, so that the game finds it
            // while starting.
            f.storage->texts["orchardmania"] = c.stored;
        }
        f.model->betsPerLine = c.bets;
        TestSlotGame& game = f.Configure();
        EXPECT_EQ(game.BetPerLineIndex(), c.index);
        EXPECT_EQ(game.SlotGameState(), SlotGameState::Idle);
        if (c.storedAfter.empty()) {
            EXPECT_TRUE(f.storage->stores.empty());
        } else {
            // A corrected index is written back exactly once, which keeps the storage in step with
            // the game.
            ASSERT_EQ(f.storage->stores.size(), 1u);
            EXPECT_EQ(f.storage->stores[0].key, "orchardmania");
            EXPECT_EQ(f.storage->stores[0].json, c.storedAfter);
        }
    }
}

TEST(BaseSlotGameServiceTest, ChangesTheBetWithinTheListAndStoresIt) {
    SlotEngineFixture f;
    TestSlotGame& game = f.Configure();
    EXPECT_TRUE(game.IsMinBet());
    game.DecreaseBetPerLine();
    EXPECT_EQ(game.BetPerLineIndex(), 0);
    game.IncreaseBetPerLine();
    EXPECT_EQ(game.BetPerLine(), 50);
    // 50 per line on the fixture's 20 lines makes 1000. Index 1 of three bets is neither the
    // lowest nor the highest.
    EXPECT_EQ(game.TotalBet(), 1000);
    EXPECT_FALSE(game.IsMinBet());
    EXPECT_FALSE(game.IsMaxBet());
    game.SetMaxBetPerLine();
    game.IncreaseBetPerLine();
    EXPECT_EQ(game.BetPerLineIndex(), 2);
    EXPECT_TRUE(game.IsMaxBet());
    ASSERT_EQ(f.storage->stores.size(), 2u);  // the two changes, not the refused ones
    EXPECT_EQ(f.storage->stores.back().json, R"({"BetPerLineIndex":2})");
}

TEST(BaseSlotGameServiceTest, PublishesEachStateChangeOnce) {
    SlotEngineFixture f;
    TestSlotGame& game = f.Build();
    Rx::Testing::Recorder<Rx::Unit> changes;
    // Watching begins before the first Raise, so the move from Loading to Idle is recorded. The
    // second Raise finds the game already Idle and must publish nothing.
    changes.Watch(game.SlotGameStateChanged());
    EXPECT_EQ(game.SlotGameState(), SlotGameState::Loading);
    f.model->initialized.Raise();
    f.model->initialized.Raise();
    EXPECT_EQ(game.SlotGameState(), SlotGameState::Idle);
    EXPECT_EQ(changes.values.size(), 1u);
}

TEST(BaseSlotGameServiceTest, ACopyOfTheSceneKeepsItsPoolRootAndReelsInsideTheCopy) {
    SlotEngineFixture f;
    auto prefab = Engine::SceneTemplate::Build("SlotScene", [](Engine::SceneObject& root) {
        Engine::SceneObject& pool = root.CreateChild("SymbolPool");
        Engine::SceneObject& reel = root.CreateChild("Reel0");
        auto& game = root.AddComponent<TestSlotGame>();
        // Both references point into the template here. Instantiating has to redirect them to the
        // matching children of the copy, or the copied game would drive the template's objects.
        game._symbolPoolRoot = &pool.Transform();
        game._reelViews.emplace_back(&reel.AddComponent<FakeReelView>(0, game.calls));
    });
    Engine::SceneObject& copy = Engine::Instantiate(prefab->Root(), f.scene.scene);
    const TestSlotGame& game = *copy.GetComponent<TestSlotGame>();
    // Children are numbered in the order of creation: the pool root is 0 and the reel is 1.
    EXPECT_EQ(game._symbolPoolRoot.Get(), &copy.Child(0).Transform());
    ASSERT_EQ(game._reelViews.size(), 1u);
    EXPECT_EQ(game._reelViews[0].Get(), copy.Child(1).GetComponent<FakeReelView>());
}

}  // namespace
}  // namespace Tovak::SlotClient
