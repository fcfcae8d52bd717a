// Taking the steps of chain offers, over recording fakes and a scripted session.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "economy/contracts/testing/FakeStoreService.h"
#include "economy/crm/ChainOfferService.h"
#include "economy/tests/CrmFixture.h"
#include "platform/rx/testing/Recorder.h"

namespace Tovak::Application::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A chain of the steps' kinds, indexed 0, 1, 2 ...; a paid step sells "com.tovak.storebundle.<index>".
Api::PopupChainOffer Chain(const std::vector<Api::ChainOfferItemType>& kinds, int current, bool looped) {
    // The current index is taken as given, without a range check, so a test can build a chain that
    // already stands past its last step, such as index 3 of three steps.
    Api::PopupChainOffer offer;
    offer.mutable_popup_info()->set_popup_id("chain");
    offer.set_current_item_index(current);
    offer.set_is_looped(looped);
    for (std::size_t index = 0; index < kinds.size(); ++index) {
        Api::ChainOfferItem& step = *offer.add_chain_offer_items();
        step.set_item_index(static_cast<int>(index));
        step.set_item_type(kinds[index]);
        // Free steps get a bundle id too, so the step's kind, not a missing product, has to decide
        // whether a purchase is made.
        step.mutable_store_item()->set_bundle_item_id("com.tovak.storebundle." + std::to_string(index));
        Api::RewardItem& payout = *step.add_payout();
        payout.set_item_id(Api::Coins);
        payout.set_amount(100);
    }
    return offer;
}

// Wires the service to fakes whose state the tests set and read directly. Time moves only through
// the driver, so retries and time-outs run without real waiting.
class ChainOfferServiceTest : public ::testing::Test {
protected:
    ChainOfferServiceTest() {
        service->Inject(errors);
        service->Initialize();
        // Both fakes now write to one list, so a test can check the order of calls across the two
        // and not just within one of them.
        rewards->calls = crm->calls;
    }
    ~ChainOfferServiceTest() override { service->Dispose(); }

    // The CRM holds the offer; the copy the service is given is a pop-up's own.
    std::shared_ptr<Api::PopupChainOffer> Hold(const Api::PopupChainOffer& offer) {
        // The returned pointer is the very record the CRM fake holds. A test passes the service a
        // separate copy and reads this one afterwards to see whether the progress was stored.
        auto held = std::make_shared<Api::PopupChainOffer>(offer);
        crm->endlessOffers = std::vector<ICrmViewModel::ChainOffer>{held};
        return held;
    }

    Core::TestDriver driver;
    // Takes its clock from the driver, which therefore has to be declared before it.
    LogCapture log{driver.Clock()};
    std::shared_ptr<FakeStoreViewModel> store = std::make_shared<FakeStoreViewModel>();
    std::shared_ptr<CrmApi> api = std::make_shared<CrmApi>();
    std::shared_ptr<FakeEconomyPopUps> popUps = std::make_shared<FakeEconomyPopUps>();
    std::shared_ptr<FakeCrmViewModel> crm = std::make_shared<FakeCrmViewModel>();
    std::shared_ptr<FakeRewardViewModel> rewards = std::make_shared<FakeRewardViewModel>();
    std::shared_ptr<Framework::FakeTransparentLoadingScreenViewModel> loading =
        std::make_shared<Framework::FakeTransparentLoadingScreenViewModel>();
    std::shared_ptr<FakeStoreService> storeService = std::make_shared<FakeStoreService>();
    std::shared_ptr<Framework::FakeGenericPopUpViewModel> errors =
        std::make_shared<Framework::FakeGenericPopUpViewModel>();
    // Declared after all the fakes because its initialiser passes them in; members are built in
    // the order of their declaration.
    std::shared_ptr<ChainOfferService> service =
        std::make_shared<ChainOfferService>(store, api, popUps, crm, rewards, loading, storeService);
};

