// The pull-tab party's model over the local back end: the configuration, the token limit's warnings, cards
// bought and rows torn at the server, the practice card, and what a faulty server leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>

#include "backend/areas/RewardArea.h"
#include "framework/api/ApiServerError.h"
#include "liveops/contracts/PullTabRules.h"
#include "liveops/pulltab/tests/PullTabBackendFixture.h"
#include "protocol/api/PullTabCardPurchaseResponse.pb.h"
#include "protocol/api/PullTabEventResponse.pb.h"
#include "protocol/api/PullTabRowRevealResponse.pb.h"
#include "protocol/api/RewardsListResponse.pb.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/PullTabCard.pb.h"
#include "protocol/common/RewardItem.pb.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application::Testing {
namespace {

using Backend::PullTabArea;

Api::RewardItem Item(Api::ItemId id, int amount) {
    Api::RewardItem item;
    item.set_item_id(id);
    item.set_amount(amount);
    return item;
}

// Copies the row's repeated field into the vector form that the win rule takes.
std::vector<Api::RewardItem> SymbolsOf(const Api::PullTabRow& row) {
    return {row.symbols().begin(), row.symbols().end()};
}

class PullTabPartyServiceTest : public PullTabBackendTest {
protected:
    // The handlers are connected before any test calls Start, so events raised by the first fetch
    // are recorded as well.
    void SetUp() override {
        cardsChanged = service->CardsChanged().Connect([this] { ++cardsChangedCount; });
        warnings = service->TokenLimitPercentageReached().Connect(
            [this](int percent) { raised.push_back(percent); });
    }

    // The configuration fetched again with the back end's balance set.
    void Balance(int tokens) {
        // The service learns a balance changed at the back end only by fetching, so the two steps
        // belong together.
        area().SetTokens(tokens);
        ASSERT_EQ(Run(service->GetEventConfig()).values.size(), 1u);
    }

    // Steps the clock 10 ms a frame until the cards change; the milliseconds it took, or none within 2 s.
    std::optional<int> MillisecondsToCardsChanged() {
        // The count is read on entry, so changes that came earlier are not mistaken for the
        // awaited one. The result is exact to one step of 10 ms, which the tolerance of the caller
        // has to allow for.
        const int before = cardsChangedCount;
        for (int ms = 0; ms <= 2000; ms += 10) {
            if (cardsChangedCount != before) {
                return ms;
            }
            driver.Step(Core::TimeSpan::FromMilliseconds(10));
        }
        return std::nullopt;
    }

