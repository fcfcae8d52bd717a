/*
 * Checks an adapter that presents a daily bonus reply through the IDailyBonusData interface. It
 * holds no copies: the tests change the reply after the adapter is built and expect the changes to
 * show.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "protocol/DailyBonusResponseData.h"
#include "protocol/api.pb.h"

namespace Tovak::Api {
namespace {

TEST(DailyBonusResponseDataTests, TheRewardIsTheRepliesOwnListAndLaterChangesShowThrough) {
    auto response = std::make_shared<DailyBonusResponse>();
    const DailyBonusResponseData adapter(response);
    const IDailyBonusData& data = adapter;
    // Comparing addresses proves that the list is the reply's own, which equal contents would not.
    EXPECT_EQ(&data.Reward(), &response->reward());
    EXPECT_EQ(data.Reward().size(), 0);

    RewardItem* added = response->add_reward();
    added->set_amount(100);
    added->set_item_id(Coins);
    ASSERT_EQ(data.Reward().size(), 1);
    EXPECT_EQ(&data.Reward().Get(0), added);
}

TEST(DailyBonusResponseDataTests, ThePremiumBoostIsNoneWhenAbsentAndThereWhenPresentEvenIfEmpty) {
    auto response = std::make_shared<DailyBonusResponse>();
    const DailyBonusResponseData data(response);
    // The reply's own accessor returns a default object for an absent submessage, so the adapter
    // has to test for presence to give null.
    EXPECT_EQ(data.PremiumBoostData(), nullptr);

    response->mutable_premium_boost_data();
    ASSERT_NE(data.PremiumBoostData(), nullptr);
    EXPECT_EQ(data.PremiumBoostData(), &response->premium_boost_data());

    response->mutable_premium_boost_data()->set_progress(3);
    EXPECT_EQ(data.PremiumBoostData()->progress(), 3);

    // Clearing the field makes the boost absent again, so the adapter must check presence at each
    // call.
    response->clear_premium_boost_data();
    EXPECT_EQ(data.PremiumBoostData(), nullptr);
}

TEST(DailyBonusResponseDataTests, ANullReplyIsRefused) {
    EXPECT_THROW(DailyBonusResponseData(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace Tovak::Api
