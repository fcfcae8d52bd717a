/*
 * Runs card purchases and the choice of buying round against a BingoService whose API, inventory,
 * tutorial and pop-ups are scripted by the test. A purchase test joins a round, scripts the
 * server's reply, then subscribes to the purchase stream and reads back the cards, pop-ups,
 * analytics and recorded calls. The reply has to be in place before the purchase, because the
 * scripted answers arrive inside the subscription. Tables of rows reuse one service and join again
 * for each row, so records that a join does not empty are cleared by hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bingo/testing/BingoServiceFixture.h"
#include "bingo/testing/CardBuilders.h"
#include "bingo/testing/RefreshScriptedInventory.h"
#include "framework/api/HttpApiErrorException.h"
#include "net/DeliveredNetworkErrorException.h"
#include "platform/logging/GlobalContext.h"
#include "platform/rx/Subject.h"
#include "protocol/common/MultiplierConfigItem.pb.h"

namespace Tovak::BingoClient {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Testing::MakeCard;
using Testing::MakeRound;

// Adds purchase helpers to the shared fixture: a round with two known packages, a join with chosen
// balls, scripted replies and a synchronous buy.
class BingoServiceCardPurchaseTest : public Testing::BingoServiceFixture {
protected:
    // Puts the scripted wrapper where the fixture asks for an inventory. The wrapper is a member
    // of this class, created after the base constructor has run, so the override can only serve
    // calls made later than that.
    std::shared_ptr<Framework::IInventoryViewModel> RoundInventory() override { return scriptedInventory; }
    static Api::Round RoundWithPackages(const std::string& roundId) {
        Api::Round round = MakeRound(roundId);
        // The order fixes the package indexes used throughout: index 0 is pack-1 (cost 10, one
        // card) and index 1 is pack-3 (cost 30, three cards). Index 2 is therefore the first one
        // out of range.
        for (const auto& [id, cost] : {std::pair{"pack-1", 10}, std::pair{"pack-3", 30}}) {
            // The ids in the list are plain character pointers, so the card count is chosen by
            // comparing with a std::string, which compares the text and not the addresses.
            Api::CardPackage* package = round.mutable_round_rules()->add_card_packages();
            package->set_id(id);
            package->set_credits_cost(cost);
            package->set_cards_count(id == std::string("pack-1") ? 1 : 3);
        }
        return round;
    }
    // Round 1 with its packages, round 2 scheduled, and the balls given called.
    void JoinWith(std::initializer_list<int> balls, bool lateJoinAllowed = false) {
        Api::RoundState state = State(RoundWithPackages("round-1"));
        *state.mutable_next_round() = RoundWithPackages("round-2");
        for (int ball : balls) {
            state.add_ball_calls(ball);
        }
        state.set_active_round_entry_allowed(lateJoinAllowed);
        // The recorded calls are emptied after the join, so later expectations see only what the
        // purchase adds. Pop-up records are not touched here; a test that joins more than once
        // clears those itself.
        Join(state);
        calls->clear();
    }
    // Scripts a successful purchase. The reply stays in force for later purchases until another
    // one is assigned, and an empty list gives a valid reply without cards.
    void ReplyWith(std::vector<Api::Card> cards) {
        auto reply = std::make_shared<Api::PurchaseCardResponse>();
        for (Api::Card& card : cards) {
            *reply->add_cards() = std::move(card);
        }
        api->purchaseCardPackageReply = Rx::Observable<>::Return(reply);
    }
    // The values the purchase stream gave, and whether it completed.
    int Buy(int packageIndex, bool nextRound, bool silent, bool buddy, bool* completed = nullptr) {
        // The callbacks refer to this local and to the caller's flag, so whatever a test wants
        // counted has to arrive before Subscribe returns. A stream that errors leaves the flag
        // false, which lets a test tell an error from a plain completion.
        int values = 0;
        service->PurchaseCardPackage(packageIndex, nextRound, silent, buddy)
            .Subscribe([&](const Rx::Unit&) { ++values; }, [](std::exception_ptr) {},
                       [&] {
                           if (completed != nullptr) {
                               *completed = true;
                           }
                       })
            .AddTo(*service->DisposeWithService);
        return values;
    }
    // Builds a card as the server would deal it. The round id decides where the service puts it: a
    // card of the active round is listed at once, one of the next round is only counted as
    // scheduled.
    static Api::Card Card(std::string id, std::string roundId, int index, int multiplier,
                          bool buddy = false) {
        Api::Card card = MakeCard(std::move(id), std::move(roundId), index);
        card.set_multiplier(multiplier);
        card.set_is_buddy(buddy);
        return card;
    }
    // The code in the body makes the difference, not the HTTP status: a 400 with a default body
    // ends in the generic error pop-up, while the same 400 with code 10 leads to an inventory
    // refresh.
    void RefuseWithCodeTen() {
        Framework::ApiServerError body;
        body.code = 10;
        api->purchaseCardPackageReply = Rx::Observable<>::Throw<std::shared_ptr<Api::PurchaseCardResponse>>(
            Framework::HttpApiErrorException("refused", 400, body));
    }

    // Wraps the base fixture's inventory instead of replacing it, so tests can script the refresh
    // here and still read updates and funds signals from the inner object.
    std::shared_ptr<Testing::RefreshScriptedInventory> scriptedInventory =
        std::make_shared<Testing::RefreshScriptedInventory>(inventory);
};

// With four balls called the round is open to all; from the fifth on, packages stay available
// through late entry or through the next round. Both rounds offer two packages, so the size is 2
// in all three rows.
TEST_F(BingoServiceCardPurchaseTest, PackagesOnSaleFollowTheEntryRule) {
    struct Row {
        std::initializer_list<int> balls;
        bool lateJoin;
        std::string firstPackageRound;
    };
    for (const Row& row : {Row{{1, 2, 3, 4}, false, "round-1"}, Row{{1, 2, 3, 4, 5}, false, "round-2"},
                           Row{{1, 2, 3, 4, 5}, true, "round-1"}}) {
        JoinWith(row.balls, row.lateJoin);
        ASSERT_TRUE(service->GetCardPackages().has_value());
        EXPECT_EQ(service->GetCardPackages()->size(), 2u);
    }
    // The remaining case: five balls, no late entry and no next round. Nothing can be bought, and
    // the service answers with no value rather than an empty list.
    Api::RoundState state = State(RoundWithPackages("round-3"));
    for (int ball : {1, 2, 3, 4, 5}) {
        state.add_ball_calls(ball);
    }
    Join(state);
    EXPECT_FALSE(service->GetCardPackages().has_value());
}

TEST_F(BingoServiceCardPurchaseTest, ATapOnThePanelBuysForTheRoundTheRulesGive) {
    using enum CardBuyRound;
    // A pool of 20 bingos: a late entry needs more than 2 left (the round's 10 %, 10 left at 50 %), the
    // guide's current round more than 5 (25 %). The late-join pop-up asks from level 5.
    struct Row {
        const char* name;
        int balls;
        bool started;
        bool lateJoin;
        // Bingos left out of the pool of 20, compared strictly: with a share of 10 % exactly 2
        // left is already too few.
        int bingoLeft;
        int joinShare;
        int level;
        bool nextRound;
        bool guided;
        int step;
        // Index of the tapped package. While guided in a room with two packages, index 1 is the
        // one accepted and index 0 gives GuidedPackage.
        int package;
        CardBuyRound expected;
        std::vector<std::string> guide;
    };
    // Expected guide traces, compared as whole vectors, so order and absence both count. Every
    // accepted guided purchase sends the funnel event first; buying before the start then clears
    // the graphics, and buying at step 2 of a started round moves the guide to step 4.
    const std::string bought = "FormAndSendAnalytics(funnel_first_round_card_bought, false)";
    const std::vector<std::string> only = {bought};
    const std::vector<std::string> cleared = {bought, "ClearAllGraphics"};
    const std::vector<std::string> stepped = {bought, "TrySetStep(4)"};
    // Most rows change one condition at a time. The last two separate the two limits: 4 left
    // passes the join limit of 2 but fails the guide's 5, while 8 left passes 5 but fails the join
    // limit of 10 that a 50 % share gives. Step 2 with 10 left yields Current even though late
    // entry is closed, so the guide has its own way into a started round.
    const std::vector<Row> rows = {
        {"4 balls", 4, true, false, 10, 10, 10, true, false, 0, 0, Current, {}},
        {"late entry, pop-up", 5, true, true, 10, 10, 10, true, false, 0, 0, AskLateJoin, {}},
        {"late entry, below the pop-up's level", 5, true, true, 10, 10, 1, true, false, 0, 0, LateJoin, {}},
        {"late entry, too few bingos", 5, true, true, 2, 10, 10, true, false, 0, 0, Next, {}},
        {"no late entry", 5, true, false, 10, 10, 10, true, false, 0, 0, Next, {}},
        {"no next round", 5, true, true, 10, 10, 10, false, false, 0, 0, MainRoom, {}},
        {"guided, another package", 0, false, false, 10, 10, 10, true, true, 3, 0, GuidedPackage, {}},
        {"guided, before the start", 0, false, false, 10, 10, 10, true, true, 3, 1, Current, cleared},
        {"guided, started at step 2", 6, true, false, 10, 10, 10, true, true, 2, 1, Current, stepped},
        {"guided, started at step 3", 6, true, false, 10, 10, 10, true, true, 3, 1, Next, only},
        {"guided, too few bingos for the guide", 6, true, true, 4, 10, 10, true, true, 2, 1, Next, only},
        {"guided, too few bingos to join", 6, true, true, 8, 50, 10, true, true, 2, 1, Next, only},
    };
    for (const Row& row : rows) {
        Api::Round round = RoundWithPackages("round-1");
        // The limits are set on the active round only; the next round keeps the builder's rules.
        round.mutable_round_rules()->set_join_active_round_threshold(row.joinShare);
        round.mutable_round_rules()->set_do_not_show_popup_until_level(5);
        // A negative start offset puts the start in the past, a positive one in the future. The
        // last two arguments are the bingos left and the pool they are measured against.
        Api::RoundState state = State(round, row.started ? -10 : 30, row.bingoLeft, 20);
        if (row.nextRound) {
            *state.mutable_next_round() = RoundWithPackages("round-2");
        }
        for (int ball = 1; ball <= row.balls; ++ball) {
            state.add_ball_calls(ball);
        }
        state.set_active_round_entry_allowed(row.lateJoin);
        // Level and tutorial state are set before the join, so both the join and the choice after
        // it see the row's values.
        inventory->level.SetValue(row.level);
        postTutorial->isActiveNow = row.guided;
        postTutorial->currentStep = row.step;
        // Calls made by the join are discarded, so the trace below comes from ChooseCardBuyRound
        // alone.
        Join(state);
        calls->clear();

        EXPECT_EQ(service->ChooseCardBuyRound(row.package), row.expected) << row.name;
        std::vector<std::string> guide;
        // Keeps only the guide's own lines, in the order they were recorded. Other recorded calls
        // may change without breaking this table.
        for (const std::string& line : *calls) {
            if (line.starts_with("FormAndSendAnalytics") || line.starts_with("TrySetStep") ||
                line == "ClearAllGraphics") {
                guide.push_back(line);
            }
        }
        EXPECT_EQ(guide, row.guide) << row.name;
    }
}

// A room offering a single package: the guided round takes it (asking for a second one, Play bought nothing).
TEST_F(BingoServiceCardPurchaseTest, TheGuidedRoundTakesTheOnlyPackageOfARoomOfferingOne) {
    Api::Round round = RoundWithPackages("round-1");
    auto& packages = *round.mutable_round_rules()->mutable_card_packages();
    // Removes everything after the first package, which leaves pack-1 at index 0.
    packages.DeleteSubrange(1, packages.size() - 1);
    Join(State(round, 30, 10, 20));
    postTutorial->isActiveNow = true;
    postTutorial->currentStep = 2;
    // The same index gives GuidedPackage when two packages are on sale, so the accepted index
    // depends on how many the room offers.
    EXPECT_EQ(service->ChooseCardBuyRound(0), CardBuyRound::Current);
}

// Follows one successful purchase through all its effects: the request, the installed cards, the
// round event, the funnel, the package counter and the analytics record.
TEST_F(BingoServiceCardPurchaseTest, ACurrentRoundPurchaseInstallsTheCardsBeforeItYields) {
    JoinWith({3, 8});
    // Set before buying, because the request takes its multiplier from the current one at that
    // moment.
    multipliers->currentMultiplier->set_multiplier(3);
    ReplyWith({Card("card-1", "round-1", 0, 3), Card("card-2", "round-1", 1, 3, true)});
    bool completed = false;
    EXPECT_EQ(Buy(1, false, false, true, &completed), 1);
    EXPECT_TRUE(completed);

    ASSERT_EQ(api->purchaseRequests.size(), 1u);
    EXPECT_EQ(api->purchaseRequests[0].card_package_id(), "pack-3");
    EXPECT_EQ(api->purchaseRequests[0].multiplier(), 3);
    EXPECT_TRUE(api->purchaseRequests[0].is_buddy_on());
    EXPECT_THAT(CardIds(), ElementsAre("card-1", "card-2"));
    // The cards are on screen already, so no wait pop-up is due.
    EXPECT_THAT(*popUps->calls, IsEmpty());
    EXPECT_THAT(Calls("CardsBought"), ElementsAre("CardsBought(round-1)"));
    // Two balls called counts as a normal join. Six balls with late entry would send the late-join
    // funnel instead.
    EXPECT_THAT(Calls("FormAndSendAnalytics"),
                ElementsAre("FormAndSendAnalytics(funnel_first_round_joined, false)"));
    EXPECT_THAT(Calls("CardPackagePurchased"), ElementsAre("CardPackagePurchased"));
    EXPECT_EQ(player->CardPackagesBought(), 1);
    const auto sent = Sent(Framework::AnalyticsHook::card_purchase);
    ASSERT_EQ(sent.size(), 1u);
    // The amount follows the two cards in the reply, not the three that pack-3 is configured with.
    // One of the two is a buddy card, hence the 1 below.
    EXPECT_EQ(*sent[0].Data->Find("cards_amount"), Framework::AnalyticsValue(std::int64_t{2}));
    EXPECT_EQ(*sent[0].Data->Find("buddys_cards"), Framework::AnalyticsValue(std::int64_t{1}));
    EXPECT_EQ(*sent[0].Data->Find("bingo_multiplier"), Framework::AnalyticsValue(std::int64_t{3}));
    EXPECT_EQ(*sent[0].Data->Find("autobuy"), Framework::AnalyticsValue(false));
    EXPECT_FALSE(Logged("INFO", "You bought package: pack-3").empty());
}

// The bought round is the second one, so the event names round-2 and the funnel is the waiting
// one. Silence affects the pop-up only; event and funnel are the same in both rows.
TEST_F(BingoServiceCardPurchaseTest, ANextRoundPurchaseReportsTheRoundOfRecord) {
    struct Row {
        bool silent;
        std::initializer_list<int> balls;
        std::string funnel;
    };
    for (const Row& row : {Row{false, {1, 2, 3, 4, 5, 6}, "funnel_first_round_wait"},
                           Row{true, {1, 2, 3, 4, 5, 6}, "funnel_first_round_wait"}}) {
        JoinWith(row.balls);
        // The join does not empty this list, so without the clear the silent row would still see
        // the pop-up of the row before it.
        popUps->calls->clear();
        ReplyWith({Card("card-n", "round-2", 0, 1)});
        EXPECT_EQ(Buy(0, true, row.silent, false), 1);
        EXPECT_THAT(CardIds(), IsEmpty());
        // Cards the player cannot see yet are announced, unless the purchase is silent.
        if (row.silent) {
            EXPECT_THAT(*popUps->calls, IsEmpty());
        } else {
            EXPECT_THAT(*popUps->calls, ElementsAre("ShowWaitForNextRoundPopUp"));
        }
        EXPECT_THAT(Calls("CardsBought"), ElementsAre("CardsBought(round-2)"));
        EXPECT_THAT(Calls("FormAndSendAnalytics"),
                    ElementsAre("FormAndSendAnalytics(" + row.funnel + ", false)"));
        // Stays at 1 in the second row as well: the join in between starts the count afresh
        // instead of adding to it.
        EXPECT_EQ(service->ScheduledRoundCardsCount(), 1);
    }
}

TEST_F(BingoServiceCardPurchaseTest, ALateCurrentRoundPurchaseSendsTheLateJoinFunnel) {
    // Six balls with late entry open: the purchase still goes to round 1, but is reported as a
    // late join.
    JoinWith({1, 2, 3, 4, 5, 6}, true);
    ReplyWith({Card("card-1", "round-1", 0, 1)});
    EXPECT_EQ(Buy(0, false, false, false), 1);
    EXPECT_THAT(Calls("FormAndSendAnalytics"),
                ElementsAre("FormAndSendAnalytics(funnel_first_round_late_join, false)"));
}

// A confirmed reply without cards still counts as a purchase: the stream yields and the record is
// sent, with multiplier 0 because there is no card to supply one.
TEST_F(BingoServiceCardPurchaseTest, AReplyWithoutCardsReportsMultiplierZeroAndAutoBuyIsKept) {
    JoinWith({});
    // Set before the purchase, since the analytics record picks the flag up from the global
    // context while buying.
    Logging::GlobalContext::Set("autobuy", true);
    ReplyWith({});
    EXPECT_EQ(Buy(0, false, false, false), 1);
    const auto sent = Sent(Framework::AnalyticsHook::card_purchase);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(*sent[0].Data->Find("bingo_multiplier"), Framework::AnalyticsValue(std::int64_t{0}));
    EXPECT_EQ(*sent[0].Data->Find("autobuy"), Framework::AnalyticsValue(true));
}

TEST_F(BingoServiceCardPurchaseTest, ARefusedPurchaseLeavesNoCardsAndShowsTheError) {
    JoinWith({});
    ReplyWith({Card("card-1", "round-1", 0, 1)});
    // Puts card-1 in place first. Otherwise the empty list checked at the end would not show that
    // a refusal drops cards already held.
    Buy(0, false, false, false);
    api->purchaseCardPackageReply = Rx::Observable<>::Throw<std::shared_ptr<Api::PurchaseCardResponse>>(
        Framework::HttpApiErrorException("refused", 400, Framework::ApiServerError{}));
    bool completed = false;
    // The refusal does not reach the subscriber as an error: the stream completes without a value,
    // and the pop-up carries the message.
    EXPECT_EQ(Buy(0, false, false, false, &completed), 0);
    EXPECT_TRUE(completed);
    EXPECT_THAT(CardIds(), IsEmpty());
    EXPECT_THAT(genericPopUps->shown,
                ElementsAre("Error SomethingWentWrong: Bingo Service -> PurchaseCardPackage Exception"));
}

// When the request was delivered but its answer was lost, the purchase may or may not have gone
// through. The service keeps its cards, asks for a rejoin and lets the joined state decide.
TEST_F(BingoServiceCardPurchaseTest, APurchaseWithoutAnswerIsReadBackThroughAJoin) {
    struct Case {
        const char* name;
        bool charged;  // whether the server dealt the package before its answer was lost
        std::vector<std::string> popUps;
    };
    const Case cases[] = {
        {"charged", true, {}},
        {"not charged", false, {"Error SomethingWentWrong: Bingo Service -> PurchaseCardPackage Exception"}},
    };
    for (const Case& c : cases) {
        JoinWith({});
        ReplyWith({Card("card-1", "round-1", 0, 1)});
        Buy(0, false, false, false);
        // The first purchase leaves records of its own; they are emptied so that the checks below
        // belong to the lost answer.
        genericPopUps->shown.clear();
        calls->clear();
        api->purchaseCardPackageReply = Rx::Observable<>::Throw<std::shared_ptr<Api::PurchaseCardResponse>>(
            Net::DeliveredNetworkErrorException("Timeout was reached https://server/rounds/round-1/x"));
        bool completed = false;
        EXPECT_EQ(Buy(0, false, false, false, &completed), 0) << c.name;
        EXPECT_TRUE(completed) << c.name;
        // Nothing dropped, nothing shown yet: the state is read first.
        EXPECT_THAT(CardIds(), ElementsAre("card-1")) << c.name;
        EXPECT_THAT(genericPopUps->shown, IsEmpty()) << c.name;
        EXPECT_THAT(Calls("UpdatePlayerState"), ElementsAre("UpdatePlayerState")) << c.name;
        // The rejoin is only recorded here. The test plays the controller's part by calling Join
        // itself further down.
        EXPECT_THAT(Calls("Rejoin"), ElementsAre("Rejoin")) << c.name;

        // The join the controller makes lists every card of the round.
        Api::RoundState state = State(RoundWithPackages("round-1"));
        *state.mutable_next_round() = RoundWithPackages("round-2");
        *state.add_cards() = Card("card-1", "round-1", 0, 1);
        // A card beyond card-1 is the sign that the package was dealt. With it the count rises to
        // 2 and no error is shown; without it the count stays at 1 and the error appears.
        if (c.charged) {
            *state.add_cards() = Card("card-2", "round-1", 1, 1);
        }
        Join(state);
        EXPECT_EQ(CardIds().size(), c.charged ? 2u : 1u) << c.name;
        EXPECT_EQ(genericPopUps->shown, c.popUps) << c.name;
        // Only the join after the unknown outcome reports it.
        Join(state);
        EXPECT_EQ(genericPopUps->shown, c.popUps) << c.name;
    }
}

// The card shop hears of a join from the joining part's event, raised only by a join that set the round up.
TEST_F(BingoServiceCardPurchaseTest, AnUnknownOutcomeWaitsThroughARefusedJoinForTheNextOne) {
    JoinWith({});
    api->purchaseCardPackageReply = Rx::Observable<>::Throw<std::shared_ptr<Api::PurchaseCardResponse>>(
        Net::DeliveredNetworkErrorException("Timeout was reached https://server/rounds/round-1/x"));
    Buy(0, false, false, false);
    genericPopUps->shown.clear();

    // An empty state sets up no round, so it cannot settle the outcome and the question stays
    // open.
    Join(Api::RoundState());
    EXPECT_THAT(genericPopUps->shown, IsEmpty());

    Api::RoundState state = State(RoundWithPackages("round-1"));
    *state.mutable_next_round() = RoundWithPackages("round-2");
    // The first join that sets up a round settles it. It lists no new card, so the purchase is
    // reported as failed now.
    Join(state);
    EXPECT_THAT(genericPopUps->shown,
                ElementsAre("Error SomethingWentWrong: Bingo Service -> PurchaseCardPackage Exception"));
}

// Code 10 is treated as missing funds: the screen goes up, the inventory is refreshed, the screen
// comes down and the shortage is signalled. The generic error pop-up stays out of it.
TEST_F(BingoServiceCardPurchaseTest, CodeTenRefreshesTheInventoryBehindTheLoadingScreen) {
    JoinWith({});
    std::vector<std::int64_t> missing;
    // Connected before the purchase, because the signal is raised while Buy is still running.
    auto connection = inventory->notEnoughFunds.Connect(
        [&](Api::ItemId, std::int64_t amount) { missing.push_back(amount); });
    RefuseWithCodeTen();
    EXPECT_EQ(Buy(1, false, false, false), 0);
    EXPECT_THAT(transparentLoadingScreen->loadingCalls, ElementsAre(true, false));
    EXPECT_THAT(inventory->updates, ElementsAre(false));
    // The plain cost of the package, without the multiplier.
    EXPECT_THAT(missing, ElementsAre(30));
    EXPECT_THAT(genericPopUps->shown, IsEmpty());
    EXPECT_THAT(CardIds(), IsEmpty());
}

// The shortage signal depends on a refresh that delivers a value. Failing, empty and endless
// refreshes must all leave it unsent, and still not leave the loading screen up.
TEST_F(BingoServiceCardPurchaseTest, AfterCodeTenTheLoadingScreenGoesDownHoweverTheRefreshEnds) {
    struct Row {
        const char* name;
        Rx::Observable<Rx::Unit> refresh;
        // False only for the endless refresh, where the screen is still up after Buy returns.
        bool ends;
        bool loggedFailure;
    };
    // A refresh that never ends is last: the service's end takes the loading screen down.
    const Row rows[] = {
        {"fails", Rx::Observable<>::Throw(std::runtime_error("inventory")), true, true},
        {"completes without a value", Rx::Observable<>::Empty(), true, false},
        {"never ends", Rx::Observable<>::Never(), false, false},
    };
    for (const Row& row : rows) {
        JoinWith({});
        // Pop-up, update and log records outlast a join, so they are emptied per row to keep one
        // row's entries from satisfying the next.
        transparentLoadingScreen->loadingCalls.clear();
        inventory->updates.clear();
        memory->Clear();
        std::vector<std::int64_t> missing;
        auto connection = inventory->notEnoughFunds.Connect(
            [&](Api::ItemId, std::int64_t amount) { missing.push_back(amount); });
        // Replaces the refresh result before the purchase that triggers it.
        scriptedInventory->refresh = row.refresh;
        RefuseWithCodeTen();

        EXPECT_EQ(Buy(1, false, false, false), 0) << row.name;

        EXPECT_THAT(inventory->updates, ElementsAre(false)) << row.name;
        if (!row.ends) {
            EXPECT_THAT(transparentLoadingScreen->loadingCalls, ElementsAre(true)) << row.name;
            // Ending the service releases the pending refresh, which takes the screen down. The
            // service is gone from here on, so nothing after this may use it.
            service->Dispose();
            service.reset();
        }
        EXPECT_THAT(transparentLoadingScreen->loadingCalls, ElementsAre(true, false)) << row.name;
        // No balance was read, so nothing claims the credits are missing.
        EXPECT_THAT(missing, IsEmpty()) << row.name;
        // Only a failing refresh is logged; completing without a value is not an error.
        EXPECT_EQ(Logged("ERROR", "the inventory refresh failed").size(), row.loggedFailure ? 1u : 0u)
            << row.name;
        EXPECT_THAT(genericPopUps->shown, IsEmpty()) << row.name;
    }
}

// Once the server has confirmed the purchase, a later failure may no longer undo it. The refresh
// error goes to the log, while the value, the card, the analytics record and the event all come
// through, unlike a refusal, which drops the cards.
TEST_F(BingoServiceCardPurchaseTest, AFailingStepAfterAConfirmedReplyKeepsThePaidCards) {
    JoinWith({});
    ReplyWith({Card("card-1", "round-1", 0, 1)});
    api->updatePlayerStateReply = Rx::Observable<>::Throw(std::runtime_error("player state"));
    EXPECT_EQ(Buy(0, false, false, false), 1);
    EXPECT_THAT(CardIds(), ElementsAre("card-1"));
    EXPECT_FALSE(Logged("ERROR", "PurchaseCardPackage: the player state refresh failed").empty());
    EXPECT_THAT(genericPopUps->shown, IsEmpty());
    EXPECT_EQ(Sent(Framework::AnalyticsHook::card_purchase).size(), 1u);
    EXPECT_THAT(Calls("CardsBought"), ElementsAre("CardsBought(round-1)"));
}

TEST_F(BingoServiceCardPurchaseTest, EventItemsAreDroppedWhileNoItemCollectionEventRuns) {
    for (const bool eventRuns : {false, true}) {
        JoinWith({});
        // Changed after the join, so the filter has to look at the events running when the
        // purchase is handled.
        events->activeEvents.clear();
        if (eventRuns) {
            events->activeEvents.emplace_back().set_event_type(Api::item_collection_event);
        }
        // One prize of each kind, so the count shows that only the event item is filtered: the
        // golden ball remains without an event (1), and both remain with one (2).
        Api::Card card = Card("card-1", "round-1", 0, 1);
        Testing::AddPrize(card, 3, Api::EventItem);
        Testing::AddPrize(card, 4, Api::GoldenBall);
        ReplyWith({card});
        EXPECT_EQ(Buy(0, false, false, false), 1);
        ASSERT_EQ(service->Cards().Count(), 1);
        EXPECT_EQ(service->Cards()[0]->CardFeatures().cell_prizes_size(), eventRuns ? 2 : 1) << eventRuns;
    }
}

// The index is checked before any request goes out. Two packages give indexes 0 and 1, so 2 is the
// nearest invalid one, and the stream completes without a value.
TEST_F(BingoServiceCardPurchaseTest, AnIndexOutOfRangeIsLoggedAndBuysNothing) {
    JoinWith({});
    bool completed = false;
    EXPECT_EQ(Buy(2, false, false, false, &completed), 0);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(api->purchaseRequests.empty());
    EXPECT_FALSE(Logged("ERROR", "PurchaseCardPackage: no package 2 in the current round").empty());
}

// The caller holds the purchase's stream, which may outlive the service: a reply after the service has ended
// reaches nothing of it (the stream carries the service's liveness token).
TEST_F(BingoServiceCardPurchaseTest, AReplyAfterTheServiceHasEndedIsDropped) {
    JoinWith({});
    // A subject holds the answer back until the test sends it, which the immediate replies used
    // elsewhere cannot do.
    Rx::Subject<std::shared_ptr<Api::PurchaseCardResponse>> pending;
    api->purchaseCardPackageReply = pending;
    int values = 0;
    // Subscribes directly instead of through Buy, which would tie the subscription to the service
    // and end it together with it.
    Rx::Disposable held =
        service->PurchaseCardPackage(0, false, false, false).Subscribe([&](const Rx::Unit&) { ++values; });
    std::weak_ptr<BingoService> weak = service;
    service->Dispose();
    service.reset();
    // Shows that the service is really destroyed, not just disposed: neither the open stream nor
    // the held subscription may own it.
    ASSERT_TRUE(weak.expired());

    auto reply = std::make_shared<Api::PurchaseCardResponse>();
    *reply->add_cards() = Card("card-1", "round-1", 0, 1);
    // The answer arrives with the subscription still held. It must be dropped before any handler
    // touches the destroyed service, and the subscriber gets no value.
    pending.OnNext(reply);
    EXPECT_EQ(values, 0);
    held.Dispose();
}

}  // namespace
}  // namespace Tovak::BingoClient