TEST_F(ChainOfferServiceTest, Claims) {
    using Kind = Api::ChainOfferItemType;
    struct Row {
        const char* name;
        Api::PopupChainOffer offer;
        int index;
        std::vector<bool> results;
        std::vector<int> claimed;
        int nextIndex;
    };
    // A chain of three that is not looped has no step at index 3, so nothing is claimed and the
    // record stays at 3. When looped, index 4 wraps to 4 mod 3 = 1 and the next is 2; after index
    // 2 comes 3 mod 3 = 0. Without looping, taking index 1 of two steps leaves none, which is
    // stored as -1.
    const std::vector<Row> rows = {
        {"three steps not looped, at index 3",
         Chain({Kind::free, Kind::free, Kind::free}, 3, false),
         3,
         {false},
         {},
         3},
        {"looped: index 4 takes the step of index 1",
         Chain({Kind::free, Kind::free, Kind::free}, 1, true),
         4,
         {true},
         {1},
         2},
        {"looped: after the last step comes the first",
         Chain({Kind::free, Kind::free, Kind::free}, 2, true),
         2,
         {true},
         {2},
         0},
        {"not looped: after the last step the chain is done",
         Chain({Kind::free, Kind::free}, 1, false),
         1,
         {true},
         {1},
         -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The fixture lasts for all the rows, so claims of the row before would otherwise be
        // counted again.
        api->claims.clear();
        const auto held = Hold(row.offer);
        int changes = 0;
        const Core::EventConnection counted = service->OnDataChanged().Connect([&changes] { ++changes; });
        Rx::Testing::Recorder<bool> taken;
        taken.Watch(service->ClaimOffer(row.offer, row.index));
        EXPECT_EQ(taken.values, row.results);
        std::vector<int> claimed;
        for (const CrmApi::Claim& claim : api->claims) {
            claimed.push_back(claim.itemIndex);
            EXPECT_EQ(claim.popupId, "chain");
            EXPECT_FALSE(claim.transactionId.has_value()) << "a free step's claim carries no transaction";
        }
        EXPECT_EQ(claimed, row.claimed);
        // The service was given row.offer, yet it is the CRM's record that moves on: the two are
        // matched by content, not by being the same object.
        EXPECT_EQ(held->current_item_index(), row.nextIndex);
        // A step that was taken raises one change event, a refused one raises none.
        EXPECT_EQ(changes, row.results == std::vector<bool>{true} ? 1 : 0);
    }
    // The last row left its chain at -1, and Hold replaces the whole list, so no earlier row's
    // chain can keep this true.
    EXPECT_FALSE(service->HasEndlessOffers()) << "the finished chain is the only one";
}

TEST_F(ChainOfferServiceTest, ActiveChainOffers) {
    // Before the CRM has offers the answer is an empty optional, which is not the same as an empty
    // list.
    EXPECT_FALSE(service->GetActiveEvents().has_value());
    EXPECT_FALSE(service->HasEndlessOffers());
    // The first chain stands at index 1 of one step and is finished; the second has no steps, and
    // being looped does not help it. The third stands at index 1 of two and is the one that
    // counts.
    crm->endlessOffers = std::vector<ICrmViewModel::ChainOffer>{
        std::make_shared<Api::PopupChainOffer>(Chain({Api::free}, 1, false)),
        std::make_shared<Api::PopupChainOffer>(Chain({}, 0, true)),
        std::make_shared<Api::PopupChainOffer>(Chain({Api::free, Api::free}, 1, false))};
    ASSERT_TRUE(service->GetActiveEvents().has_value());
    EXPECT_EQ(service->GetActiveEvents()->size(), 1u);
    EXPECT_TRUE(service->HasEndlessOffers());
}

TEST_F(ChainOfferServiceTest, AFreeStepWithEggsShowsTheEggPopUpWhenItsPopUpCloses) {
    Api::PopupChainOffer offer = Chain({Api::free}, 0, false);
    // Swaps the coins for eggs in the payout, which is what makes the service remember a pending
    // egg reward.
    offer.mutable_chain_offer_items(0)->mutable_payout(0)->set_item_id(Api::EggsPlain);
    Rx::Testing::Recorder<bool> taken;
    taken.Watch(service->ClaimOffer(offer, 0));
    EXPECT_THAT(taken.values, ElementsAre(true));
    // Taking the step just sets the flag. The egg pop-up waits for TryShowEggReward, so it does
    // not open over the offer's own pop-up.
    EXPECT_TRUE(service->IsEggRewardPending());
    service->TryShowEggReward();
    // The rewards are fetched before the pop-up is shown, and neither call was made by the claim
    // itself, or the list would be longer.
    EXPECT_THAT(*rewards->calls, ElementsAre("FetchRewards", "ShowPendingEggOpenedReward"));
    EXPECT_FALSE(service->IsEggRewardPending());
}

TEST_F(ChainOfferServiceTest, APaidStepIsBoughtThenClaimedWithItsTransaction) {
    // The paid step sits at index 1 behind a free one, so the product id and the claimed index
    // below show that the requested step is used and not simply the first.
    const Api::PopupChainOffer offer = Chain({Api::free, Api::paid}, 1, false);
    store->items["com.tovak.storebundle.1"] =
        std::make_shared<FakeStoreItem>("com.tovak.storebundle.1", 4.99f);
    Rx::Testing::Recorder<bool> taken;
    taken.Watch(service->ClaimOffer(offer, 1));
    ASSERT_EQ(store->purchases.size(), 1u);
    EXPECT_EQ(store->purchases[0].productId, "com.tovak.storebundle.1");
    // The step is bought with real money, not with coins.
    EXPECT_FALSE(store->purchases[0].softCurrency);
    EXPECT_THAT(api->claims, IsEmpty()) << "nothing is claimed before the purchase";
    auto result = std::make_shared<FakePurchaseResult>();
    result->id = "com.tovak.storebundle.1";
    result->transactionId = "tx-1";
    // The purchase stays open until this call. Its transaction id then travels with the claim,
    // which ties the claimed step to the payment.
    store->Finish(true, result);
    ASSERT_EQ(api->claims.size(), 1u);
    EXPECT_EQ(api->claims[0].itemIndex, 1);
    EXPECT_EQ(api->claims[0].transactionId, std::optional<std::string>("tx-1"));
    EXPECT_THAT(taken.values, ElementsAre(true));
}

TEST_F(ChainOfferServiceTest, APaidStepWhosePurchaseFailsIsNotClaimed) {
    const Api::PopupChainOffer offer = Chain({Api::paid}, 0, false);
    store->items["com.tovak.storebundle.0"] =
        std::make_shared<FakeStoreItem>("com.tovak.storebundle.0", 4.99f);
    Rx::Testing::Recorder<bool> taken;
    taken.Watch(service->ClaimOffer(offer, 0));
    store->Finish(false);
    EXPECT_THAT(taken.values, ElementsAre(false));
    EXPECT_THAT(api->claims, IsEmpty());
    // The caller gets false and this service adds no error pop-up for a failed purchase; compare
    // the failed claim in the next test, which does show one.
    EXPECT_THAT(errors->errorIds, IsEmpty());
}

TEST_F(ChainOfferServiceTest, APaidStepsClaimIsTriedThreeTimesTwoSecondsApart) {
    const Api::PopupChainOffer offer = Chain({Api::paid}, 0, false);
    store->items["com.tovak.storebundle.0"] =
        std::make_shared<FakeStoreItem>("com.tovak.storebundle.0", 4.99f);
    const auto failure = Rx::Observable<>::Throw<std::shared_ptr<Api::ChainOfferClaimResponse>>(
        std::make_exception_ptr(std::runtime_error("server error")));
    // One scripted failure for each of the three attempts.
    api->claimReplies = {failure, failure, failure};
    Rx::Testing::Recorder<bool> taken;
    taken.Watch(service->ClaimOffer(offer, 0));
    auto result = std::make_shared<FakePurchaseResult>();
    result->transactionId = "tx-9";
    store->Finish(true, result);
    // The first attempt follows the purchase at once, without the pause.
    EXPECT_EQ(api->claims.size(), 1u);
    // Slightly more than the two seconds, so the timer is surely due: the attempts are seen at 0,
    // 2.05 and 4.1 seconds.
    driver.RunFor(Core::TimeSpan::FromSeconds(2.05));
    EXPECT_EQ(api->claims.size(), 2u);
    driver.RunFor(Core::TimeSpan::FromSeconds(2.05));
    ASSERT_EQ(api->claims.size(), 3u);
    for (const CrmApi::Claim& claim : api->claims) {
        // The retries repeat the claim with the same transaction; the purchase is not made again.
        EXPECT_EQ(claim.transactionId, std::optional<std::string>("tx-9"));
    }
    // The two earlier failures stay silent. The result, the error pop-up and the log line each
    // come once, after the third attempt.
    EXPECT_THAT(taken.values, ElementsAre(false));
    EXPECT_THAT(errors->errorIds, ElementsAre(Framework::GenericErrorPopupId::SomethingWentWrong));
    EXPECT_EQ(log.Count("ERROR|ClaimChainOffer exception. server error"), 1);
}

TEST_F(ChainOfferServiceTest, AClaimWithoutAnAnswerInTenSecondsEndsWithFalse) {
    const Api::PopupChainOffer offer = Chain({Api::free}, 0, false);
    api->claimReplies = {Rx::Observable<>::Never<std::shared_ptr<Api::ChainOfferClaimResponse>>()};
    Rx::Testing::Recorder<bool> taken;
    taken.Watch(service->ClaimOffer(offer, 0));
    // The two steps straddle the limit: at 9.9 seconds there is no result yet, at 10.1 there is.
    driver.RunFor(Core::TimeSpan::FromSeconds(9.9));
    EXPECT_THAT(taken.values, IsEmpty());
    driver.RunFor(Core::TimeSpan::FromSeconds(0.2));
    EXPECT_THAT(taken.values, ElementsAre(false));
    EXPECT_THAT(errors->errorIds, ElementsAre(Framework::GenericErrorPopupId::SomethingWentWrong));
}

TEST_F(ChainOfferServiceTest, TheLobbysPopUpRefreshesThenShowsTheRefreshedRecord) {
    Hold(Chain({Api::free}, 0, false));
    std::vector<int> shownAt;
    popUps->onChainOfferPopUp = [&shownAt](const Api::PopupChainOffer& offer, auto, auto) {
        shownAt.push_back(offer.current_item_index());
        // Ends the pop-up at once, so the whole sequence is over when ShowChainOfferPopup returns.
        return Rx::Observable<>::ReturnUnit();
    };
    // The refresh brings the record up to date.
    crm->updateCrmPopupsDataFailure = nullptr;
    const auto refreshed = std::make_shared<Api::PopupChainOffer>(Chain({Api::free, Api::free}, 1, false));
    crm->endlessOffers = std::vector<ICrmViewModel::ChainOffer>{refreshed};
    int changes = 0;
    const Core::EventConnection counted = service->OnDataChanged().Connect([&changes] { ++changes; });
    // The copy passed in is out of date, at index 0. The pop-up is shown with index 1, so the
    // service looks the offer up again after the refresh instead of using its argument.
    service->ShowChainOfferPopup(Chain({Api::free}, 0, false));
    EXPECT_THAT(shownAt, ElementsAre(1));
    // The loading screen goes up once and comes down once.
    EXPECT_THAT(loading->loadingCalls, ElementsAre(true, false));
    EXPECT_EQ(changes, 1);
    // A vanished offer is logged, and the sequence still ends.
    crm->endlessOffers = std::vector<ICrmViewModel::ChainOffer>{};
    service->ShowChainOfferPopup(Chain({Api::free}, 0, false));
    EXPECT_EQ(log.Count("ERROR|ChainOfferService.ShowChainOfferPopup: no offer to show"), 1);
    // The change event is raised even though no pop-up was shown, so listeners still learn that
    // the offer is gone.
    EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace Tovak::Application::Testing
