// The pull-tab party played in memory for its test scene: purchases at the token prices, rows drawn at
// purchase and torn once, the limit's warning after reveals, and the timers ending with the service.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mocks/scenes/pulltab/PullTabPartySimulationService.h"
#include "platform/core/TestDriver.h"
#include "platform/rx/testing/Recorder.h"
#include "protocol/api/PullTabCardPurchaseResponse.pb.h"
#include "protocol/api/PullTabRowRevealResponse.pb.h"
#include "protocol/common/PullTabCard.pb.h"
#include "protocol/common/PullTabMilestone.pb.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Mock {
namespace {

using Application::IPullTabPartyViewModel;

// The base of the TEST_F cases, built anew for each of them, so a test starts with a fresh service
// and no recorded events.
class PullTabSimulationTest : public ::testing::Test {
protected:
    // The handlers capture this and write to raised and cardsChanged; both exist by now, since the
    // member initialisers run before this body.
    PullTabSimulationTest() {
        service->Initialize();
        warnings = service->TokenLimitPercentageReached().Connect(
            [this](int percent) { raised.push_back(percent); });
        changes = service->CardsChanged().Connect([this] { ++cardsChanged; });
    }
    // The service is disposed while the driver and the recorded events still exist, because
    // members are destroyed only after this body has run.
    ~PullTabSimulationTest() override { service->Dispose(); }

    // Subscribes first and then moves the clock 0.2 s, enough for an answer that comes after 0.1
    // s. Errors land in the recorder beside the values, so a refused call is read from the result.
    // The 0.2 s count towards any later timer a test measures.
    template <class T>
    Rx::Testing::Recorder<T> Run(Rx::Observable<T> stream) {
        Rx::Testing::Recorder<T> recorder;
        recorder.Watch(stream);
        driver.RunFor(Core::TimeSpan::FromSeconds(0.2));
        return recorder;
    }

    // Hands back the key of the last active card. The tests call this with no card active, so that
    // entry is the one just bought; an empty string means the purchase left no card.
    std::string Buy(Api::PullTabCardRarity rarity) {
        const auto bought = Run(service->PurchaseCard(rarity, 1));
        EXPECT_EQ(bought.values.size(), 1u);
        return service->ActiveCards().empty() ? std::string() : (service->ActiveCards().end() - 1)->first;
    }

