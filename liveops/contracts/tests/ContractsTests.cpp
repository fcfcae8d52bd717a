// Every contract, null object and fake compiles on its own include line; the null objects answer at once.
#include "liveops/contracts/IEventService.h"
#include "liveops/contracts/IGoldenBallDropViewModel.h"
#include "liveops/contracts/IPullTabPartyViewModel.h"
#include "liveops/contracts/NullLiveOpsServices.h"
#include "liveops/contracts/testing/FakeLiveOpsServices.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "protocol/common/CellPrize.pb.h"
#include "protocol/common/TovakEvent.pb.h"

namespace Tovak::Application {
namespace {

TEST(LiveOpsContractsTest, TheNullObjectsHaveNoEventsAndAnswerFalse) {
    NullEventService events;
    EXPECT_TRUE(events.GetActiveEvents().empty());
    int values = 0;
    // Subscribing and disposing in one statement leaves no time for a late answer, so values
    // reaches 1 only if the unit arrives during Subscribe itself.
    events.RefreshActiveEvents().Subscribe([&](Rx::Unit) { ++values; }).Dispose();
    EXPECT_EQ(values, 1);
    NullPullTabPartyViewModel pullTabs;
    EXPECT_FALSE(pullTabs.IsActive());
    EXPECT_EQ(pullTabs.GetTokensAmountForMultiplier(3), 0);
}

TEST(LiveOpsContractsTest, TheFakesRecordTheirCalls) {
    FakeEventService events;
    FakeGoldenBallDropViewModel goldenBalls;
    // Both fakes now append to one list, which lets the expectation at the end check the order of
    // calls across the two services.
    goldenBalls.calls = events.calls;
    events.activeEvents.emplace_back().set_event_type(Api::EventType(3));
    events.CollectEventItem("card-1", 7);
    events.TrackPlayerEvent(Api::PlayerEvent(4));
    Api::CellPrize prize;
    prize.set_cell_index(7);
    goldenBalls.ClaimCardPrize("card-1", prize);
    // ElementsAre needs an exact match, and GetActiveEvents is called before the comparison, so
    // the test also holds that this query leaves no entry in the list.
    EXPECT_EQ(events.GetActiveEvents().size(), 1u);
    EXPECT_THAT(*events.calls, ::testing::ElementsAre("CollectEventItem(card-1, 7)", "TrackPlayerEvent(4)",
                                                      "ClaimCardPrize(card-1, 7)"));
}

}  // namespace
}  // namespace Tovak::Application
