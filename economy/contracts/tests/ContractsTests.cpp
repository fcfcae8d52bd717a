// Every contract, null object and fake compiles on its own include line; the null objects answer at once.
#include "economy/contracts/ICrmTriggerService.h"
#include "economy/contracts/ICrmViewModel.h"
#include "economy/contracts/IRewardViewModel.h"
#include "economy/contracts/ISpecialOfferViewModel.h"
#include "economy/contracts/NullEconomyServices.h"
#include "economy/contracts/store/IStoreCustomData.h"
#include "economy/contracts/testing/FakeCrmTriggerService.h"
#include "economy/contracts/testing/FakeEconomyServices.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "protocol/common/enums.pb.h"

namespace Tovak::Application {
namespace {

// Counts the values a stream delivers during the Subscribe call itself. The subscription is
// disposed straight away, so later values don't count and the captured locals are not used after
// return. A stream that fails or has not completed gives -1, even if it has already emitted.
int ValuesAtOnce(const Rx::Observable<Rx::Unit>& stream) {
    int values = 0;
    bool completed = false;
    stream.Subscribe([&](Rx::Unit) { ++values; }, [](std::exception_ptr) {}, [&] { completed = true; })
        .Dispose();
    return completed ? values : -1;
}

// An absent list, an empty list and a group of zero packs all sum to 0 and mean no cards; groups
// of 4 and 1 sum to 5 and mean cards.
TEST(EconomyContractsTest, AStoreItemsMomentsPacksHaveCardsOnlyWhenItsGroupsAddUpToSome) {
    using Groups = std::optional<std::vector<PackData>>;
    struct Case {
        Groups groups;
        std::int64_t packs;
        bool hasCards;
    };
    for (const Case& c :
         {Case{std::nullopt, 0, false}, Case{Groups(std::in_place), 0, false},
          Case{Groups({{0, Api::MomentsPackCommon}}), 0, false},
          Case{Groups({{4, Api::MomentsPackCommon}, {1, Api::MomentsPackCommon}}), 5, true}}) {
        const MomentsPacksStoreData data{c.groups};
        EXPECT_EQ(data.NumberOfPacks(), c.packs);
        EXPECT_EQ(data.HasCards(), c.hasCards);
    }
}

TEST(EconomyContractsTest, TheNullObjectsCompleteAtOnceAndAnswerNone) {
    NullRewardViewModel rewards;
    EXPECT_EQ(ValuesAtOnce(rewards.FetchRewards()), 1);
    EXPECT_EQ(ValuesAtOnce(rewards.ShowPendingEventRewards(true)), 1);
    EXPECT_EQ(rewards.GetPendingLevelUpCount(), 0);
    NullCrmViewModel crm;
    EXPECT_FALSE(crm.AnyPopupTriggeredInLocation(Api::GameLocation(2)));
    EXPECT_TRUE(crm.GetRateShowCampaignIds().empty());
    const Core::DateTime start(2024, 1, 1, Core::DateTimeKind::Utc);
    // The round start is the exception among these empty answers: the null view model must keep it
    // and give it back.
    crm.SetRoundStartTime(start);
    EXPECT_EQ(crm.RoundStartTime(), start);
}

TEST(EconomyContractsTest, TheFakesRecordTheirCalls) {
    FakeCrmViewModel crm;
    FakeRewardViewModel rewards;
    // Sharing one list is what lets the final check prove the order of calls across separate
    // fakes.
    rewards.calls = crm.calls;
    crm.TriggerCrmPopup(Api::CRMPopupTrigger(6));
    EXPECT_EQ(ValuesAtOnce(rewards.ShowPendingRoundRewards()), 1);
    crm.SetRoundStartTime(Core::DateTime(2024, 1, 1, Core::DateTimeKind::Utc));
    FakeCrmTriggerService triggers;
    triggers.calls = crm.calls;
    triggers.TriggerCrmPopup(Api::CRMPopupTrigger(9));
    // The null service must leave no trace, so the expected list holds "TriggerCrmPopup(9)" once,
    // from the fake alone.
    NullCrmTriggerService().TriggerCrmPopup(Api::CRMPopupTrigger(9));
    EXPECT_THAT(*crm.calls,
                ::testing::ElementsAre("TriggerCrmPopup(6)", "ShowPendingRoundRewards",
                                       "SetRoundStartTime(2024-01-01T00:00:00.000Z)", "TriggerCrmPopup(9)"));
}

}  // namespace
}  // namespace Tovak::Application
