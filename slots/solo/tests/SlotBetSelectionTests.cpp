/*
 * Checks that the chosen bet index stays within the host's bets and is stored when it changes. The
 * fake storage is given a kept JSON text under the game's id, and the writes it recorded are
 * compared as a whole list, so a missing write fails a test just as a needless one does.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "slots/solo/SlotBetSelection.h"

namespace Tovak::Slots {
namespace {

// Lists the recorded writes as "key=json" in their order, with a dash for a write that has no
// JSON.
std::vector<std::string> StoredTexts(const Framework::FakeKeyValueStorage& storage) {
    std::vector<std::string> texts;
    for (const auto& store : storage.stores) {
        texts.push_back(store.key + "=" + store.json.value_or("-"));
    }
    return texts;
}

TEST(SlotBetSelectionTest, OpeningClampsAKeptIndexBeyondTheBetsAndStoresIt) {
    struct Case {
        const char* name;
        std::optional<std::string> kept;
        std::vector<int> bets;
        int index;
        int betPerLine;
        std::vector<std::string> stored;
    };
    // Loading writes nothing when the index stands, and writes the corrected one when it was
    // clamped: 7 becomes 4 with five bets and 0 with none.
    const std::vector<Case> cases{
        {"nothing kept", std::nullopt, {10, 20}, 0, 10, {}},
        {"a kept index in range", R"({"BetPerLineIndex":1})", {10, 20}, 1, 20, {}},
        {"7 of 5 bets",
         R"({"BetPerLineIndex":7})",
         {1, 2, 3, 4, 5},
         4,
         5,
         {R"(goldvale={"BetPerLineIndex":4})"}},
        {"no bets", R"({"BetPerLineIndex":7})", {}, 0, 0, {R"(goldvale={"BetPerLineIndex":0})"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto storage = std::make_shared<Framework::FakeKeyValueStorage>();
        if (c.kept) {
            storage->texts["goldvale"] = *c.kept;
        }
        SlotBetSelection selection(storage, "goldvale");
        selection.Load(c.bets);
        EXPECT_EQ(selection.Index(), c.index);
        EXPECT_EQ(selection.BetPerLine(c.bets), c.betPerLine);
        EXPECT_EQ(StoredTexts(*storage), c.stored);
    }
}

TEST(SlotBetSelectionTest, StepsWithinTheBetsStoringEachChangeAndIgnoringTheEnds) {
    auto storage = std::make_shared<Framework::FakeKeyValueStorage>();
    SlotBetSelection selection(storage, "sunqueen");
    const std::vector<int> bets{5, 10, 25};
    selection.Load(bets);

    // The index is already 0, so this stores nothing.
    selection.Decrease(bets);
    EXPECT_EQ(selection.Index(), 0);
    // The index goes from 0 to 1, then to 2, the last of three bets, and the final step changes
    // nothing: two writes for these three calls.
    selection.Increase(bets);
    selection.SetMax(bets);
    selection.Increase(bets);
    EXPECT_EQ(selection.Index(), 2);
    EXPECT_EQ(selection.BetPerLine(bets), 25);
    EXPECT_EQ(StoredTexts(*storage), (std::vector<std::string>{R"(sunqueen={"BetPerLineIndex":1})",
                                                               R"(sunqueen={"BetPerLineIndex":2})"}));
    // The host's list may shrink under a kept index: no bet is read beyond it.
    EXPECT_EQ(selection.BetPerLine({5}), 0);
}

}  // namespace
}  // namespace Tovak::Slots
