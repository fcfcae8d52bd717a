/*
 * Checks lookups by exact key and by condition, through two small mappings declared here.
 * PanelMapping finds an entry by its BuddyState in a map that is built on first use and then kept,
 * while CountMapping gives the first entry, in list order, whose condition a number meets. The
 * fixture keeps the log in memory because a failed lookup by key shows itself twice: as a null
 * pointer and as an error line naming the key.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/mapping/AConditionMapping.h"
#include "framework/mapping/AMapping.h"
#include "framework/tests/LogFixture.h"

namespace Tovak::Framework {

enum class BuddyState { Idle, Playing, Won };

// Both the logged errors and the duplicate-key exception print keys by these names, so renaming
// one here breaks the strings the tests expect.
template <>
struct EnumNameTable<BuddyState> {
    static constexpr std::pair<BuddyState, std::string_view> Entries[] = {
        {BuddyState::Idle, "Idle"}, {BuddyState::Playing, "Playing"}, {BuddyState::Won, "Won"}};
};

namespace {

using ::testing::ElementsAre;

struct PanelEntry {
    BuddyState state = BuddyState::Idle;
    std::string panel;
    BuddyState Key() const { return state; }
    bool IsEmpty() const { return panel.empty(); }
};

class PanelMapping final : public AMapping<BuddyState, PanelEntry> {
public:
    explicit PanelMapping(std::vector<PanelEntry> entries) : AMapping(std::move(entries)) {}
    // Swaps the list behind a map that may already be built, which lets a test tell a kept map
    // from one rebuilt at each lookup.
    void Replace(std::vector<PanelEntry> entries) { entries_ = std::move(entries); }
};

struct CountEntry : AConditionEntry<int> {
    CountEntry(Condition condition, int value, std::string layout)
        : AConditionEntry(condition, value), layout(std::move(layout)) {}
    std::string layout;
};

class CountMapping final : public AConditionMapping<int, CountEntry> {
public:
    explicit CountMapping(std::vector<CountEntry> entries) : AConditionMapping(std::move(entries)) {}
};

class MappingTest : public Testing::LogTest {
protected:
    void SetUp() override {
        Testing::LogTest::SetUp();
        memory = ConfigureMemory();
    }
    std::shared_ptr<Logging::MemoryAppender> memory;
};

TEST_F(MappingTest, EntriesByKeyWithMissingAndEmptyEntriesLogged) {
    PanelMapping mapping({{BuddyState::Idle, "IdlePanel"}, {BuddyState::Won, ""}});
    const PanelEntry* idle = mapping.TryGetEntry(BuddyState::Idle);
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->panel, "IdlePanel");
    EXPECT_EQ(mapping.TryGetEntry(BuddyState::Playing), nullptr);
    // Won does have an entry, but its panel is "" and so IsEmpty() is true. The caller gets null
    // just as for the missing Playing; only the log tells the two apart.
    EXPECT_EQ(mapping.TryGetEntry(BuddyState::Won), nullptr);
    EXPECT_THAT(memory->Texts(), ElementsAre("ERROR|default|Failed to find entry for key: Playing",
                                             "ERROR|default|Empty entry for key: Won"));
}

TEST_F(MappingTest, TheMapIsBuiltOnceAndDuplicateKeysThrow) {
    PanelMapping mapping({{BuddyState::Idle, "IdlePanel"}});
    EXPECT_NE(mapping.TryGetEntry(BuddyState::Idle), nullptr);
    mapping.Replace({{BuddyState::Playing, "PlayingPanel"}});
    EXPECT_EQ(mapping.Entries().size(), 1u);
    EXPECT_EQ(mapping.TryGetEntry(BuddyState::Playing), nullptr);
    // The list now holds only Playing, yet Idle is still answered from the first build, so the map
    // cannot depend on the storage of the replaced vector.
    EXPECT_EQ(mapping.TryGetEntry(BuddyState::Idle)->panel, "IdlePanel");

    // Two equal keys pass the constructor; the exception comes only when Map() builds the map.
    PanelMapping twice({{BuddyState::Won, "A"}, {BuddyState::Won, "B"}});
    try {
        (void)twice.Map();
        ADD_FAILURE();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Two mapping entries have the key Won");
    }
}

TEST_F(MappingTest, ConditionMappingGivesTheFirstEntryThatHolds) {
    // List order decides between overlapping conditions: 5 is above both 3 and 1 and gets "big", 2
    // fails the first and gets "medium", and 1 fails both before it equals 1.
    const CountMapping mapping({{Condition::Greater, 3, "big"},
                                {Condition::Greater, 1, "medium"},
                                {Condition::Equals, 1, "single"}});
    EXPECT_EQ(mapping.TryGetEntry(5)->layout, "big");
    EXPECT_EQ(mapping.TryGetEntry(2)->layout, "medium");
    EXPECT_EQ(mapping.TryGetEntry(1)->layout, "single");
    EXPECT_EQ(mapping.TryGetEntry(0), nullptr);
}

TEST(ConditionEntryTest, EachConditionAndOneOutsideThem) {
    struct Case {
        Condition condition;
        bool below, equal, above;
    };
    const Case cases[] = {{Condition::Greater, false, false, true},
                          {Condition::Less, true, false, false},
                          {Condition::Equals, false, true, false},
                          {Condition::NotEqual, true, false, true}};
    for (const Case& c : cases) {
        const CountEntry entry(c.condition, 10, "");
        EXPECT_EQ(entry.IsWork(9), c.below);
        EXPECT_EQ(entry.IsWork(10), c.equal);
        EXPECT_EQ(entry.IsWork(11), c.above);
    }
    // A value outside the four conditions must throw with its number, not quietly count as "does
    // not hold".
    const CountEntry odd(static_cast<Condition>(7), 10, "");
    try {
        (void)odd.IsWork(1);
        ADD_FAILURE();
    } catch (const NotImplementedConditionException& error) {
        EXPECT_STREQ(error.what(), "Not implemented condition type: 7");
    }
}

}  // namespace
}  // namespace Tovak::Framework
