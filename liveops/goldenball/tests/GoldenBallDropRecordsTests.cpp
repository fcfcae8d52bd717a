/*
 * Passes the drop's two stored records through a fake key-value storage that keeps them as text,
 * which lets the tests look at the JSON itself as well as plant their own. The first test stores a
 * filled result and compares what loads with what was stored. The second plants texts that are
 * malformed or incomplete and checks whether Load gives a record.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "liveops/goldenball/GoldenBallDropCachedData.h"
#include "liveops/goldenball/GoldenBallDropUserData.h"
#include "protocol/MessageEquality.h"

namespace Tovak::Application {
namespace {

TEST(GoldenBallDropRecordsTest, AStoredResultReadsBackEveryFieldOfItsBumpersAndCounters) {
    GoldenBallDropCachedData cached;
    cached.EventId = "gb-1";
    cached.EventTransactionId = "tx-9";
    cached.Multiplier = 5;
    cached.Points = 340;
    cached.SendTries = 2;
    Api::GoldenBallBumper bumper;
    bumper.set_index(2);
    bumper.set_required_points(25);
    bumper.set_points(15);
    bumper.set_completed_counter(3);
    bumper.mutable_payout()->set_item_id(Api::GoldenBallTokens);
    bumper.mutable_payout()->set_amount(7);
    bumper.mutable_unlockable()->set_id(11);
    // The second bumper has no field set, so the test also shows that an empty message keeps its
    // place in the list.
    cached.Bumpers = {bumper, Api::GoldenBallBumper()};
    Api::GoldenBallWinFieldCounter counter;
    counter.set_score(20);
    counter.set_counter(1);
    cached.WinFieldCounters = {counter};

    Framework::FakeKeyValueStorage storage;
    storage.Store<GoldenBallDropCachedData>("GoldenBallDropResult", cached);
    const nlohmann::json stored = nlohmann::json::parse(storage.texts.at("GoldenBallDropResult"));
    // Protobuf's JSON form turns required_points into requiredPoints, so this name shows which
    // writer produced the list.
    EXPECT_EQ(stored.at("Bumpers").at(0).at("requiredPoints"), 25) << "the lists as protobuf JSON";
    const auto read = storage.Load<GoldenBallDropCachedData>("GoldenBallDropResult");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->EventId, "gb-1");
    EXPECT_EQ(read->EventTransactionId, "tx-9");
    EXPECT_EQ(read->Multiplier, 5);
    EXPECT_EQ(read->Points, 340);
    EXPECT_EQ(read->SendTries, 2);
    ASSERT_EQ(read->Bumpers.size(), 2u);
    EXPECT_TRUE(Api::Equals(read->Bumpers[0], bumper));
    EXPECT_TRUE(Api::Equals(read->Bumpers[1], Api::GoldenBallBumper()));
    ASSERT_EQ(read->WinFieldCounters.size(), 1u);
    EXPECT_TRUE(Api::Equals(read->WinFieldCounters[0], counter));
}

TEST(GoldenBallDropRecordsTest, ARecordThatDoesNotReadIsReportedAndLoadsAsNone) {
    Framework::FakeKeyValueStorage storage;
    // The texts fail at three depths: a word where a bumper has a number, a number where the list
    // belongs, and JSON cut off before its end.
    for (const char* text : {R"({"Bumpers": [{"index": "two"}]})", R"({"Bumpers": 3})", "[1"}) {
        storage.texts["GoldenBallDropResult"] = text;
        EXPECT_FALSE(storage.Load<GoldenBallDropCachedData>("GoldenBallDropResult")) << text;
    }
    // A missing member is no failure here: the record loads and its index reads 0.
    storage.texts["GoldenBallDropUserData"] = R"({"EventId": "gb-1"})";
    const auto user = storage.Load<GoldenBallDropUserData>("GoldenBallDropUserData");
    ASSERT_TRUE(user);
    EXPECT_EQ(user->EventId, "gb-1");
    EXPECT_EQ(user->MultiplierIndex, 0);
}

}  // namespace
}  // namespace Tovak::Application
