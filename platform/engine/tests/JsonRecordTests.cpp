/*
 * Checks a JSON reader and writer driven by a description of a record: names paired with pointers
 * to members, plus nested descriptions for inner records. The same CardFormat serves reading,
 * overwriting and writing, and it refers to CellFormat for its cells. FromJson starts from a
 * default record, so what a text leaves out keeps its default, and a text that does not fit raises
 * an exception that names the member.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/json/JsonRecord.h"

namespace Tovak::Engine {
namespace {

using ::testing::HasSubstr;

struct Cell {
    int number = 0;
    bool daubed = false;
};

// The defaults -1 and "never" differ from zero and empty, so a field that was left alone can be
// told from one that was cleared.
struct CardRecord {
    int cardId = -1;
    std::int64_t roundId = 0;
    bool bingo = false;
    float progress = 0;
    double total = 0;
    std::string daubedAt = "never";
    std::vector<int> called;
    std::vector<std::string> tags;
    Cell last;
    std::vector<Cell> cells;
};

// Built on the first call and shared after that. Being a function and not a global, it can be used
// by CardFormat without depending on the order of static initialisation.
const JsonRecord<Cell>& CellFormat() {
    static const auto format =
        JsonRecord<Cell>().Field("number", &Cell::number).Field("daubed", &Cell::daubed);
    return format;
}

const JsonRecord<CardRecord>& CardFormat() {
    // Allowed lets a member arrive quoted, as "9000000000" and "True" do below; without it a
    // quoted number such as cardId "3" is refused. Fields are written in the order given here.
    static const auto format = JsonRecord<CardRecord>()
                                   .Field("cardId", &CardRecord::cardId)
                                   .Field("roundId", &CardRecord::roundId, JsonText::Allowed)
                                   .Field("bingo", &CardRecord::bingo, JsonText::Allowed)
                                   .Field("progress", &CardRecord::progress, JsonText::Allowed)
                                   .Field("total", &CardRecord::total)
                                   .Field("daubedAt", &CardRecord::daubedAt)
                                   .Field("called", &CardRecord::called)
                                   .Field("tags", &CardRecord::tags)
                                   .Record("last", &CardRecord::last, CellFormat())
                                   .Records("cells", &CardRecord::cells, CellFormat());
    return format;
}

TEST(JsonRecordTests, ReadsMembersByNameInAnyOrderAndIgnoresUnknownOnes) {
    const CardRecord card = CardFormat().FromJson(R"({
        "cells": [{"number": 7, "daubed": true}, {"number": 12}],
        "unknown": {"deep": [1, 2]},
        "cardId": 3, "roundId": "9000000000", "bingo": "True", "progress": "0.5", "total": 1e3,
        "called": [1, 75], "tags": ["a", "b"], "last": {"number": 12, "extra": 1}, "daubedAt": null
    })");
    EXPECT_EQ(card.cardId, 3);
    // Nine billion does not fit in 32 bits, so this takes the 64-bit path, and it came as quoted
    // text.
    EXPECT_EQ(card.roundId, 9'000'000'000);
    EXPECT_TRUE(card.bingo);
    EXPECT_FLOAT_EQ(card.progress, 0.5f);
    EXPECT_DOUBLE_EQ(card.total, 1000);
    EXPECT_EQ(card.daubedAt, "never");  // null and missing members keep the field's value
    EXPECT_EQ(card.called, (std::vector<int>{1, 75}));
    EXPECT_EQ(card.tags, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(card.last.number, 12);
    ASSERT_EQ(card.cells.size(), 2U);
    EXPECT_TRUE(card.cells[0].daubed);
    EXPECT_EQ(card.cells[1].number, 12);
    // The second cell has no "daubed" member and falls back to Cell's own default.
    EXPECT_FALSE(card.cells[1].daubed);

    // Overwriting keeps the fields the text leaves out.
    CardRecord kept;
    kept.daubedAt = "12:00";
    CardFormat().FromJsonOverwrite(R"({"cardId": 4})", kept);
    EXPECT_EQ(kept.cardId, 4);
    EXPECT_EQ(kept.daubedAt, "12:00");
}

TEST(JsonRecordTests, RefusesTextsThatDoNotFitTheRecordAndNamesTheMember) {
    // Paths count from zero, so "called[1]" is the second element, and "cells[1].daubed" joins
    // index and member. 2147483648 is one past the largest 32-bit int, and 1e300 fits a double but
    // not a float.
    const std::pair<std::string, std::string> cases[] = {
        {"not json", "is not JSON"},
        {"[1, 2]", "\"(the record)\" should be an object"},
        {R"({"cardId": "3"})", "\"cardId\" should be a 32-bit whole number"},
        {R"({"cardId": 2147483648})", "\"cardId\" should be a 32-bit whole number"},
        {R"({"cardId": 1.5})", "\"cardId\" should be a 32-bit whole number"},
        {R"({"roundId": "12abc"})", "\"roundId\" should be a 64-bit whole number"},
        {R"({"bingo": "yes"})", "\"bingo\" should be true or false"},
        {R"({"bingo": 1})", "\"bingo\" should be true or false"},
        {R"({"progress": 1e300})", "\"progress\" should be a number within a float's range"},
        {R"({"total": "2"})", "\"total\" should be a number"},
        {R"({"daubedAt": 5})", "\"daubedAt\" should be a text"},
        {R"({"called": [1, "x"]})", "\"called[1]\" should be a 32-bit whole number"},
        {R"({"cells": [{"number": 1}, {"daubed": "no"}]})", "\"cells[1].daubed\" should be true or false"},
        {R"({"last": []})", "\"last\" should be an object"},
    };
    for (const auto& [text, message] : cases) {
        try {
            CardFormat().FromJson(text);
            // Reached only when nothing was thrown; it records the failure and lets the remaining
            // texts run.
            ADD_FAILURE() << "read " << text;
        } catch (const JsonRecordException& error) {
            EXPECT_THAT(error.what(), HasSubstr(message)) << text;
        }
    }
}

TEST(JsonRecordTests, WritesEveryFieldInItsDeclaredOrderAndReadsItBack) {
    CardRecord card;
    card.cardId = 5;
    card.roundId = -7;
    card.progress = 0.1f;
    // JSON has no infinity, so it is written as null. Read back, null leaves the default 0, which
    // is why the copy compared at the end has its total set to 0.
    card.total = std::numeric_limits<double>::infinity();
    card.called = {3};
    card.last = {9, true};
    card.cells = {{1, false}};
    const std::string text = CardFormat().ToJson(card);
    EXPECT_EQ(
        text,
        R"({"cardId":5,"roundId":-7,"bingo":false,"progress":0.1,"total":null,"daubedAt":"never",)"
        R"("called":[3],"tags":[],"last":{"number":9,"daubed":true},"cells":[{"number":1,"daubed":false}]})");
    const CardRecord back = CardFormat().FromJson(text);
    EXPECT_EQ(back.cardId, 5);
    EXPECT_EQ(back.progress, 0.1f);
    EXPECT_DOUBLE_EQ(back.total, 0);  // null read back leaves the default
    EXPECT_TRUE(back.last.daubed);
    EXPECT_EQ(CardFormat().ToJson(back), CardFormat().ToJson([&] {
        CardRecord expected = card;
        expected.total = 0;
        return expected;
    }()));
}

}  // namespace
}  // namespace Tovak::Engine