    Core::TestDriver driver;
    std::shared_ptr<PullTabPartySimulationService> service =
        std::make_shared<PullTabPartySimulationService>(7);
    std::vector<int> raised;
    int cardsChanged = 0;
    Core::EventConnection warnings;
    Core::EventConnection changes;
};

TEST_F(PullTabSimulationTest, PurchasesCostTheirPriceAndAShortBalanceChangesNothing) {
    EXPECT_EQ(service->PullTokensAmount(), 1000);
    EXPECT_TRUE(service->IsTokenLimitReached());
    EXPECT_FALSE(service->IsCompleted());
    // Two gold cards at 50 each take the balance from 1000 to 900.
    const auto gold = Run(service->PurchaseCard(Api::PullTabCardRarityGold, 2));
    ASSERT_EQ(gold.values.size(), 1u);
    EXPECT_EQ(gold.values.front()->tokens_balance(), 900);
    EXPECT_EQ(service->ActiveCards().size(), 2u);
    for (const auto& [id, card] : service->ActiveCards()) {
        // The 36-character id is the key of the map, while the card's own card_id stays empty, so
        // a card has to be looked up by its key.
        EXPECT_EQ(id.size(), 36u);
        EXPECT_TRUE(card->card_id().empty());
        EXPECT_EQ(card->rows_size(), 5);
    }
    // One change for the whole purchase, not one for each card.
    EXPECT_EQ(cardsChanged, 1);
    // 91 common cards at 10 each would cost 910, one card more than the 900 left can pay.
    const auto tooMany = Run(service->PurchaseCard(Api::PullTabCardRarityCommon, 91));
    EXPECT_EQ(tooMany.errors, std::vector<std::string>{"Insufficient tokens"});
    EXPECT_EQ(service->PullTokensAmount(), 900);
    EXPECT_TRUE(Run(service->PurchaseCard(static_cast<Api::PullTabCardRarity>(9), 1)).values.empty())
        << "an unknown rarity is refused";
    EXPECT_EQ(Run(service->PurchaseCard(Api::PullTabCardRarityCommon, 0)).values.size(), 1u);
    EXPECT_EQ(service->PullTokensAmount(), 900);
}

TEST_F(PullTabSimulationTest, RowsAreTornOnceAndTheLastTakesTheCardAway) {
    const std::string id = Buy(Api::PullTabCardRarityCommon);
    struct Case {
        int row;
        std::vector<std::string> errors;
    };
    // The order of the cases matters. Of the rows 0 to 4 only 1 to 3 can be torn, and the third
    // tear removes the card, so the last case hears that the card is missing and not that row 1 is
    // already revealed.
    for (const Case& c : {Case{0, {"Invalid row index 0"}}, Case{4, {"Invalid row index 4"}}, Case{1, {}},
                          Case{1, {"Row 1 already revealed"}}, Case{2, {}}, Case{3, {}},
                          Case{1, {"Card " + id + " not found"}}}) {
        const auto torn = Run(service->RevealRow(id, c.row));
        EXPECT_EQ(torn.errors, c.errors) << c.row;
        EXPECT_EQ(torn.values.size(), c.errors.empty() ? 1u : 0u) << c.row;
    }
    EXPECT_EQ(service->Points(), 3);
    EXPECT_TRUE(service->ActiveCards().empty());
}

TEST_F(PullTabSimulationTest, TheLimitWarnsAfterAReveal) {
    const std::string id = Buy(Api::PullTabCardRarityCommon);  // 990
    EXPECT_TRUE(raised.empty()) << "purchases do not check";
    Run(service->RevealRow(id, 1));
    // 990 of 1000 tokens is 99 percent.
    EXPECT_EQ(raised, std::vector<int>{99});
    Run(service->RevealRow(id, 2));
    EXPECT_EQ(raised, std::vector<int>{99});
    Run(service->PurchaseCard(Api::PullTabCardRarityGold, 1));
    Run(service->PurchaseCard(Api::PullTabCardRarityRare, 1));
    Run(service->PurchaseCard(Api::PullTabCardRarityCommon, 4));
    // 990 less 50 for the gold, 25 for the rare and 40 for the four commons leaves 875, or 87.5
    // percent.
    ASSERT_EQ(service->PullTokensAmount(), 875);
    Run(service->RevealRow(id, 3));
    EXPECT_EQ(raised, std::vector<int>{99}) << "below 90: rearmed, nothing raised";
}

TEST_F(PullTabSimulationTest, MilestonesStayPendingOnceReachedAndTheCardsChangeAfterTheRevealsPause) {
    for (int card = 0; card < 4; ++card) {
        const std::string id = Buy(Api::PullTabCardRarityCommon);
        for (int row = 1; row <= 3; ++row) {
            Run(service->RevealRow(id, row));
        }
    }
    EXPECT_EQ(service->Points(), 12);
    ASSERT_EQ(service->GetPendingMilestoneRewards().size(), 1u);
    // The second read still finds the reward, so reading the pending list does not use it up.
    EXPECT_EQ(service->GetPendingMilestoneRewards().front().milestone_index(), 0);
    driver.RunFor(Core::TimeSpan::FromSeconds(2));  // the earlier reveals' changes
    const int before = cardsChanged;
    const std::string id = Buy(Api::PullTabCardRarityCommon);
    const int bought = cardsChanged;
    EXPECT_EQ(bought, before + 1);
    Run(service->RevealRow(id, 1));
    // The 0.2 s inside Run and this 0.4 s make 0.6 s, short of the 0.8 s at which the change is
    // due; the 0.3 s below reach 0.9 s and pass it.
    driver.RunFor(Core::TimeSpan::FromSeconds(0.4));
    EXPECT_EQ(cardsChanged, bought) << "0.1 s to the answer, then 0.7 s";
    driver.RunFor(Core::TimeSpan::FromSeconds(0.3));
    EXPECT_EQ(cardsChanged, bought + 1);
    Run(service->RevealRow(id, 2));
    // Only 0.2 s have passed since this reveal, so its change is still waiting. The fixture's
    // destructor disposes the service once more, so a second Dispose has to be harmless.
    service->Dispose();
    driver.RunFor(Core::TimeSpan::FromSeconds(2));
    EXPECT_EQ(cardsChanged, bought + 1) << "a disposed service raises nothing";
}

TEST(MockPullTabPartyService, AnswersItsFixedValues) {
    MockPullTabPartyService mock;
    EXPECT_EQ(mock.PullTokensAmount(), 500);
    EXPECT_EQ(mock.Points(), 25);
    EXPECT_EQ(mock.GetTokensAmountForMultiplier(3), 30);
    EXPECT_FALSE(mock.IsEnabled());
    EXPECT_TRUE(mock.ActiveCards().empty());
}

}  // namespace
}  // namespace Tovak::Mock
