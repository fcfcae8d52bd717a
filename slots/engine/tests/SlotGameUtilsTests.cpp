/*
 * Checks the reel arithmetic of the slot engine: wrapping positions round a strip, counting
 * symbols at a stop, parsing codes into stacked symbols, and keeping symbols and blanks
 * alternating where a reel's buffer meets its target. The auto-spin counter and the stops read
 * from a bonus round's state are covered as well. The helpers are static and work on strips built
 * by hand; only the parsing test captures the log, where bad strips show up as errors.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "protocol/common/SlotRoomBonusRoundState.pb.h"
#include "slots/contracts/ISlotLimitService.h"
#include "slots/engine/SlotGameUtils.h"
#include "slots/engine/SlotRoomBonusRoundStateExtensions.h"
#include "slots/engine/tests/SlotEngineFixture.h"

namespace Tovak::SlotClient {
namespace {

using Testing::SlotLogCapture;
using Testing::Symbol;
using Strip = SlotGameUtils::Strip;

// Sets only the index; the rest of each symbol keeps its default, including the pivot of 0 that
// the stepper test expects.
Strip Indexes(std::initializer_list<int> indexes) {
    Strip strip;
    for (const int index : indexes) {
        ParsedSymbol symbol;
        symbol.Index = index;
        strip.push_back(symbol);
    }
    return strip;
}

TEST(SlotGameUtilsTest, WrapsPositionsIntoTheStrip) {
    struct Case {
        int length;
        int position;
        int wrapped;
    };
    // The result must lie in 0 to length - 1 for negative input too, where C++ % alone leaves a
    // negative remainder: -11 in 10 leaves -1, and adding 10 gives 9, while -10 must give 0 and
    // not 10. A length of 0 returns the position unchanged.
    for (const Case& c : {Case{10, 13, 3}, Case{10, -1, 9}, Case{10, -10, 0}, Case{10, -11, 9},
                          Case{10, 7, 7}, Case{0, 4, 4}, Case{0, -2, -2}}) {
        SCOPED_TRACE(std::to_string(c.length) + " " + std::to_string(c.position));
        EXPECT_EQ(SlotGameUtils::NormalizeReelPosition(c.length, c.position), c.wrapped);
    }
    EXPECT_EQ(SlotGameUtils::SymbolAtPosition(Indexes({0, 1, 2}), -1).Index, 2);
    EXPECT_EQ(SlotGameUtils::SymbolAtPosition(Strip{}, 3).Index, ParsedSymbol::BlankSymbolIndex);
}

TEST(SlotGameUtilsTest, CountsASymbolFromAStopOverTheStripEnd) {
    const Strip strip = Indexes({7, 1, 2, 1, 7});
    EXPECT_EQ(SlotGameUtils::GetSymbolsCountAtReelStop(strip, 4, 3, 7), 2);  // positions 4, 0 and 1
    EXPECT_EQ(SlotGameUtils::GetSymbolsCountAtReelStop(strip, 1, 3, 1), 2);
    EXPECT_EQ(SlotGameUtils::GetSymbolsCountAtReelStop(strip, 1, 3, 5), 0);
    // An empty strip has no rows to count, so the result is 0 even when the index asked for is -1.
    EXPECT_EQ(SlotGameUtils::GetSymbolsCountAtReelStop(Strip{}, 0, 3, -1), 0);
}

TEST(SlotGameUtilsTest, ReadsTheBonusSlotsStopsFromTheLitLetters) {
    Api::SlotRoomBonusRoundState state;
    for (const int position : {0, 3, 5, 9}) {
        state.add_current_positions(position);
    }
    // Five entries come back, with 1 where the position of that number is lit: 0 and 3 set theirs,
    // while 5 and 9 lie past the last entry and leave no trace.
    EXPECT_EQ(SlotRoomBonusRoundStateExtensions::GetReelStops(state), (std::vector<int>{1, 0, 0, 1, 0}));
}

TEST(SlotGameUtilsTest, CountsAutoSpinsAgainstTheLimit) {
    SlotLimitCounter none(0);
    EXPECT_FALSE(none.AutoSpinAvailable());
    EXPECT_EQ(none.AutoSpinLeft(), 0);

    SlotLimitCounter counter(3);
    counter.AddSpinToCount();
    counter.AddSpinToCount();
    EXPECT_EQ(counter.AutoSpinLeft(), 1);
    // Lowering the limit keeps the spins already counted, so what is left can go below zero: 1 - 2
    // = -1. Available therefore has to mean more than zero left.
    counter.SetupSpinLimit(1);
    EXPECT_EQ(counter.AutoSpinLeft(), -1);
    EXPECT_FALSE(counter.AutoSpinAvailable());
    // Reset clears the count but keeps the limit of 1.
    counter.Reset();
    EXPECT_TRUE(counter.AutoSpinAvailable());
    EXPECT_EQ(counter.AutoSpinLeft(), 1);
}

// A reel service over settings by index, with a fixed random pick.
class StepperService final : public ISlotReelService {
public:
    int GetInitialReelPosition(int) override { return 0; }
    std::shared_ptr<ISlotSymbolView> SpawnSymbol(int) override { return nullptr; }
    void DespawnSymbol(const std::shared_ptr<ISlotSymbolView>&) override {}
    const ISymbolSettings* GetSettingsForSymbol(int index) const override {
        return index >= 0 && index < static_cast<int>(settings.size())
                   ? settings[static_cast<std::size_t>(index)].get()
                   : nullptr;
    }
    int GetRandomSymbolCache() override { return 1; }

    // 0 is a symbol without a template, 1 and 2 are symbols.
    std::vector<std::shared_ptr<ISymbolSettings>> settings{Symbol("Blank", 1, true), Symbol("A"),
                                                           Symbol("B")};
};

// The helper compares the last entry of the buffer with the target that follows it. Two symbols
// get a blank between them (2 before 1 becomes 2, -1), and two blanks get the random pick, here 1.
// A buffer that already alternates, or is empty, stays as it is. Index 0 has settings but no
// template, so it is treated like -1.
TEST(SlotGameUtilsTest, KeepsAStepperReelAlternatingAtTheJunction) {
    StepperService service;
    struct Case {
        const char* name;
        Strip buffer;
        int target;
        std::vector<int> after;
    };
    const std::vector<Case> cases = {
        {"blank then symbol", Indexes({2, -1}), 2, {2, -1}},
        {"symbol then blank", Indexes({2}), -1, {2}},
        {"symbol then symbol", Indexes({2}), 1, {2, -1}},
        {"blank then blank", Indexes({-1}), -1, {-1, 1}},
        {"template-less counts as blank", Indexes({0}), -1, {0, 1}},
        {"empty buffer", Strip{}, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Strip buffer = c.buffer;
        ParsedSymbol target;
        target.Index = c.target;
        SlotGameUtils::FixStepperReelTransition(service, buffer, target);
        std::vector<int> after;
        for (const ParsedSymbol& symbol : buffer) {
            after.push_back(symbol.Index);
            EXPECT_EQ(symbol.Pivot, 0);
        }
        EXPECT_EQ(after, c.after);
    }
}

TEST(SlotGameUtilsTest, ParsesStacksAndLogsCutShortStacksAndUnknownCodes) {
    Core::ManualClock clock;
    SlotLogCapture log(clock);
    // A of height 2, B of height 3, C of height 2, D of height 1.
    const std::vector<std::shared_ptr<ISymbolSettings>> symbols{Symbol("A", 2), Symbol("B", 3),
                                                                Symbol("C", 2), Symbol("D", 1)};
    const std::vector<const ISymbolSettings*> settings{symbols[0].get(), symbols[1].get(), symbols[2].get(),
                                                       symbols[3].get()};
    const std::unordered_map<std::string, int> codes{{"A", 0}, {"B", 1}, {"C", 2}, {"D", 3}};
    struct Case {
        std::vector<std::string> strip;
        std::vector<int> indexes;
        std::vector<int> pivots;
        std::vector<std::string> errors;
    };
    // The pivot counts rows inside one stack and starts again once the height is reached: five B
    // of height 3 give 0, 1, 2, 0, 1. A stack cut by the strip's end logs nothing. One cut by
    // another symbol is logged at that symbol's position, but not when the D of height 1 or an
    // unknown code cuts it.
    const std::vector<Case> cases = {
        {{"A", "A", "A"}, {0, 0, 0}, {0, 1, 0}, {}},
        {{"B", "B", "B", "B", "B"}, {1, 1, 1, 1, 1}, {0, 1, 2, 0, 1}, {}},
        {{"B", "B", "C", "C"},
         {1, 1, 2, 2},
         {0, 1, 0, 1},
         {"Reel2 on position=2 contains B incorrect stack less then 3"}},
        {{"B", "B", "D"}, {1, 1, 3}, {0, 1, 0}, {}},
        {{"D", "X", "A", "B", "X"},
         {3, -1, 0, 1, -1},
         {0, 0, 0, 0, 0},
         {"Unknown symbol code X on reel 2", "Reel2 on position=3 contains A incorrect stack less then 2",
          "Unknown symbol code X on reel 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strip.size());
        // The capture lives through all the cases and keeps collecting, so each case compares only
        // the errors past this count.
        const std::vector<std::string> before = log.Errors();
        const Strip parsed = SlotGameUtils::ParseReel(2, c.strip, codes, settings);
        std::vector<int> indexes;
        std::vector<int> pivots;
        for (const ParsedSymbol& symbol : parsed) {
            indexes.push_back(symbol.Index);
            pivots.push_back(symbol.Pivot);
            EXPECT_FALSE(symbol.HasCollectionItem);
        }
        EXPECT_EQ(indexes, c.indexes);
        EXPECT_EQ(pivots, c.pivots);
        const std::vector<std::string> after = log.Errors();
        EXPECT_EQ(std::vector<std::string>(after.begin() + static_cast<long>(before.size()), after.end()),
                  c.errors);
    }
}

}  // namespace
}  // namespace Tovak::SlotClient
