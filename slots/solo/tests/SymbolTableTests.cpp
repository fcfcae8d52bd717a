/*
 * Checks how symbol settings become a table of symbol caches, how reel strips are parsed against
 * that table, and the strip arithmetic built on the result. A symbol's hash is its index in the
 * settings list, and the rest refers to symbols by that number. A parsed cell pairs a hash with a
 * pivot, the cell's place within its stack. Pools come from a fake factory that logs its calls, so
 * the tests compare exact call lists and exact error messages.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/testing/SceneFixture.h"
#include "slots/contracts/testing/FakeSlotGameService.h"
#include "slots/solo/SlotGameUtils.h"
#include "slots/solo/SymbolSetting.h"
#include "slots/solo/SymbolTable.h"
#include "slots/solo/SymbolView.h"
#include "slots/solo/tests/FakeSymbolViewPools.h"
#include "slots/solo/tests/SoloLogCapture.h"

namespace Tovak::Slots {
namespace {

using Testing::FakePoolFactory;
using ErrorCapture = Testing::SoloLogCapture;

std::shared_ptr<Di::ISceneTemplate> Template() {
    return Engine::SceneTemplate::Create("Symbol");
}

// A symbol without a prefab is a blank one; size is the number of cells its stack covers.
std::shared_ptr<ISymbolSettings> Symbol(std::string code, bool withPrefab = true, bool withAnimation = false,
                                        int size = 1) {
    return std::make_shared<SymbolSetting>(std::move(code), withPrefab ? Template() : nullptr,
                                           withAnimation ? Template() : nullptr, size);
}

// The scene is declared first because both roots are references to objects inside it.
struct TableFixture {
    Engine::Testing::SceneFixture scene;
    Engine::Transform& symbolRoot = scene.scene.CreateObject("SymbolPool").Transform();
    Engine::Transform& animationRoot = scene.scene.CreateObject("AnimationPool").Transform();
    FakePoolFactory factory;
    SymbolTable table;

    // The first callback gives the parent for a pool, one root for symbols and one for win
    // animations. The second decides which symbols may be drawn at random, leaving out the blank
    // ones.
    void Build(SymbolTable::Settings settings) {
        table.Build(
            std::move(settings), factory,
            [this](int /*hash*/, bool isAnimation) { return isAnimation ? &animationRoot : &symbolRoot; },
            [](const ISymbolSettings& setting) { return !SlotGameUtils::IsBlankSymbol(&setting); });
    }
};

TEST(SymbolTableTest, SkipsInvalidAndDuplicateSettingsAndPoolsEachTemplateUnderItsRoot) {
    ErrorCapture log;
    TableFixture f;
    // Hashes by position: A is 0, the null setting 1, the empty-looking code 2, the second A 3,
    // BLANK 4 and B 5. Skipped entries keep their number, so B stays 5.
    f.Build(
        {Symbol("A", true, true), nullptr, Symbol(" "), Symbol("A"), Symbol("BLANK", false), Symbol("B")});

    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{"Invalid symbol setting: index=1", "Invalid symbol setting: index=2",
                                        "Duplicate setting: symbol=A"}));
    // The repeated A adds no pools, and BLANK has no template to make one from.
    EXPECT_EQ(*f.factory.calls,
              (std::vector<std::string>{"CreatePool(A, 0, SymbolPool)", "CreatePool(A, 0, AnimationPool)",
                                        "CreatePool(B, 5, SymbolPool)"}));
    EXPECT_EQ(f.table.CodeToHash().at("A"), 0);
    EXPECT_EQ(f.table.CodeToHash().at("BLANK"), 4);
    // Three rejected settings, then one index below the list and one past its end.
    for (const int skipped : {1, 2, 3, -1, 6}) {
        EXPECT_EQ(f.table.Cache(skipped), nullptr) << skipped;
    }
    // The blank symbol has a cache without pools, and is never drawn for random fill.
    ASSERT_NE(f.table.Cache(4), nullptr);
    EXPECT_FALSE(f.table.Cache(4)->IsSymbolAvailable());
    // The draw is random, so it is repeated to give a wrong hash a chance to show.
    for (int draw = 0; draw < 20; ++draw) {
        const int hash = f.table.RandomHash();
        EXPECT_TRUE(hash == 0 || hash == 5) << hash;
    }
}