    int cardsChangedCount = 0;
    std::vector<int> raised;
    // The connections belong to the derived fixture and are destroyed before the base destructor
    // disposes the service, so no handler is left pointing at counters that are gone.
    Core::EventConnection cardsChanged;
    Core::EventConnection warnings;
};

// With a limit of 100 the balances read as percents. 95 gives the first warning and 97 stays
// silent; 100 gives the second; 80 rearms both. The jump from 50 to 120 passes both marks at once
// and still raises a single warning, carrying 120.
TEST_F(PullTabPartyServiceTest, TheLimitWarnsOnceAtNinetyAndOnceAtAHundredUntilTheBalanceFallsBelowNinety) {
    SeeIntro();
    area().SetTokensLimit(100);
    area().SetTokens(0);
    Start();
    struct Step {
        int balance;
        std::vector<int> raised;
    };
    // Each warning once; 80 rearms it; the argument is the actual percent.
    for (const Step& step : {Step{95, {95}}, Step{97, {}}, Step{100, {100}}, Step{80, {}}, Step{91, {91}},
                             Step{50, {}}, Step{120, {120}}}) {
        // Cleared before each balance, so the comparison sees only what this step raised.
        raised.clear();
        Balance(step.balance);
        EXPECT_EQ(raised, step.raised) << step.balance;
        // The limit counts as reached from 90 percent on, not only at the full amount.
        EXPECT_EQ(service->IsTokenLimitReached(), step.balance >= 90) << step.balance;
    }
}

// No percent can be formed from a limit of zero, so LimitPercent gives no value and there is
// nothing to warn with. The reached flag has to cover this case by itself, as any positive balance
// is over such a limit.
TEST_F(PullTabPartyServiceTest, APositiveBalanceOverALimitOfZeroIsReachedWithoutAWarning) {
    SeeIntro();
    area().SetTokensLimit(0);
    Start();
    Balance(5);
    EXPECT_TRUE(service->IsTokenLimitReached());
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(PullTabPartyService::LimitPercent(5, 0), std::nullopt);
    EXPECT_EQ(PullTabPartyService::LimitPercent(0, 0), std::nullopt);
}

// The back end holds 150 against a limit of 100, which would warn if the introduction had been
// seen. The service masks the balance, and the limit check follows the masked value.
TEST_F(PullTabPartyServiceTest, BeforeTheIntroductionTheBalanceCountsAsZero) {
    area().SetTokensLimit(100);
    Start();
    Balance(150);
    EXPECT_EQ(service->PullTokensAmount(), 0);
    EXPECT_FALSE(service->IsTokenLimitReached());
    EXPECT_TRUE(raised.empty());
}

TEST_F(PullTabPartyServiceTest, TheConfigurationGivesPricesMilestonesPointsAndAnEndAWeekOut) {
    SeeIntro();
    Start();
    EXPECT_EQ(service->EventId(), PullTabArea::EventId);
    EXPECT_TRUE(service->IsActive());
    EXPECT_EQ(service->PullTokensAmount(), PullTabArea::StartTokens);
    EXPECT_EQ(service->GetCardPrice(Api::PullTabCardRarityCommon), 10);
    EXPECT_EQ(service->GetCardPrice(Api::PullTabCardRarityGold), 50);
    ASSERT_TRUE(service->Milestones().has_value());
    EXPECT_EQ(service->Milestones()->size(), 5u);
    EXPECT_FALSE(service->IsCompleted());
    // The end is compared with the driver's clock, which the session started at the back end's
    // time. Six days, or 518,400 seconds, leave a day of slack below the week.
    EXPECT_GT((service->GetEndTime() - driver.Clock().UtcNow()).TotalSeconds(), 6 * 24 * 3600);
}

// An event that starts while the service runs reaches it through the events status: its balance, and its
// configuration fetched (the end a week out), each telling the buttons.
TEST_F(PullTabPartyServiceTest, AnEventStartedDuringTheSessionBringsItsBalanceAndConfiguration) {
    SeeIntro();
    // Initialize is called without Start, because Start would also fetch the configuration and
    // leave nothing for the status to bring.
    service->Initialize();
    int told = 0;
    const Core::EventConnection changed = service->EventConfigChanged().Connect([&] { ++told; });
    EXPECT_EQ(service->PullTokensAmount(), 0);
    // The status reply alone carries the balance, which is checked at once. The configuration
    // needs a further request, so the test then runs the clock until it has arrived.
    Run(status->UpdateEventStatus());
    EXPECT_EQ(service->PullTokensAmount(), PullTabArea::StartTokens);
    EXPECT_TRUE(RunUntil([&] { return !service->EventId().empty() && told >= 2; }, 2));
    EXPECT_EQ(service->PullTokensAmount(), PullTabArea::StartTokens);
    EXPECT_GT((service->GetEndTime() - driver.Clock().UtcNow()).TotalSeconds(), 6 * 24 * 3600);
}

TEST_F(PullTabPartyServiceTest, BoughtCardsAreHeldInTheOrderTheServerDealtThemAndCharged) {
    SeeIntro();
    Start();
    const auto reply = Buy(Api::PullTabCardRarityRare, 3);
    ASSERT_NE(reply, nullptr);
    ASSERT_EQ(reply->cards_size(), 3);
    std::vector<std::string> held;
    // Walks the held cards in their own order, so the comparison checks the order as well as the
    // ids.
    for (const auto& [id, card] : service->ActiveCards()) {
        held.push_back(id);
    }
    EXPECT_EQ(held, (std::vector<std::string>{reply->cards(0).card_id(), reply->cards(1).card_id(),
                                              reply->cards(2).card_id()}));
    // Three Rare cards at 25 cost 75. The service and the back end must both show it, as the two
    // balances are kept separately.
    EXPECT_EQ(service->PullTokensAmount(), PullTabArea::StartTokens - 75);
    EXPECT_EQ(area().Tokens(), PullTabArea::StartTokens - 75);
    // One purchase raises one change, not one for each card.
    EXPECT_EQ(cardsChangedCount, 1);
}

TEST_F(PullTabPartyServiceTest, ARareCardsLastRowLeavesBeforeTheReplyAndTheCardsChangeAfterItsPause) {
    SeeIntro();
    area().SetTokens(1000);
    Start();
    // Eight cards at 25 cost 200, hence the raised balance. The number is there to meet both a
    // winning and a losing last row.
    const auto reply = Buy(Api::PullTabCardRarityRare, 8);
    ASSERT_NE(reply, nullptr);
    std::set<bool> seen;  // winning and losing last rows, both met with the back end's seed
    for (const Api::PullTabCard& card : reply->cards()) {
        // Rare has four rows, and position 3 is the last of them.
        const bool wins = PullTabRules::IsWinningCombination(SymbolsOf(card.rows(3)));
        // The set refuses an outcome it already holds, so just one card of each kind is played to
        // its end.
        if (!seen.insert(wins).second) {
            continue;
        }
        for (int row = 1; row <= 3; ++row) {
            ASSERT_EQ(Run(service->RevealRow(card.card_id(), row)).values.size(), 1u);
        }
        // Lets the changes caused by rows 1 to 3 run out, so the one measured below belongs to the
        // last row.
        driver.RunFor(Core::TimeSpan::FromSeconds(2));
        // Starts as true, so a reply that never passes through the handler fails the check instead
        // of satisfying it.
        bool heldAtReply = true;
        Rx::Testing::Recorder<IPullTabPartyViewModel::RevealReply> last;
        // The handler runs as the reply travels to the recorder, which makes it the moment when a
        // caller would first look at the held cards.
        last.Watch(service->RevealRow(card.card_id(), 4).Do([&](const auto&) {
            heldAtReply = service->ActiveCards().Contains(card.card_id());
        }));
        ASSERT_TRUE(driver.PumpIoUntil([&] { return last.Ended(); }));
        ASSERT_EQ(last.values.size(), 1u);
        EXPECT_FALSE(heldAtReply) << "gone before the caller receives the reply";
        const std::optional<int> pause = MillisecondsToCardsChanged();
        ASSERT_TRUE(pause.has_value());
        // A winning last row keeps the cards unchanged for 1100 ms and a losing one for 600 ms.
        // The upper bound adds 30 ms, three steps of the measuring loop.
        const int expected = wins ? 1100 : 600;
        EXPECT_GE(*pause, expected) << wins;
        EXPECT_LE(*pause, expected + 30) << wins;
    }
    EXPECT_EQ(seen.size(), 2u);
    // Two cards of four rows give 8 points, so a row earns its point whether it wins or loses.
    EXPECT_EQ(service->Points(), 8);
}

// The first case tears a row twice, and the back end refuses by its own code. The second refuses a
// row that was never torn, with code 22, so only the wording of its detail can mark it as already
// revealed.
TEST_F(PullTabPartyServiceTest, ARowAlreadyRevealedCountsAsSuccessWithoutAPoint) {
    SeeIntro();
    Start();
    const auto reply = Buy(Api::PullTabCardRarityCommon, 2);
    ASSERT_NE(reply, nullptr);
    const std::string first = reply->cards(0).card_id();
    const std::string second = reply->cards(1).card_id();
    ASSERT_EQ(Run(service->RevealRow(first, 1)).values.size(), 1u);
    // The first reveal's delayed change must be over before the counts below are taken.
    driver.RunFor(Core::TimeSpan::FromSeconds(2));
    struct Case {
        std::string card;
        std::optional<std::pair<int, std::string>> refusal;  // none: the back end's own 111
        std::string name;
    };
    for (const Case& c :
         {Case{first, std::nullopt, "code 111"},
          Case{second, std::make_pair(22, std::string("Pull tab ROW ALREADY REVEALED")), "detail"}}) {
        if (c.refusal) {
            area().RefuseNextReveal(c.refusal->first, c.refusal->second);
        }
        const int points = service->Points();
        const int before = cardsChangedCount;
        const auto again = Run(service->RevealRow(c.card, 1));
        // Neither a reply nor an error reaches the caller; the stream just completes.
        EXPECT_TRUE(again.values.empty()) << c.name;
        EXPECT_TRUE(again.errors.empty()) << c.name;
        // A row already revealed has nothing to wait for, so the change comes without the usual
        // pause.
        EXPECT_EQ(cardsChangedCount, before + 1) << c.name << ": at once";
        EXPECT_EQ(service->Points(), points) << c.name;
        // The service opens the row in its own copy, also for the second card, whose row the back
        // end itself never opened.
        EXPECT_TRUE(service->ActiveCards().Find(c.card)->rows(0).is_open()) << c.name;
        EXPECT_TRUE(Logged(
            "WARN", "Pull tab row already revealed for card " + c.card + ", row 1. Treating as success."))
            << c.name;
    }
}

// Both mistakes are caught against the held cards: an unknown id, and row 4 of a Common card,
// which has three. Each ends as an empty stream with an error logged, and no request leaves the
// client.
TEST_F(PullTabPartyServiceTest, ARevealOfACardOrRowNotHeldSendsNothing) {
    SeeIntro();
    Start();
    const auto reply = Buy(Api::PullTabCardRarityCommon, 1);
    ASSERT_NE(reply, nullptr);
    const std::string id = reply->cards(0).card_id();
    EXPECT_TRUE(Run(service->RevealRow("nope", 1)).values.empty());
    EXPECT_TRUE(Run(service->RevealRow(id, 4)).values.empty());
    EXPECT_EQ(Requests("/pull-tab/reveal-card-row"), 0u);
    EXPECT_TRUE(Logged("ERROR", "Card nope not found in active cards"));
    EXPECT_TRUE(Logged("ERROR", "Invalid row index 4 for card " + id));
}

TEST_F(PullTabPartyServiceTest, OnlyThePracticeCardsThirdRowSetsTheIntroduction) {
    // The introduction is left unseen here, which the practice card requires.
    Start();
    service->CreateOnboardingCard();
    ASSERT_EQ(service->ActiveCards().size(), 1u);
    const auto card = service->ActiveCards().Find(PullTabPartyService::OnboardingCard);
    ASSERT_NE(card, nullptr);
    // The third row shows the real balance, although the reported amount stays zero until the
    // introduction is seen.
    EXPECT_EQ(card->rows(2).symbols(0).amount(), PullTabArea::StartTokens) << "the held balance";
    // The rows are opened out of order, so neither the first tear nor the number of open rows
    // could be what sets the introduction.
    for (const int row : {2, 1}) {
        const auto opened = Run(service->RevealOnboardingRow(PullTabPartyService::OnboardingCard, row));
        ASSERT_EQ(opened.values.size(), 1u) << row;
        EXPECT_EQ(opened.values.front()->payout_size(), 3) << "all symbols, also of a losing row";
        EXPECT_FALSE(service->IsIntroSeen()) << row;
    }
    // Tearing an open row again completes without a value and does not count as progress.
    EXPECT_TRUE(Run(service->RevealOnboardingRow(PullTabPartyService::OnboardingCard, 1)).values.empty())
        << "an open row";
    EXPECT_EQ(Run(service->RevealOnboardingRow(PullTabPartyService::OnboardingCard, 3)).values.size(), 1u);
    EXPECT_TRUE(service->IsIntroSeen());
    // Read back from storage, because the flag has to outlive this service and not merely be set
    // in memory.
    const auto stored = storage->Load<PullTabPartyUserData>(PullTabPartyService::PullTabUserDataKey);
    ASSERT_TRUE(stored.has_value());
    EXPECT_TRUE(stored->IsIntroSeen);
    EXPECT_EQ(service->PullTokensAmount(), PullTabArea::StartTokens);
    // Once finished, the practice card is gone, and it has earned no points and sent no reveal to
    // the server.
    EXPECT_TRUE(service->ActiveCards().empty());
    EXPECT_EQ(service->Points(), 0);
    EXPECT_EQ(Requests("/pull-tab/reveal-card-row"), 0u);
    service->CreateOnboardingCard();
    EXPECT_TRUE(service->ActiveCards().empty()) << "seen: no practice card again";
}

TEST_F(PullTabPartyServiceTest, ARevealWhoseOutcomeIsUnknownRebindsTheCardFromTheServer) {
    SeeIntro();
    Start();
    const auto reply = Buy(Api::PullTabCardRarityCommon, 1);
    ASSERT_NE(reply, nullptr);
    const std::string id = reply->cards(0).card_id();
    // The row is opened and its reply lost; every resend fails with a 5xx that may come after acting.
    area().HoldNextRevealReply();
    Rx::Testing::Recorder<IPullTabPartyViewModel::RevealReply> reveal;
    reveal.Watch(service->RevealRow(id, 2));
    // The failures are scripted only once the first request is held. Scripted earlier, they would
    // meet that request, and the row would not have been opened.
    ASSERT_TRUE(driver.PumpIoUntil([&] { return backend.HeldRequests() == 1; }));
    area().FailNextReveals({500, 500, 500});
    // The clock must pass the first request's time-out and the resends. Waiting for the point as
    // well covers the later fetch that brings the server's state.
    ASSERT_TRUE(RunUntil([&] { return reveal.Ended() && service->Points() == 1; }, 60));
    EXPECT_TRUE(reveal.values.empty());
    EXPECT_TRUE(reveal.errors.empty());
    // The resends fail before they act, so the back end has opened the row once.
    EXPECT_EQ(area().RowsOpened(), 1);
    ASSERT_NE(service->ActiveCards().Find(id), nullptr);
    EXPECT_TRUE(service->ActiveCards().Find(id)->rows(1).is_open()) << "the row as the server holds it";
    // The untouched row is still closed, so the card was taken over row by row and not simply
    // marked as open.
    EXPECT_FALSE(service->ActiveCards().Find(id)->rows(0).is_open());
}

TEST_F(PullTabPartyServiceTest,
       APurchaseIsNeverSentAgainAfterDeliveryAndItsUnknownOutcomeBringsTheDealtCards) {
    SeeIntro();
    Start();
    // First half: the failure comes before anything is dealt, but the client cannot know that, so
    // it gives up after one request.
    area().FailNextPurchases({500});
    Rx::Testing::Recorder<IPullTabPartyViewModel::PurchaseReply> refused;
    refused.Watch(service->PurchaseCard(Api::PullTabCardRarityCommon, 1));
    ASSERT_TRUE(RunUntil([&] { return refused.Ended(); }, 10));
    EXPECT_TRUE(refused.values.empty());
    EXPECT_EQ(Requests("/pull-tab/purchase-cards"), 1u) << "a 500 may come after the charge: not sent again";
    EXPECT_EQ(area().CardsDealt(), 0);
    EXPECT_TRUE(service->ActiveCards().empty());
    // A 503 and a 429 say the server did nothing: sent again, taken, and its reply lost past the time-out.
    area().FailNextPurchases({503, 429});
    // The 503 and the 429 use up the first two sends, so the held reply belongs to the third,
    // which has charged and dealt.
    area().HoldNextPurchaseReply();
    Rx::Testing::Recorder<IPullTabPartyViewModel::PurchaseReply> held;
    held.Watch(service->PurchaseCard(Api::PullTabCardRarityCommon, 1));
    // The stream ends without a value when the outcome is unknown. The card appears only through a
    // later fetch, so both conditions are awaited.
    ASSERT_TRUE(RunUntil([&] { return held.Ended() && service->ActiveCards().size() == 1; }, 60));
    EXPECT_TRUE(held.values.empty());
    // One request from the first purchase and three from the second: 503, 429 and the one taken.
    EXPECT_EQ(Requests("/pull-tab/purchase-cards"), 4u);
    EXPECT_EQ(area().CardsDealt(), 1) << "charged and dealt once";
    EXPECT_EQ(area().Tokens(), PullTabArea::StartTokens - 10);
    // One Common card at 10 was charged, and the service shows the server's balance without having
    // received the purchase reply.
    EXPECT_EQ(service->PullTokensAmount(), PullTabArea::StartTokens - 10);
    EXPECT_TRUE(service->ActiveCards().Contains(area().Event().cards(0).card_id()));
}

TEST_F(PullTabPartyServiceTest, APayingRowCollectsItsRewardAndAReachedMilestoneIsPending) {
    SeeIntro();
    area().SetTokens(1000);
    Start();
    const auto reply = Buy(Api::PullTabCardRarityGold, 2);
    ASSERT_NE(reply, nullptr);
    int paying = 0;
    // Loops over the reply's cards, because the held ones disappear as their last rows are torn.
    for (const Api::PullTabCard& card : reply->cards()) {
        for (const Api::PullTabRow& row : card.rows()) {
            const auto torn = Run(service->RevealRow(card.card_id(), row.row_index()));
            ASSERT_EQ(torn.values.size(), 1u);
            const bool wins = PullTabRules::IsWinningCombination(SymbolsOf(row));
            // Unlike the practice card, a losing row here pays out nothing.
            EXPECT_EQ(torn.values.front()->payout_size(), wins ? 3 : 0);
            paying += wins ? 1 : 0;
        }
    }
    // Two Gold cards of five rows give 10 points, exactly the first milestone's threshold.
    EXPECT_EQ(service->Points(), 10);
    // The rewards are fetched once for each paying row; a losing row triggers no fetch.
    EXPECT_EQ(std::count(rewards->calls->begin(), rewards->calls->end(), "FetchRewards"), paying);
    EXPECT_TRUE(service->ActiveCards().empty());
    const Api::RewardsListResponse pending = backend.Area<Backend::RewardArea>().Pending();
    // The back end queues milestone and row rewards in one list, so they are told apart by type.
    const auto milestones =
        std::count_if(pending.bonus_rewards().begin(), pending.bonus_rewards().end(),
                      [](const Api::BonusReward& r) { return r.type() == Api::pull_tab_milestone; });
    const auto rows =
        std::count_if(pending.bonus_rewards().begin(), pending.bonus_rewards().end(),
                      [](const Api::BonusReward& r) { return r.type() == Api::pull_tab_row_reveal; });
    EXPECT_EQ(milestones, 1) << "milestone 0 at 10 points, once";
    EXPECT_EQ(rows, paying);
}

// Points set by the back end's script count the milestones below them as claimed: only one crossed by a
// row is queued.
TEST_F(PullTabPartyServiceTest, PointsSetByTheScriptQueueOnlyTheMilestonesRowsCross) {
    SeeIntro();
    area().SetPoints(12);
    Start();
    EXPECT_EQ(service->Points(), 12);
    const auto reply = Buy(Api::PullTabCardRarityGold, 3);
    ASSERT_NE(reply, nullptr);
    for (const Api::PullTabCard& card : reply->cards()) {
        for (const Api::PullTabRow& row : card.rows()) {
            ASSERT_EQ(Run(service->RevealRow(card.card_id(), row.row_index())).values.size(), 1u);
        }
    }
    // Three Gold cards add 15 points to the 12 set by the script. The rows thus cross 25, while
    // the next threshold, 50, stays out of reach.
    EXPECT_EQ(service->Points(), 27);
    const Api::RewardsListResponse pending = backend.Area<Backend::RewardArea>().Pending();
    std::vector<int> queued;
    for (const Api::BonusReward& reward : pending.bonus_rewards()) {
        // Paying rows queue rewards as well, and those carry no milestone index to compare.
        if (reward.type() == Api::pull_tab_milestone) {
            queued.push_back(reward.pull_tab_milestone_reward_data().milestone_index());
        }
    }
    EXPECT_EQ(queued, std::vector<int>{1}) << "25 crossed; 10 lay below the script's points";
}

// Equality covers item and amount, so Coins 15 does not match Coins 20. The count must be exactly
// three: four equal symbols lose, while three equal ones beside a different fourth still win. An
// empty row loses.
TEST(PullTabWinRule, ThreeEqualSymbolsWinAndNothingElseDoes) {
    using Api::BingoCredits;
    using Api::Coins;
    struct Case {
        std::vector<Api::RewardItem> symbols;
        bool wins;
    };
    for (const Case& c :
         {Case{{Item(Coins, 15), Item(Coins, 15), Item(Coins, 15)}, true},
          Case{{Item(Coins, 15), Item(Coins, 15), Item(Coins, 20)}, false},
          Case{{Item(BingoCredits, 10), Item(Coins, 5), Item(BingoCredits, 10)}, false},
          Case{{Item(Coins, 5), Item(Coins, 5), Item(Coins, 5), Item(Coins, 5)}, false},
          Case{{Item(Coins, 5), Item(Coins, 5), Item(Coins, 5), Item(Coins, 9)}, true}, Case{{}, false}}) {
        EXPECT_EQ(PullTabRules::IsWinningCombination(c.symbols), c.wins) << c.symbols.size();
    }
}

}  // namespace
}  // namespace Tovak::Application::Testing
