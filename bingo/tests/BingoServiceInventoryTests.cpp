/*
 * Raises the inventory's change signal three times and checks that the service asks the API for
 * the next booster until a reply names one, and not after that.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bingo/testing/BingoServiceFixture.h"

namespace Tovak::BingoClient {
namespace {

using ::testing::SizeIs;

using BingoServiceInventoryTest = Testing::BingoServiceFixture;

TEST_F(BingoServiceInventoryTest, TheNextBoosterIsAskedForOnlyUntilOneIsKnown) {
    int updates = 0;
    auto connection = service->NextBoosterUpdated().Connect([&] { ++updates; });

    inventory->inventoryChanged.Raise();  // the empty reply leaves it unknown
    Api::GetNextBoosterResponse reply;
    reply.mutable_next_booster()->set_item_id(Api::Coins);
    reply.mutable_next_booster()->set_item_instance_id("booster-1");
    api->getNextBoosterReply = Rx::Observable<>::Return(std::make_shared<Api::GetNextBoosterResponse>(reply));
    inventory->inventoryChanged.Raise();
    inventory->inventoryChanged.Raise();

    // The first request got the empty reply and the second booster-1; the third change asked
    // nothing. Only the known booster raised an update.
    EXPECT_THAT(Calls("GetNextBooster"), SizeIs(2));
    EXPECT_EQ(updates, 1);
    ASSERT_NE(service->NextBooster(), nullptr);
    EXPECT_EQ(service->NextBooster()->item_instance_id(), "booster-1");
}

}  // namespace
}  // namespace Tovak::BingoClient