TEST(SymbolTableTest, AGameOfBlankSymbolsDrawsTheBlankHashAndSpawnsNothing) {
    TableFixture f;
    f.Build({Symbol("X", false), Symbol("Y", false, true)});
    // No symbol here has a prefab, so nothing can be drawn and the blank hash is the fallback.
    EXPECT_EQ(f.table.RandomHash(), ParsedSymbol::BlankSymbolHash);
    EXPECT_EQ(f.table.Cache(0)->SpawnSymbol(), nullptr);
    // A symbol with only a win animation is blank on the reel but still animates.
    EXPECT_EQ(f.table.Cache(1)->SpawnSymbol(), nullptr);
    EXPECT_NE(f.table.Cache(1)->SpawnSymbolAnimation(), nullptr);
}

TEST(SymbolCacheTest, SpawnsAndReturnsThroughEachPoolAndDestroysWhatHasNoPool) {
    ErrorCapture log;
    TableFixture f;
    f.Build({Symbol("A", true, true), Symbol("S", true)});
    SymbolCache& a = *f.table.Cache(0);
    SymbolCache& s = *f.table.Cache(1);
    // Drops the pool creation calls, so the list below starts with the first spawn.
    f.factory.calls->clear();

    SymbolView* view = a.SpawnSymbol();
    SymbolView* animation = a.SpawnSymbolAnimation();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(view->SymbolHash(), 0);
    a.DespawnSymbol(view);
    a.DespawnSymbolAnimation(animation);
    EXPECT_TRUE(view->IsDespawned());

    EXPECT_FALSE(s.IsSymbolAnimationAvailable());
    EXPECT_EQ(s.SpawnSymbolAnimation(), nullptr);
    SymbolView* stray = s.SpawnSymbol();
    // S has no animation pool to take the view back, so it is destroyed and an error is logged.
    s.DespawnSymbolAnimation(stray);
    s.DespawnSymbol(nullptr);
    // Also without a pool, but this leaves no trace: neither a call nor an error appears below.
    s.ResizeSymbolAnimationPool(3);
    s.ResizeSymbolPool(2);

    EXPECT_EQ(*f.factory.calls, (std::vector<std::string>{"Spawn(A)", "Spawn(A)", "Despawn(A)", "Despawn(A)",
                                                          "Spawn(S)", "Destroy(1)", "Resize(S, 2)"}));
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Despawning symbol for non existent pool: code=S",
                                                      "Can't despawn null"}));
}

// Reduces a strip to its pivots. Blank cells become -1, since a pivot of 0 would look like the
// first cell of a real symbol.
std::vector<int> Pivots(const std::vector<ParsedSymbol>& strip) {
    std::vector<int> pivots;
    for (const ParsedSymbol& cell : strip) {
        pivots.push_back(cell.Hash < 0 ? -1 : cell.Pivot);
    }
    return pivots;
}

