// Every contract, null object and fake compiles on its own include line; the null objects answer at once.
#include "collections/contracts/CollectionCellPrize.h"
#include "collections/contracts/ICellTransformRequester.h"
#include "collections/contracts/ICollectionsService.h"
#include "collections/contracts/IMomentsViewModel.h"
#include "collections/contracts/NullCollectionsServices.h"
#include "collections/contracts/fakes/FakeCollectionsServices.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "protocol/common.pb.h"

namespace Tovak::Application {
namespace {

TEST(CollectionsContractsTest, TheNullObjectsCollectNothing) {
    NullCollectionsService collections;
    EXPECT_FALSE(collections.HasCollectionPrizes());
    EXPECT_FALSE(collections.IsCollectionsRunning().Value());
    int collectionsGiven = 0;
    collections.GetCollectionById("album-1")
        .Subscribe([&](const std::shared_ptr<const Api::Collection>& collection) {
            EXPECT_EQ(collection, nullptr);
            ++collectionsGiven;
        })
        .Dispose();
    EXPECT_EQ(collectionsGiven, 1);
    EXPECT_FALSE(NullMomentsViewModel().MomentsAvailableForPlayer());
}

TEST(CollectionsContractsTest, TheFakesRecordTheirCalls) {
    FakeCollectionsService collections;
    FakeCellTransformRequester cells;
    cells.calls = collections.calls;
    Api::Round round;
    round.set_round_id("round-1");
    ICollectionsService::Prizes prizes{{std::make_shared<const Api::CellPrize>(), true}};
    collections.RoundChanged(round, prizes, false);
    collections.BallCalled(prizes);
    cells.AddCards({});
    EXPECT_TRUE(collections.lastPrizes[0].IsBuddy);
    EXPECT_THAT(*collections.calls, ::testing::ElementsAre("RoundChanged(round-1, 1 prizes, false)",
                                                           "BallCalled(1 prizes)", "AddCards(0)"));
}

}  // namespace
}  // namespace Tovak::Application
