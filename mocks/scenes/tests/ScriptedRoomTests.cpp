/*
 * Plays a scripted bingo room on a test clock and checks when its events are raised and what its
 * replies hold. RoomFixture owns the clock and the room and writes the events down as pairs of
 * seconds and text. A test subscribes to a call, moves the clock through the driver and then reads
 * the list or the reply; a join without a subscription plays nothing. A booster works on the cards
 * of the last purchase, and the room writes it into the very records that the purchase reply
 * handed out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bingo/Bingo75Utils.h"
#include "framework/Config.h"
#include "framework/time/DateTimeUtils.h"
#include "mocks/scenes/room/MockBingoApiService.h"
#include "platform/core/TestDriver.h"
#include "protocol/api/ApplyBoosterRequest.pb.h"
#include "protocol/api/ApplyBoosterResponse.pb.h"
#include "protocol/api/ApplyLuckyRocketRequest.pb.h"
#include "protocol/api/ApplyLuckyRocketResponse.pb.h"
#include "protocol/api/BallCallNotification.pb.h"
#include "protocol/api/BingoCallRequest.pb.h"
#include "protocol/api/BingoCallResponse.pb.h"
#include "protocol/api/DaubCellRequest.pb.h"
#include "protocol/api/GetNextBoosterResponse.pb.h"
#include "protocol/api/PurchaseCardRequest.pb.h"
#include "protocol/api/PurchaseCardResponse.pb.h"
#include "protocol/api/RoundFinishedNotification.pb.h"
#include "protocol/common/RoundState.pb.h"

namespace Tovak::Mock {
namespace {

using Core::TimeSpan;

// The order of the members counts: driver comes first, so its clock exists when start is read, and
// it is destroyed last. The handlers capture this, so a fixture has to stay where it was built.
struct RoomFixture {
    Core::TestDriver driver;
    std::shared_ptr<MockBingoApiService> room =
        std::make_shared<MockBingoApiService>(std::make_shared<Core::Random>(7));
    // What the room raised, with the seconds since the fixture began.
    std::vector<std::pair<double, std::string>> raised;
    // The state from the latest GameJoined, null until one is raised; finished does the same for
    // RoundFinished.
    std::shared_ptr<Api::RoundState> joined;
    std::shared_ptr<Api::RoundFinishedNotification> finished;
    const Core::DateTime start = driver.Clock().UtcNow();

    RoomFixture() {
        // The round engine's card geometry, which the room scene sets up: 5 x 5 cards.
        BingoClient::Bingo75Utils::SetupDefaultBingo();
        // The handlers are added before a test can subscribe to a join, so the first GameJoined is
        // already heard.
        room->Initialize();
        (void)room->GameJoined().Add([this](const std::shared_ptr<Api::RoundState>& state) {
            joined = state;
            Note("GameJoined " + state->round().round_id());
        });
        (void)room->BallCalled().Add([this](const std::shared_ptr<Api::BallCallNotification>& call) {
            // The tests compare these texts as a whole or by their beginning, so a change of
            // wording here has to be made in the expected lists too.
            Note("BallCalled " + std::to_string(call->ball_call()) + " left " +
                 std::to_string(call->bingo_left()));
        });
        (void)room->RoundFinished().Add(
            [this](const std::shared_ptr<Api::RoundFinishedNotification>& notification) {
                finished = notification;
                Note("RoundFinished");
            });
        (void)room->BingoCalled().Add([this](const auto&) { Note("BingoCalled"); });
        (void)room->RoundStartTimeChanged().Add([this](const auto&) { Note("RoundStartTimeChanged"); });
    }
    // The handlers write into the fixture's members, so the room is stopped here, before those
    // members are destroyed.
    ~RoomFixture() { room->Dispose(); }

    double Seconds() { return (driver.Clock().UtcNow() - start).TotalSeconds(); }
    void Note(const std::string& what) { raised.emplace_back(Seconds(), what); }
    // Puts a time sent as text on the same scale as raised: seconds since the fixture began,
    // negative for an earlier time.
    double SecondsUntil(const std::string& iso) const {
        return (Framework::DateTimeUtils::ParseFromIso(iso) - start).TotalSeconds();
    }
    // Subscribes, runs the clock for the whole span even if the reply comes sooner, and returns
    // the last value, or null if none came in time. The subscription is disposed before the return
    // because its handler writes to a local variable, which a late reply would otherwise reach
    // after it is gone.
    template <class T>
    std::shared_ptr<T> Await(const Rx::Observable<std::shared_ptr<T>>& reply, double seconds) {
        std::shared_ptr<T> value;
        auto subscription = reply.Subscribe([&](const std::shared_ptr<T>& v) { value = v; });
        driver.RunFor(TimeSpan::FromSeconds(seconds), 100);
        subscription.Dispose();
        return value;
    }
};

TEST(MockBingoApiServiceTest, ASubscribedJoinPlaysTheScriptAndNothingFollowsTheAnnouncedRound) {
    RoomFixture f;
    // An unsubscribed join only keeps the id.
    (void)f.room->JoinGame("Unsubscribed");
    // A subscribed join is through its script in 8.25 s, so ten quiet seconds show that none was
    // started.
    f.driver.RunFor(TimeSpan::FromSeconds(10), 100);
    EXPECT_TRUE(f.raised.empty());
    EXPECT_EQ(f.room->GameId(), "Unsubscribed");

    // Stays at -1 if the join never yields. The ten seconds already spent are taken off, so the
    // value counts from the subscription.
    double yielded = -1;
    auto join = f.room->JoinGame("GameId").Subscribe([&](const Rx::Unit&) { yielded = f.Seconds() - 10; });
    // Runs from 10 s to 50 s, past the start announced for 48.25 s, so a round that did begin then
    // would appear in the list.
    f.driver.RunFor(TimeSpan::FromSeconds(40), 100);
    join.Dispose();

    // Subscribed at 10 s, the join comes 0.25 s later, the ball 4 s after it, and the bingo and
    // the end together after another 4 s. The bingo has to come before the end although both carry
    // the same time.
    const std::vector<std::pair<double, std::string>> expected{{10.25, "GameJoined RoundId"},
                                                               {14.25, "BallCalled 13 left 0"},
                                                               {18.25, "BingoCalled"},
                                                               {18.25, "RoundFinished"}};
    // The loop below only walks the expected entries, so an extra event is caught here; a missing
    // one stops the test before it is indexed.
    ASSERT_EQ(f.raised.size(), expected.size());
    for (std::size_t at = 0; at < expected.size(); ++at) {
        EXPECT_NEAR(f.raised[at].first, expected[at].first, 0.011) << expected[at].second;
        EXPECT_EQ(f.raised[at].second, expected[at].second);
    }
    EXPECT_NEAR(yielded, 0.25, 0.011);

    // The joined round: four packages of n cards at n credits, coin boosters 1 to 3, starting a second on.
    ASSERT_NE(f.joined, nullptr);
    const Api::RoundRules& rules = f.joined->round().round_rules();
    EXPECT_EQ(rules.number_of_bingo_balls(), 75);
    ASSERT_EQ(rules.card_packages_size(), 4);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(rules.card_packages(n - 1).cards_count(), n);
        EXPECT_EQ(rules.card_packages(n - 1).credits_cost(), n);
        EXPECT_EQ(rules.card_packages(n - 1).id(), std::to_string(n));
    }
    EXPECT_EQ(std::vector<int>(rules.coin_booster_values().begin(), rules.coin_booster_values().end()),
              (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(f.joined->next_booster().item_id(), Api::CoinBooster);
    EXPECT_EQ(f.joined->next_round().round_id(), "NextRoundId");
    EXPECT_TRUE(f.joined->active_round_entry_allowed());
    EXPECT_EQ(f.joined->cards_size(), 0);
    EXPECT_NEAR(f.SecondsUntil(f.joined->round_start_time()), 11.25, 0.011);
    // The trailing Z marks the time as UTC, the scale on which start was read.
    EXPECT_EQ(f.joined->round_start_time().back(), 'Z');

    // The end: one guest winner and a round announced 30 s later that never starts.
    ASSERT_NE(f.finished, nullptr);
    ASSERT_EQ(f.finished->winners_size(), 1);
    const Api::RewardWinner& winner = f.finished->winners(0);
    // With position 0, rfind can match only at the front, which makes this a prefix test. Together
    // with the length of 9 it leaves four characters after "Guest".
    EXPECT_EQ(winner.display_name().rfind("Guest", 0), 0U);
    EXPECT_EQ(winner.display_name().size(), 9U);
    EXPECT_EQ(winner.profile_picture(), "profile://2");
    EXPECT_EQ(winner.frame(), Api::PlayerFrameWhite);
    EXPECT_EQ(winner.amount(), 1120);
    EXPECT_EQ(winner.place(), 2);
    EXPECT_EQ(winner.player_id(), "PlayerId");
    EXPECT_EQ(winner.player_level(), MockBingoApiService::WinnerLevel) << "a real level for the badge";
    // The next round offers two packages, unlike the joined one with its four.
    EXPECT_EQ(f.finished->next_round().round_rules().card_packages_size(), 2);
    EXPECT_EQ(f.finished->scheduled_round().round_id(), "ScheduledRoundId");
    EXPECT_TRUE(f.finished->round_id().empty());
    // The round ended at 18.25 s, and 30 s more give 48.25 s.
    EXPECT_NEAR(f.SecondsUntil(f.finished->round_start_time()), 48.25, 0.011);
    // The script calls a single ball, and the room still lists it after the round has ended.
    EXPECT_EQ(f.room->CalledBalls(), std::set<int>{13});
}

TEST(MockBingoApiServiceTest, EachSubscribedJoinPlaysItsOwnScript) {
    RoomFixture f;
    auto first = f.room->JoinGame("GameId").Subscribe();
    // At 2 s the first script has raised its join but not yet its ball, due at 4.25 s, so the two
    // scripts overlap.
    f.driver.RunFor(TimeSpan::FromSeconds(2), 100);
    auto second = f.room->JoinGame("GameId").Subscribe();
    // The clock now stands at 14 s. The second script began at 2 s and ends at 10.25 s, so both
    // are complete.
    f.driver.RunFor(TimeSpan::FromSeconds(12), 100);
    int joins = 0;
    int balls = 0;
    int ends = 0;
    for (const auto& [at, what] : f.raised) {
        // Each comparison adds 0 or 1 to its counter.
        joins += what.rfind("GameJoined", 0) == 0;
        balls += what.rfind("BallCalled", 0) == 0;
        ends += what == "RoundFinished";
    }
    EXPECT_EQ(joins, 2);
    EXPECT_EQ(balls, 2);
    EXPECT_EQ(ends, 2);
    first.Dispose();
    second.Dispose();
}

TEST(MockBingoApiServiceTest, APurchaseAlwaysGivesTheSameFourCardsAndReplacesTheCardsOfTheLastOne) {
    RoomFixture f;
    auto join = f.room->JoinGame("GameId").Subscribe();
    // Goes past the join's 0.25 s, so the round is joined before cards are bought.
    f.driver.RunFor(TimeSpan::FromSeconds(0.3), 100);

    Api::PurchaseCardRequest oneCard;
    // The package with id 1 holds one card in the joined round's rules, yet the reply below has
    // four: the request does not decide the number.
    oneCard.set_card_package_id("1");
    const auto first = f.Await(f.room->PurchaseCardPackage("RoundId", oneCard), 0.49);
    EXPECT_EQ(first, nullptr) << "the reply comes 0.5 s after the subscription";
    // A new call with its own 0.5 s to wait; the first one was dropped by Await at 0.49 s and does
    // not shorten this one.
    const auto reply = f.Await(f.room->PurchaseCardPackage("RoundId", oneCard), 0.51);
    ASSERT_NE(reply, nullptr);
    ASSERT_EQ(reply->cards_size(), 4);
    for (int index = 0; index < 4; ++index) {
        const Api::Card& card = reply->cards(index);
        EXPECT_EQ(card.index(), index);
        EXPECT_EQ(card.card_id(), "CardId-" + std::to_string(index + 1));
        EXPECT_EQ(card.round_id(), "RoundId");
        ASSERT_EQ(card.cells_size(), 25);
        EXPECT_EQ(card.cells(0), 13);
        EXPECT_EQ(card.cells(24), 65);
        ASSERT_EQ(card.card_features().extra_daubs_size(), 25);
        for (int cell = 0; cell < 25; ++cell) {
            // Cell 12 is the centre of the 5 x 5 card: two rows of five, then two cells more. It
            // is preset as an extra daub, while card_daubs stays false throughout.
            EXPECT_EQ(card.card_features().extra_daubs(cell), cell == 12);
        }
        EXPECT_EQ(card.card_daubs_size(), 25);
        EXPECT_EQ(std::count(card.card_daubs().begin(), card.card_daubs().end(), true), 0);
    }
    EXPECT_EQ(reply->next_booster().item_id(), Api::CoinBooster);

    // The room holds the reply's own records: a booster's placement reaches the cards the receiver keeps.
    Api::ApplyBoosterRequest booster;
    booster.mutable_booster()->set_item_id(Api::TripleDaubBooster);
    const auto placed = f.Await(f.room->ApplyBooster("RoundId", booster), 0.6);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->booster_effect_size(), 4);
    EXPECT_EQ(placed->next_booster().item_id(), Api::TripleDaubBooster);
    // The preset centre and the three cells that the triple booster adds.
    const int centreAndThree = 4;
    EXPECT_EQ(std::count(reply->cards(0).card_features().extra_daubs().begin(),
                         reply->cards(0).card_features().extra_daubs().end(), true),
              centreAndThree);

    // A later purchase replaces the cards: the earlier reply's records are no longer touched.
    const auto later = f.Await(f.room->PurchaseCardPackage("RoundId", oneCard), 0.6);
    ASSERT_NE(later, nullptr);
    (void)f.Await(f.room->ApplyBooster("RoundId", booster), 0.6);
    // The second booster went to the later cards. A count other than 4 here would mean that the
    // room still writes to the records of the earlier reply.
    EXPECT_EQ(std::count(reply->cards(0).card_features().extra_daubs().begin(),
                         reply->cards(0).card_features().extra_daubs().end(), true),
              centreAndThree);
    join.Dispose();
}

// Cards the booster placement must leave alone get no entry in the reply.
TEST(MockBingoApiServiceTest, ABoosterSkipsCardsOfOtherRoundsAndBingoCardsAndAddsNoEmptyEntry) {
    RoomFixture f;
    const auto none = f.Await(f.room->ApplyBooster("RoundId", Api::ApplyBoosterRequest()), 0.6);
    // No card has been bought yet, so there is nothing to place the booster on, but the call still
    // answers and names a next booster.
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->booster_effect_size(), 0);
    EXPECT_EQ(none->next_booster().item_id(), Api::TripleDaubBooster);

    auto join = f.room->JoinGame("GameId").Subscribe();
    f.driver.RunFor(TimeSpan::FromSeconds(0.3), 100);
    const auto reply = f.Await(f.room->PurchaseCardPackage("RoundId", Api::PurchaseCardRequest()), 0.6);
    ASSERT_NE(reply, nullptr);
    // The reply shares its records with the room, so these edits change the room's own cards
    // without a further call. Both must be made before the booster is placed.
    reply->mutable_cards(0)->set_card_state(Api::bingo);
    reply->mutable_cards(1)->set_round_id("OtherRound");
    Api::ApplyBoosterRequest booster;
    booster.mutable_booster()->set_item_id(Api::DoubleDaubBooster);
    const auto placed = f.Await(f.room->ApplyBooster("RoundId", booster), 0.6);
    ASSERT_NE(placed, nullptr);
    // Card ids count from 1 and the reply's cards from 0: CardId-1 is the bingo card and CardId-2
    // the one moved to another round.
    EXPECT_EQ(placed->booster_effect().count("CardId-1"), 0U);
    EXPECT_EQ(placed->booster_effect().count("CardId-2"), 0U);
    EXPECT_EQ(placed->booster_effect().count("CardId-3"), 1U);
    EXPECT_EQ(placed->booster_effect().count("CardId-4"), 1U);
    join.Dispose();
}

TEST(MockBingoApiServiceTest, TheDevelopmentEnvironmentAimsABoosterAtTheCollectionPrize) {
    RoomFixture f;
    // TokenKey is shared by the whole program, so its value is kept here and put back after the
    // booster has been placed. The development key has to be set before that call.
    const std::string kept = Framework::Config::TokenKey;
    Framework::Config::TokenKey = std::string(Framework::Config::DevTokenKey);
    auto join = f.room->JoinGame("GameId").Subscribe();
    f.driver.RunFor(TimeSpan::FromSeconds(0.3), 100);
    const auto reply = f.Await(f.room->PurchaseCardPackage("RoundId", Api::PurchaseCardRequest()), 0.6);
    ASSERT_NE(reply, nullptr);
    // A reference into the first card's record, which the room shares. It stays valid below
    // because the next prize is added to another card's list, as a copy of this one.
    Api::CellPrize& prize = *reply->mutable_cards(0)->mutable_card_features()->add_cell_prizes();
    prize.set_cell_index(18);
    prize.set_collection_item_id("item-1");
    // A bad bingo with a collection prize is given no features, and so no entry.
    reply->mutable_cards(1)->set_card_state(Api::bad_bingo);
    *reply->mutable_cards(1)->mutable_card_features()->add_cell_prizes() = prize;
    Api::ApplyBoosterRequest booster;
    booster.mutable_booster()->set_item_id(Api::DoubleDaubBooster);
    const auto placed = f.Await(f.room->ApplyBooster("RoundId", booster), 0.6);
    // Put back ahead of the checks on the placement, since a failing ASSERT leaves the test at
    // once.
    Framework::Config::TokenKey = kept;
    ASSERT_NE(placed, nullptr);
    const Api::CardFeatures& effect = placed->booster_effect().at("CardId-1");
    // Asserted first because the next line reads index 18, which a shorter list would not have.
    ASSERT_GT(effect.extra_daubs_size(), 18);
    EXPECT_TRUE(effect.extra_daubs(18));
    EXPECT_EQ(placed->booster_effect().count("CardId-2"), 0U);
    // CardId-3 has no collection prize and still gets its entry, so the prize steers the booster
    // but is not needed for it.
    EXPECT_EQ(placed->booster_effect().count("CardId-3"), 1U);
    join.Dispose();
}

TEST(MockBingoApiServiceTest, TheCannedRepliesAnswerAtOnceAndTheNextBoosterIsKept) {
    RoomFixture f;
    std::shared_ptr<Api::BingoCallResponse> bingo;
    // The subscription is disposed at once and the clock is never moved, so the value can arrive
    // only during Subscribe itself. The other replies in this test are read in the same way.
    f.room->BingoCall("RoundId", Api::BingoCallRequest())
        .Subscribe([&](const auto& r) { bingo = r; })
        .Dispose();
    ASSERT_NE(bingo, nullptr);
    EXPECT_TRUE(bingo->bingo());
    EXPECT_EQ(bingo->place(), 0);

    std::shared_ptr<Api::ApplyLuckyRocketResponse> lucky;
    f.room->LuckyBingoCall("RoundId", Api::ApplyLuckyRocketRequest())
        .Subscribe([&](const auto& r) { lucky = r; })
        .Dispose();
    ASSERT_NE(lucky, nullptr);
    ASSERT_EQ(lucky->call_results_size(), 1);
    EXPECT_EQ(lucky->call_results(0).card_id(), "CardId-2");
    EXPECT_EQ(lucky->call_results(0).place(), 1);
    EXPECT_TRUE(lucky->call_results(0).is_bingo());

    std::shared_ptr<Api::GetNextBoosterResponse> first;
    std::shared_ptr<Api::GetNextBoosterResponse> second;
    f.room->GetNextBooster().Subscribe([&](const auto& r) { first = r; }).Dispose();
    f.room->GetNextBooster().Subscribe([&](const auto& r) { second = r; }).Dispose();
    ASSERT_NE(first, nullptr);
    // Compares the pointers, not the contents: both calls hand out the same record, so a change
    // made through one would show in the other.
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->next_booster().item_id(), Api::CoinBooster);

    EXPECT_TRUE(f.room->DaubCell(Api::DaubCellRequest(), std::nullopt, false));
    EXPECT_TRUE(f.room->IsBoosterApplicable(Api::CoinBooster, 3));
    EXPECT_TRUE(f.room->IsSocketAlive());
    EXPECT_FALSE(f.room->IsLiveShow());
}

TEST(MockBingoApiServiceTest, ADisposedRoomCallsNoFurtherBall) {
    RoomFixture f;
    auto join = f.room->JoinGame("GameId").Subscribe();
    f.driver.RunFor(TimeSpan::FromSeconds(1), 100);
    // At 1 s the join has been raised and the ball is still 3.25 s away. The ten seconds that
    // follow would cover the ball and the end of the round if the script went on.
    f.room->Dispose();
    f.driver.RunFor(TimeSpan::FromSeconds(10), 100);
    ASSERT_EQ(f.raised.size(), 1U);
    EXPECT_EQ(f.raised[0].second, "GameJoined RoundId");
    join.Dispose();
    // The fixture's destructor disposes the room again, and with this call that Dispose once more
    // follows an Initialize.
    f.room->Initialize();
}

}  // namespace
}  // namespace Tovak::Mock