TEST(SymbolTableTest, ParsesStripsIntoStacksAndLogsWhatDoesNotFit) {
    struct Case {
        const char* name;
        std::vector<std::string> codes;
        std::vector<int> pivots;  // -1 for a blank cell
        std::vector<std::string> errors;
    };
    // T covers three cells and D two. Four T's give 0, 1, 2 and then 0, as the fourth starts a new
    // stack. T, T, D breaks off T's stack at position 2, which is an error, while T, T, A is
    // accepted.
    const std::vector<Case> cases{
        {"unknown code", {"A", "Q", "A"}, {0, -1, 0}, {"Unknown symbol code Q on reel 2"}},
        {"a run longer than its stack", {"T", "T", "T", "T"}, {0, 1, 2, 0}, {}},
        {"a stack cut by another stack",
         {"T", "T", "D", "D"},
         {0, 1, 0, 1},
         {"Reel2 on position=2 contains T incorrect stack less then 3"}},
        {"a stack cut by a single symbol", {"T", "T", "A"}, {0, 1, 0}, {}},
        {"a single symbol before a stack", {"A", "D", "D"}, {0, 0, 1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ErrorCapture log;
        TableFixture f;
        f.Build({Symbol("A"), Symbol("T", true, false, 3), Symbol("D", true, false, 2)});
        // The 2 is the reel's index, which appears in the error messages.
        EXPECT_EQ(Pivots(f.table.ParseReel(2, c.codes)), c.pivots);
        EXPECT_EQ(log.Errors(), c.errors);
    }
}

TEST(SlotGameUtilsTest, WrapsPositionsAndCountsAcrossTheStripEnd) {
    struct Case {
        int length;
        int position;
        int wrapped;
    };
    // Positions wrap in both directions: -60 on 59 cells is two turns short of 58 (-60 + 118).
    // With a length of 0 there is nothing to wrap by, and the position comes back unchanged.
    for (const Case& c :
         {Case{59, -1, 58}, Case{59, 59, 0}, Case{59, -60, 58}, Case{59, 12, 12}, Case{0, -3, -3}}) {
        EXPECT_EQ(SlotGameUtils::NormalizeReelPosition(c.length, c.position), c.wrapped)
            << c.length << " " << c.position;
    }
    // Each cell is a hash and a pivot; hashes 4 and 1 occur twice, so that the counts can tell a
    // window from the whole strip.
    const SlotGameUtils::Strip strip{{4, 0}, {1, 0}, {2, 0}, {1, 0}, {4, 0}};
    EXPECT_EQ(SlotGameUtils::SymbolAtPosition(strip, -1).Hash, 4);
    EXPECT_EQ(SlotGameUtils::SymbolAtPosition({}, 3), ParsedSymbol::BlankSymbol());
    EXPECT_EQ(SlotGameUtils::GetSymbolsCountAtReelStop(strip, 4, 3, 4), 2);  // cells 4, 0 and 1
    // Three cells from position 1 hold hashes 1, 2 and 1, so hash 1 counts twice.
    EXPECT_EQ(SlotGameUtils::GetSymbolsCountAtReelStop(strip, 1, 3, 1), 2);
    EXPECT_EQ(SlotGameUtils::GetSymbolsCountAtReelStop(strip, 1, 3, 7), 0);
    EXPECT_EQ(SlotGameUtils::GetSymbolsCountAtReelStop({}, 0, 3, -1), 0);
}

TEST(SlotGameUtilsTest, TheStepperFixKeepsSymbolsAndBlanksAlternating) {
    FakeSlotGameService service;
    service.settings = {Symbol("A"), Symbol("BLANK", false)};
    // Fixes the random symbol to A, so the filler expected below is known.
    service.randomSymbolHash = 0;
    const ParsedSymbol a{0, 0};
    const ParsedSymbol blank{1, 0};
    const ParsedSymbol none = ParsedSymbol::BlankSymbol();
    struct Case {
        const char* name;
        SlotGameUtils::Strip from;
        ParsedSymbol to;
        SlotGameUtils::Strip expected;
    };
    // The fix looks at the buffer's last cell and the cell to come. Two symbols in a row get a
    // blank between them, two blanks get the random symbol, and a proper alternation or an empty
    // buffer stays as it is. BLANK, a setting without a prefab, counts as a blank just like the
    // blank symbol itself.
    const std::vector<Case> cases{
        {"symbol then blank", {a}, blank, {a}},
        {"blank then symbol", {none}, a, {none}},
        {"two symbols", {a}, a, {a, none}},
        {"two blanks, one without a prefab", {blank}, none, {blank, a}},
        {"an empty buffer", {}, a, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, because the fix changes the buffer in place.
        SlotGameUtils::Strip buffer = c.from;
        SlotGameUtils::FixStepperReelTransition(service, buffer, c.to);
        EXPECT_EQ(buffer, c.expected);
    }
}

}  // namespace
}  // namespace Tovak::Slots
