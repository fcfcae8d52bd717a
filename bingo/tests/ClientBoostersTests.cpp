/*
 * Runs the bingo round service over the real boosters decorator, which itself sits on a fake bingo
 * API. A test sets the held boosters and the server's replies, joins a round, then acts through
 * the service or calls the decorator directly. Results are read from the card models, from the
 * requests the fake API recorded and from the text stored under BoostersState. Boosters are held
 * before the join, because joining already chooses the next one. The lucky daub tests use a
 * derived fixture that can also finish the round and keep its offer open.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "bingo/Bingo75Utils.h"
#include "bingo/CardViewModel.h"
#include "bingo/ClientBoostersBingoApiDecorator.h"
#include "bingo/testing/BingoServiceFixture.h"
#include "bingo/testing/CardBuilders.h"
#include "bingo/testing/RefreshScriptedInventory.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "platform/core/Base64.h"
#include "platform/core/Random.h"
#include "platform/rx/Exceptions.h"
#include "protocol/WireEncoding.h"

namespace Tovak::BingoClient {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Testing::MakeBall;
using Testing::MakeCard;
using Testing::MakeRound;
using ::testing::SizeIs;

// The round service over the real boosters decorator over the bingo API fake, with a seeded generator.
class ClientBoostersTest : public Testing::BingoServiceFixture {
protected:
    // The generator is static in Bingo75Utils, so it is seeded here to make each test's draws
    // repeatable. The decorator goes to the round service and is also kept in a member, which lets
    // tests call it directly on the same state.
    std::shared_ptr<Net::IBingoApiService> RoundApi() override {
        Bingo75Utils::SetRandom(Core::Random(45));
        decorator = std::make_shared<ClientBoostersBingoApiDecorator>(api, decoratorInventory, keyValues,
                                                                      collections, application);
        return decorator;
    }

    // Round 1 (3 daubs to a booster, 10 s cooldown, weights 1 and 3) with card-a and card-b.
    Api::Round BoosterRound() {
        Api::Round round = MakeRound("round-1");
        round.mutable_round_rules()->set_daubs_needed_for_booster(3);
        round.mutable_round_rules()->set_booster_cool_down(10);
        (*round.mutable_round_rules()->mutable_booster_selection_weights())["SingleDaubBooster"] = 1;
        (*round.mutable_round_rules()->mutable_booster_selection_weights())["DoubleDaubBooster"] = 3;
        return round;
    }
    // A round without an id means the caller gave none, and BoosterRound is used. The balls become
    // the round's called balls, so daubs on their numbers are daubs of called numbers.
    void JoinWith(std::vector<Api::Card> cards, std::vector<int> balls = {}, Api::Round round = {}) {
        Api::RoundState state = State(round.round_id().empty() ? BoosterRound() : round, -10);
        for (Api::Card& card : cards) {
            *state.add_cards() = std::move(card);
        }
        for (int ball : balls) {
            state.add_ball_calls(ball);
        }
        Join(state);
        // Drops the calls recorded while joining, so a later Calls() shows what the test itself
        // caused.
        calls->clear();
    }
    void JoinTwoCards(std::vector<int> balls = {}) {
        JoinWith({MakeCard("card-a", "round-1", 0), MakeCard("card-b", "round-1", 1)}, std::move(balls));
    }
    // Replaces the whole inventory and keeps boosterQuantity equal to the sum of the amounts: two
    // coin boosters and one instant win give 3. Setting items alone would leave the two fields of
    // the fake disagreeing.
    void HoldBoosters(std::map<int, std::int64_t> items) {
        inventory->items = std::move(items);
        inventory->boosterQuantity = 0;
        for (const auto& [item, amount] : inventory->items) {
            inventory->boosterQuantity += static_cast<int>(amount);
        }
    }
    // The index is the card's position in the join. The cast is unchecked and relies on the
    // service's cards being CardViewModel objects.
    CardViewModel& Card(int index) { return static_cast<CardViewModel&>(*service->Cards()[index]); }
    // Reads back what the decorator stored: Base64 text around an encoded message. If the key is
    // absent, at() throws; text that does not decode or parse fails the expectation and yields
    // whatever was read so far.
    Api::ApplyBoosterResponse Stored() {
        Api::ApplyBoosterResponse stored;
        const auto text = Core::Base64::Decode(keyValues->texts.at("BoostersState"));
        EXPECT_TRUE(text && Api::Parse(*text, stored));
        return stored;
    }
    // For streams that answer during Subscribe, as the subscription is local to this call. F needs
    // its default because a template parameter cannot be deduced from a default argument; the
    // lambda without captures converts to that function pointer.
    template <class T, class F = void (*)(const T&)>
    static void Drain(
        const Rx::Observable<T>& stream, F onNext = [](const T&) {}) {
        const Rx::Disposable subscription = stream.Subscribe(onNext);
    }
    // Counts set flags, not entries. A card from MakeCard starts at 1, because its centre is
    // marked from the beginning, so expected totals below are one above the marks a booster adds.
    static int ExtraDaubCount(const Api::CardFeatures& features) {
        int count = 0;
        for (bool flag : features.extra_daubs()) {
            count += flag ? 1 : 0;
        }
        return count;
    }

    std::shared_ptr<Framework::FakeKeyValueStorage> keyValues =
        std::make_shared<Framework::FakeKeyValueStorage>();
    // Wraps the fixture's inventory for the decorator. Setting its refresh member scripts how the
    // decorator's inventory refresh ends.
    std::shared_ptr<Testing::RefreshScriptedInventory> decoratorInventory =
        std::make_shared<Testing::RefreshScriptedInventory>(inventory);
    std::shared_ptr<ClientBoostersBingoApiDecorator> decorator;
};

// --- Choosing the next booster -------------------------------------------------------------------------

TEST_F(ClientBoostersTest, WeightsOfOneAndThreeChooseTheDoubleDaubThreeTimesAsOften) {
    // Both boosters are held in equal number, so a difference in how often they are chosen comes
    // from the weights.
    HoldBoosters({{Api::SingleDaubBooster, 2}, {Api::DoubleDaubBooster, 2}});
    JoinTwoCards();
    Api::PurchaseCardResponse reply;
    *reply.add_cards() = MakeCard("card-a", "round-1", 0);
    api->purchaseCardPackageReply =
        Rx::Observable<>::Return(std::make_shared<Api::PurchaseCardResponse>(reply));
    std::map<int, int> chosen;
    // Each answered purchase carries a newly chosen next booster, which makes repeated purchases a
    // way to sample the choice without joining again.
    for (int draw = 0; draw < 4000; ++draw) {
        Drain(decorator->PurchaseCardPackage("round-1", {}),
              [&](const auto& answer) { ++chosen[answer->next_booster().item_id()]; });
    }
    // A draw that chose nothing or another item would be counted under a different key and break
    // this sum.
    ASSERT_EQ(chosen[Api::SingleDaubBooster] + chosen[Api::DoubleDaubBooster], 4000);
    const double ratio = static_cast<double>(chosen[Api::DoubleDaubBooster]) / chosen[Api::SingleDaubBooster];
    // Weights 1 and 3 lead to about 1000 and 3000 of the 4000 draws. The bounds allow roughly 1111
    // single daubs at 2.6 and 909 at 3.4, more than three standard deviations of about 27 to
    // either side.
    EXPECT_GT(ratio, 2.6);
    EXPECT_LT(ratio, 3.4);
}

// BoosterRound has no weight for the coin booster, so five held ones still lose to a single daub
// with weight 1. Once the purchase reply lists it as prioritized, it is chosen ahead of the
// weighted booster.
TEST_F(ClientBoostersTest, AnUnweightedBoosterComesOnlyThroughThePrioritizedList) {
    struct Case {
        bool prioritized;
        Api::ItemId expected;
    };
    for (const Case& c : {Case{false, Api::SingleDaubBooster}, Case{true, Api::CoinBooster}}) {
        HoldBoosters({{Api::CoinBooster, 5}, {Api::SingleDaubBooster, 1}});
        JoinTwoCards();
        Api::PurchaseCardResponse reply;
        if (c.prioritized) {
            reply.mutable_boosters_config()->add_prioritized_boosters()->set_item_id(Api::CoinBooster);
        }
        api->purchaseCardPackageReply =
            Rx::Observable<>::Return(std::make_shared<Api::PurchaseCardResponse>(reply));
        // One draw could agree by chance; fifty show that the other booster does not turn up.
        for (int draw = 0; draw < 50; ++draw) {
            Drain(decorator->PurchaseCardPackage("round-1", {}), [&](const auto& answer) {
                EXPECT_EQ(answer->next_booster().item_id(), c.expected) << c.prioritized;
            });
        }
    }
}

TEST_F(ClientBoostersTest, AZeroSumOfWeightsChoosesNothing) {
    // Neither booster has a weight in BoosterRound, so the sum is 0 and there is nothing to draw
    // from. The log line counts kinds, not pieces: it says 2 although three boosters are held.
    HoldBoosters({{Api::CoinBooster, 2}, {Api::InstantWinBooster, 1}});
    JoinTwoCards();

    EXPECT_EQ(service->NextBooster(), nullptr);
    EXPECT_THAT(Logged("ERROR", "No Booster found, boosters.Count=2"), SizeIs(1));
    EXPECT_EQ(service->GetBoosterState(), BoosterState::Unavailable);
}

TEST_F(ClientBoostersTest, OnlyTripleDaubsInASpeedRoomLeaveTheButtonUnavailable) {
    // Set before the join, since the join is where the room decides which boosters are usable.
    application->currentRoomGame = Framework::ShowGameModel{"game-1", "Speed", Api::game_type_speed_bingo};
    HoldBoosters({{Api::TripleDaubBooster, 3}});
    JoinTwoCards();

    EXPECT_EQ(service->NextBooster(), nullptr);
    EXPECT_EQ(service->GetBoosterState(), BoosterState::Unavailable);
}

TEST_F(ClientBoostersTest, FreeCellsLeaveOutTheCentrePrizesCalledNumbersAndCardsThatAreNotPlayable) {
    HoldBoosters({{Api::SingleDaubBooster, 1}});
    Api::Card open = MakeCard("card-a", "round-1", 0);
    Testing::AddPrize(open, 0, Api::CoinBooster);
    Api::Card bad = MakeCard("card-b", "round-1", 1);
    bad.set_card_state(Api::bad_bingo);
    Api::Card won = MakeCard("card-c", "round-1", 2);
    won.set_card_state(Api::bingo);
    JoinWith({open, bad, won}, {2});  // 2 is cell 1's number

    // Of 25 cells, the marked centre, the prize on cell 0 and the called number on cell 1 drop
    // out, which leaves 22. The other two cards have open cells as well but count 0 because of
    // their state.
    EXPECT_EQ(service->GetFreeCellsCount(0), 22);
    EXPECT_EQ(service->GetFreeCellsCount(1), 0);
    EXPECT_EQ(service->GetFreeCellsCount(2), 0);
    EXPECT_EQ(service->GetBoosterState(), BoosterState::Available);
    int landed = 0;
    auto connection = service->BoosterAppliedToCardCell().Connect([&](auto, const auto&, int) { ++landed; });
    int answered = 0;
    // The joined cards have indices 0 to 2, so this asks for a card that does not exist. The
    // stream still answers once, so a caller waiting on it is not stuck, and no landing is
    // announced.
    Drain(service->AnimateItemOnCell(3, 4, Api::CoinBooster), [&](const Rx::Unit&) { ++answered; });
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(landed, 0);
}

// --- Joining -------------------------------------------------------------------------------------------

TEST_F(ClientBoostersTest, AJoinWritesTheCalledBallsAsConsumedAndTheChosenBooster) {
    HoldBoosters({{Api::DoubleDaubBooster, 1}});
    // An earlier join's ball never stays.
    JoinWith({MakeCard("card-a", "round-1", 0)}, {33});
    Api::RoundState state = State(BoosterRound(), -10);
    Api::Card card = MakeCard("card-a", "round-1", 0);
    // The card arrives without any daub entries; the join has to fill them up to 25, which is
    // checked below.
    card.clear_card_daubs();
    *state.add_cards() = card;
    state.add_ball_calls(4);
    state.add_ball_calls(9);
    // The server's own consumed ball is replaced, not extended: the result is exactly the called
    // balls 4 and 9, without 70.
    state.add_consumed_ball_calls(70);
    std::shared_ptr<Api::RoundState> joined;
    // Connected after the first join, so the state captured here is the second one's.
    auto connection = decorator->GameJoined().Connect([&](const auto& raised) { joined = raised; });
    Join(state);

    ASSERT_TRUE(joined);
    EXPECT_THAT(joined->consumed_ball_calls(), ElementsAre(4, 9));
    EXPECT_EQ(joined->next_booster().item_id(), Api::DoubleDaubBooster);
    EXPECT_EQ(joined->cards(0).card_daubs_size(), 25);
    // The card model wraps the joined message itself.
    EXPECT_EQ(Card(0).Card().get(), &joined->cards(0));
}

// A stored single daub is kept as the next booster, while a stored triple daub gives way to a new
// choice. In both cases the stored marks and prizes come back, and a prize known to both the
// server and the store appears once.
TEST_F(ClientBoostersTest, AReJoinBringsStoredEffectsBackOnceWhateverTheStoredBooster) {
    struct Case {
        Api::ItemId stored;
        Api::ItemId expectedNext;
    };
    // In a speed room a stored triple daub is not usable: a new booster is chosen.
    application->currentRoomGame = Framework::ShowGameModel{"game-1", "Speed", Api::game_type_speed_bingo};
    for (const Case& c : {Case{Api::SingleDaubBooster, Api::SingleDaubBooster},
                          Case{Api::TripleDaubBooster, Api::DoubleDaubBooster}}) {
        HoldBoosters({{Api::DoubleDaubBooster, 1}, {Api::SingleDaubBooster, 1}, {Api::TripleDaubBooster, 1}});
        Api::Card card = MakeCard("card-a", "round-1", 0);
        // This prize is in the joined card and, through the copy below, in the stored features
        // too. Simply appending the stored prizes would give three; the expected two are cell 3
        // from the server and cell 8 from the store.
        Testing::AddPrize(card, 3, Api::GoldenBall);
        Api::ApplyBoosterResponse stored;
        stored.mutable_next_booster()->set_item_id(c.stored);
        // The stored features: the server's prize and a booster's daub and coins.
        Api::CardFeatures features = card.card_features();
        features.set_extra_daubs(7, true);
        Api::CellPrize& coins = *features.add_cell_prizes();
        coins.set_cell_index(8);
        coins.set_item_id(Api::CoinBooster);
        (*stored.mutable_booster_effect())["card-a"] = features;
        keyValues->texts["BoostersState"] = Core::Base64::Encode(Api::Encode(stored));

        // Single daub gets weight 0, so it can be the next booster only by coming from the store.
        // A fresh choice is left with the double daub, which makes the second case certain
        // whatever the generator gives.
        Api::Round round = BoosterRound();
        (*round.mutable_round_rules()->mutable_booster_selection_weights())["SingleDaubBooster"] = 0;
        JoinWith({card}, {}, round);

        const Api::CardFeatures& restored = Card(0).CardFeatures();
        EXPECT_TRUE(restored.extra_daubs(7)) << c.stored;
        ASSERT_THAT(restored.cell_prizes(), SizeIs(2)) << c.stored;
        EXPECT_EQ(restored.cell_prizes(0).cell_index(), 3);
        EXPECT_EQ(restored.cell_prizes(1).cell_index(), 8);
        ASSERT_NE(service->NextBooster(), nullptr);
        EXPECT_EQ(service->NextBooster()->item_id(), c.expectedNext) << c.stored;
        // Ends this round before the next case joins with a different stored state.
        api->FinishRound({});
    }
}

TEST_F(ClientBoostersTest, AnUnreadableStoredStateIsLoggedAndTheJoinGoesOn) {
    // The space and the exclamation mark are outside the Base64 alphabet, so this fails at
    // decoding. The cost is one logged error: both cards still join.
    keyValues->texts["BoostersState"] = "not base64!";
    JoinTwoCards();

    EXPECT_THAT(Logged("ERROR", "BoostersState"), SizeIs(1));
    EXPECT_THAT(service->Cards().Items(), SizeIs(2));
}

// --- Bingo checks and daubs ----------------------------------------------------------------------------

TEST_F(ClientBoostersTest, ABingoCheckCountsCalledAndExtraDaubsAndSendsExtraDaubsAsDaubed) {
    // Row 0 holds numbers 1 to 5; cell 0 is extra-daubed, 2 to 4 are daubed and called, 5 is not called.
    Api::Card card = MakeCard("card-a", "round-1", 0);
    card.mutable_card_features()->set_extra_daubs(0, true);
    JoinWith({card}, {2, 3, 4});
    Api::BingoCallRequest request;
    request.set_card_id("card-a");
    // Cells 1 to 4 are claimed and cell 0 is not. The first check fails on cell 4, whose number 5
    // has not been called; after that ball the same request completes row 0, with cell 0 counted
    // through its extra daub.
    for (int cell = 0; cell < 25; ++cell) {
        request.add_daubs(cell >= 1 && cell <= 4);
    }
    // The model shares its card with the decorator, so this reference shows the state each check
    // writes.
    const Api::Card& held = *Card(0).Card();

    Drain(decorator->BingoCall("round-1", request));
    EXPECT_EQ(held.card_state(), Api::bad_bingo);
    // The ball arrives through the API as during play, so the decorator has to follow calls made
    // after the join. The card is in bad bingo by now, and the decorator still judges the next
    // check anew.
    api->CallBall(MakeBall(5, {}, 10));
    Drain(decorator->BingoCall("round-1", request));
    EXPECT_EQ(held.card_state(), Api::bingo);

    ASSERT_THAT(api->bingoCallRequests, SizeIs(2));
    // The request left cell 0 false; the decorator sends it as daubed because of the extra daub.
    // Cell 5 has neither and stays false.
    EXPECT_TRUE(api->bingoCallRequests[0].daubs(0));
    EXPECT_FALSE(api->bingoCallRequests[0].daubs(5));
}

TEST_F(ClientBoostersTest, AnUnknownCardFailsBeforeAnyRequestAndItsDaubIsNotSent) {
    JoinTwoCards();
    Api::BingoCallRequest request;
    request.set_card_id("card-x");
    std::string error;
    // Drain takes no error handler, so this subscribes by hand. The failure comes through the
    // stream, not as an exception from the call, and its message names the card and how many cards
    // are known.
    const Rx::Disposable subscription = decorator->BingoCall("round-1", request)
                                            .Subscribe([](const auto&) {},
                                                       [&](std::exception_ptr failure) {
                                                           try {
                                                               std::rethrow_exception(failure);
                                                           } catch (const std::exception& e) {
                                                               error = e.what();
                                                           }
                                                       });
    Api::DaubCellRequest daub;
    daub.set_card_id("card-x");

    EXPECT_EQ(error, "Cards Map does not contain the card id: card-x, Cards Count is 2");
    EXPECT_THAT(api->bingoCallRequests, IsEmpty());
    // DaubCell has no stream to fail, so an unknown card shows in its result, which tests as
    // false, and nothing reaches the API.
    EXPECT_FALSE(decorator->DaubCell(daub, std::nullopt, false));
    EXPECT_THAT(api->daubs, IsEmpty());
}

// --- A booster round -----------------------------------------------------------------------------------

TEST_F(ClientBoostersTest, ProgressCountsDistinctNumbersOutsideTheCooldown) {
    HoldBoosters({{Api::SingleDaubBooster, 2}});
    api->applyBoosterReply = Rx::Observable<>::Return(std::make_shared<Api::ApplyBoosterResponse>());
    // Cell n holds number n + 1 on both cards, so the same cell on either card is the same number.
    // The balls cover all numbers daubed below.
    JoinTwoCards({1, 2, 3, 4, 5, 6});
    int raised = 0;
    auto connection = service->BoosterProgressUpdated().Connect([&] { ++raised; });

    service->DaubCell(0, 0);  // 1
    service->DaubCell(1, 0);  // 1 again, on the second card: not counted
    service->DaubCell(0, 1);  // 2
    service->DaubCell(0, 2);  // 3: the meter is full
    EXPECT_EQ(service->DaubsDoneForBooster(), 3);
    // Four daubs raise three events: the repeated number neither moves the meter nor announces a
    // change.
    EXPECT_EQ(raised, 3);
    // The ready signal comes once, with the third of the three daubs the round needs.
    EXPECT_THAT(Calls("SetBoosterReady"), ElementsAre("SetBoosterReady(true)"));

    service->ApplyBooster();
    EXPECT_EQ(service->DaubsDoneForBooster(), 0);
    service->DaubCell(0, 3);  // 4, during the cooldown: used up
    // One second beyond the round's 10 s cooldown.
    Advance(11);
    service->DaubCell(1, 3);  // 4 again after the cooldown: still used up
    service->DaubCell(0, 4);  // 5
    // Number 4 was daubed during the cooldown and is remembered as used, so daubing it on the
    // other card adds nothing. Of the last three daubs only number 5 counts.
    EXPECT_EQ(service->DaubsDoneForBooster(), 1);
}

// Follows one booster to the places it leaves a trace: the raised effects, the cards' features,
// the daubs sent, the next bingo check and the stored state. The double daub places two marks on
// card-a, and card-b is left out because it already has a bingo.
TEST_F(ClientBoostersTest, ABoosterMarksCardsWithoutABingoAndItsDaubsCountInTheNextCheck) {
    HoldBoosters({{Api::DoubleDaubBooster, 2}});
    api->applyBoosterReply = Rx::Observable<>::Return(std::make_shared<Api::ApplyBoosterResponse>());
    Api::Card won = MakeCard("card-b", "round-1", 1);
    won.set_card_state(Api::bingo);
    JoinWith({MakeCard("card-a", "round-1", 0), won});
    // An empty optional means the event was not raised, which differs from a raised but empty map.
    // The map is copied since the checks run after the handler has returned.
    std::optional<IBoostersViewModel::CardEffects> effects;
    auto connection = service->ApplyBoosterToCards().Connect([&](const auto* raised) {
        ASSERT_NE(raised, nullptr);
        effects = *raised;
    });

    // No daub was made, so the meter stands at 0 of 3: ApplyBooster goes ahead without looking at
    // it.
    service->ApplyBooster();

    ASSERT_TRUE(effects);
    ASSERT_THAT(*effects, SizeIs(1));
    const Api::CardFeatures& delta = effects->at("card-a");
    // The effects hold just the new marks, while the card's features below hold them together with
    // the centre. Views given the delta can show what this booster did.
    EXPECT_EQ(ExtraDaubCount(delta), 2);
    EXPECT_EQ(ExtraDaubCount(Card(0).CardFeatures()), 3);  // the centre and the two
    EXPECT_EQ(ExtraDaubCount(Card(1).CardFeatures()), 1);
    std::vector<int> sent;
    // Each new mark goes to the server as a daub of its own, flagged as a booster's, and has to
    // lie on a cell named in the effects.
    for (const auto& daub : api->daubs) {
        EXPECT_TRUE(daub.request.booster_daub());
        EXPECT_EQ(daub.request.card_id(), "card-a");
        sent.push_back(daub.request.cell_index());
        EXPECT_TRUE(delta.extra_daubs(daub.request.cell_index()));
    }
    EXPECT_THAT(sent, SizeIs(2));
    // The marked cells count in the next bingo check without a daub and are sent as daubed.
    Api::BingoCallRequest request;
    request.set_card_id("card-a");
    for (int cell = 0; cell < 25; ++cell) {
        request.add_daubs(false);
    }
    Drain(decorator->BingoCall("round-1", request));
    ASSERT_THAT(api->bingoCallRequests, SizeIs(1));
    EXPECT_TRUE(api->bingoCallRequests[0].daubs(sent[0]));
    EXPECT_TRUE(api->bingoCallRequests[0].daubs(sent[1]));
    // The stored state: the next booster and each current-round card's whole features.
    const Api::ApplyBoosterResponse stored = Stored();
    EXPECT_EQ(stored.next_booster().item_id(), Api::DoubleDaubBooster);
    ASSERT_THAT(stored.booster_effect(), SizeIs(2));
    EXPECT_EQ(ExtraDaubCount(stored.booster_effect().at("card-a")), 3);
}

// Compares the stored text character by character, so a change in field numbers, in the order of
// writing or in the encoding fails here even if reading and writing still agree with each other.
TEST_F(ClientBoostersTest, TheStoredStateKeepsItsFormat) {
    // The one booster held is also the one weighted, so the choice in the stored text does not
    // depend on the generator.
    HoldBoosters({{Api::SingleDaubBooster, 1}});
    Api::Round round = MakeRound("round-1");
    (*round.mutable_round_rules()->mutable_booster_selection_weights())["SingleDaubBooster"] = 1;
    // Built by hand with few fields, so the expected text stays short and does not move with the
    // card builders.
    Api::Card card;
    card.set_card_id("c");
    card.set_round_id("round-1");
    card.mutable_card_features()->add_extra_daubs(true);
    Testing::AddPrize(card, 2, Api::CoinBooster);
    JoinWith({card}, {}, round);
    Api::PurchaseCardResponse reply;
    *reply.add_cards() = card;
    api->purchaseCardPackageReply =
        Rx::Observable<>::Return(std::make_shared<Api::PurchaseCardResponse>(reply));

    Drain(decorator->PurchaseCardPackage("round-1", {}));

    EXPECT_EQ(keyValues->texts.at("BoostersState"), "Cg4KAWMSCQoBARIECAIQBhICCAk=");
}

TEST_F(ClientBoostersTest, ACaughtCollectionItemIsSentAtOnceAndCountedThreeSecondsLater) {
    HoldBoosters({{Api::SingleDaubBooster, 1}});
    api->applyBoosterReply = Rx::Observable<>::Return(std::make_shared<Api::ApplyBoosterResponse>());
    // Every cell but 3, which holds a collection item, is marked already.
    Api::Card card = MakeCard("card-a", "round-1", 0);
    // With 24 cells marked, the booster can land only on cell 3, so the catch is certain in spite
    // of the random placement.
    for (int cell = 0; cell < 25; ++cell) {
        card.mutable_card_features()->set_extra_daubs(cell, cell != 3);
    }
    Testing::AddPrize(card, 3, Api::EventItem, "pet-1");
    JoinWith({card});

    service->ApplyBooster();

    EXPECT_THAT(Calls("DaubCell("), ElementsAre("DaubCell(card-a, 3, 0, 0, true, true)"));
    // 2.9 s and then 3.1 s after the booster bracket the three-second delay of the count; the daub
    // itself was already sent before time moved.
    Advance(2.9);
    EXPECT_THAT(Calls("AddCollected"), IsEmpty());
    Advance(0.2);
    EXPECT_THAT(Calls("AddCollected"), ElementsAre("AddCollectedCountForItemId(pet-1, 0, true)"));
}

// --- A booster the server did not confirm --------------------------------------------------------------

TEST_F(ClientBoostersTest, ABoosterTheServerDidNotConfirmPlacesNothing) {
    // The cases fail at different points, the last one after the server has accepted the booster,
    // and all have to leave the same state behind.
    struct Case {
        const char* name;
        Net::ApiReply<Api::ApplyBoosterResponse> reply;
        bool refreshFails = false;
    };
    const Case cases[] = {
        {"error",
         Rx::Observable<>::Throw<std::shared_ptr<Api::ApplyBoosterResponse>>(std::runtime_error("500"))},
        {"time-out after its attempts",
         Rx::Observable<>::Throw<std::shared_ptr<Api::ApplyBoosterResponse>>(Rx::TimeoutException())},
        {"no reply", Rx::Observable<>::Empty<std::shared_ptr<Api::ApplyBoosterResponse>>()},
        {"a confirmed booster whose inventory refresh fails",
         Rx::Observable<>::Return(std::make_shared<Api::ApplyBoosterResponse>()), true},
    };
    for (const Case& c : cases) {
        HoldBoosters({{Api::SingleDaubBooster, 2}});
        api->applyBoosterReply = c.reply;
        // A refresh that completes without a value counts as failed. The other cases reset the
        // script to nullopt, so nothing carries over from a case before.
        decoratorInventory->refresh =
            c.refreshFails ? std::optional(Rx::Observable<>::Empty()) : std::nullopt;
        JoinTwoCards({1, 2, 3});
        // Fills the meter to 2 of 3. The failed booster must leave it there, where a successful
        // one sets it back to 0.
        service->DaubCell(0, 0);
        service->DaubCell(0, 1);
        // The daubs just made and the cases before have left records in the shared fakes; from
        // here on they hold what ApplyBooster causes.
        api->daubs.clear();
        inventory->updates.clear();
        genericPopUps->errorIds.clear();
        int failures = 0;
        auto connection = service->ApplyBoosterToCards().Connect([&](const auto* raised) {
            // A null pointer is how the event reports a failed booster; listeners have to check it
            // before they read the effects.
            EXPECT_EQ(raised, nullptr) << c.name;
            ++failures;
        });
        int nextUpdated = 0;
        auto next = service->NextBoosterUpdated().Connect([&] { ++nextUpdated; });

        service->ApplyBooster();

        EXPECT_EQ(failures, 1) << c.name;
        // 1 is the centre alone, so no mark was placed on the card.
        EXPECT_EQ(ExtraDaubCount(Card(0).CardFeatures()), 1) << c.name;
        EXPECT_THAT(api->daubs, IsEmpty()) << c.name;
        EXPECT_EQ(service->DaubsDoneForBooster(), 2) << c.name;
        // A default DateTime means no cooldown began, so the player is not made to wait for a
        // booster that did not come.
        EXPECT_EQ(service->BoosterCoolDownEndTime(), Core::DateTime()) << c.name;
        EXPECT_THAT(genericPopUps->errorIds, ElementsAre(Framework::GenericErrorPopupId::SomethingWentWrong))
            << c.name;
        EXPECT_THAT(inventory->updates, ElementsAre(false)) << c.name;
        EXPECT_EQ(nextUpdated, 1) << c.name;
        ASSERT_NE(service->NextBooster(), nullptr) << c.name;
        EXPECT_EQ(Stored().next_booster().item_id(), Api::SingleDaubBooster) << c.name;
    }
}

// --- The lucky daub ------------------------------------------------------------------------------------

class ClientLuckyDaubTest : public ClientBoostersTest {
protected:
    // Round 1 with a won, a bad-bingo and a playable card.
    void JoinThreeCards() {
        Api::Card won = MakeCard("card-a", "round-1", 0);
        won.set_card_state(Api::bingo);
        Api::Card bad = MakeCard("card-b", "round-1", 1);
        bad.set_card_state(Api::bad_bingo);
        JoinWith({won, bad, MakeCard("card-c", "round-1", 2)});
    }
    // The three cards' round finished, its lucky-daub offer open (the finished cards stay until it ends).
    void FinishWithThreeCards() {
        JoinThreeCards();
        // Both are set before the round finishes, because the finish opens the offer. holdShow
        // keeps it open until a test calls EndShow.
        luckyDaub->isLuckyDaubAvailableForPlayer = true;
        luckyDaub->holdShow = true;
        Api::RoundFinishedNotification finished;
        *finished.mutable_next_round() = MakeRound("round-2");
        api->FinishRound(finished);
        luckyDaub->luckyDaubPrice = 4;
        api->luckyBingoCallReply =
            Rx::Observable<>::Return(std::make_shared<Api::ApplyLuckyRocketResponse>());
    }
    std::optional<IBoostersViewModel::CardEffects> effects;
    Core::EventConnection connection;
    // Call it before ApplyLuckyDaub, as the event is raised during that call. A failure sets
    // effects back to empty, and the connection is a member so that it outlasts this method.
    void Listen() {
        connection = service->ApplyLuckyDaubToCards().Connect([this](const auto* raised, const auto*) {
            effects = raised ? std::optional(*raised) : std::nullopt;
        });
    }
};

TEST_F(ClientLuckyDaubTest, OnlyThePlayableCardGetsARocketACallAndACharge) {
    FinishWithThreeCards();
    Listen();

    service->ApplyLuckyDaub();

    ASSERT_TRUE(effects);
    EXPECT_THAT(*effects, SizeIs(1));
    EXPECT_EQ(ExtraDaubCount(effects->at("card-c")), 1);
    ASSERT_THAT(api->luckyRocketRequests, SizeIs(1));
    ASSERT_THAT(api->luckyRocketRequests[0].lucky_rocket_calls(), SizeIs(1));
    const Api::LuckyRocketCall& call = api->luckyRocketRequests[0].lucky_rocket_calls(0);
    EXPECT_EQ(call.card_id(), "card-c");
    // The cell sent to the server has to be the one the views are shown, or the rocket would land
    // on a cell other than the one reported.
    EXPECT_TRUE(effects->at("card-c").extra_daubs(call.cell_index()));
    ASSERT_THAT(inventory->sourcedCurrencies, SizeIs(1));
    EXPECT_EQ(inventory->sourcedCurrencies[0].item, Api::LuckyCoins);
    // Spending is recorded as a negative amount, here the price of 4 set by FinishWithThreeCards.
    EXPECT_EQ(inventory->sourcedCurrencies[0].amount, -4);
    EXPECT_THAT(transparentLoadingScreen->waitingCalls, ElementsAre(true, false));
    EXPECT_THAT(inventory->updates, ElementsAre(false));
    EXPECT_EQ(service->NextBooster(), nullptr);
}

// Unlike a booster's catch, which is sent as a daub and counted three seconds later, a rocket's
// catch is counted without time moving and sends no daub. Cell 3 is the one unmarked cell, so the
// rocket has to take it.
TEST_F(ClientLuckyDaubTest, ARocketsCatchIsCountedAtOnceAndSendsNoDaub) {
    Api::Card card = MakeCard("card-c", "round-1", 0);
    for (int cell = 0; cell < 25; ++cell) {
        card.mutable_card_features()->set_extra_daubs(cell, cell != 3);
    }
    Testing::AddPrize(card, 3, Api::EventItem, "pet-1");
    JoinWith({card});
    api->FinishRound({});
    api->luckyBingoCallReply = Rx::Observable<>::Return(std::make_shared<Api::ApplyLuckyRocketResponse>());
    // Clears what the join and the round's finish recorded before the rocket.
    calls->clear();

    service->ApplyLuckyDaub();

    EXPECT_THAT(Calls("AddCollected"), ElementsAre("AddCollectedCountForItemId(pet-1, 0, true)"));
    EXPECT_THAT(Calls("DaubCell("), IsEmpty());
}

TEST_F(ClientLuckyDaubTest, AServerEntryForTheSameCardTakesTheRocketIn) {
    FinishWithThreeCards();
    Api::ApplyLuckyRocketResponse server;
    Api::CardFeatures& own = (*server.mutable_booster_effect())["card-c"];
    for (int cell = 0; cell < 25; ++cell) {
        own.add_extra_daubs(cell == 24);
    }
    // Replaces the empty reply set while finishing the round. The server marks cell 24 and the
    // local rocket adds its own cell, so the merged entry for card-c counts 2 instead of one side
    // overwriting the other.
    api->luckyBingoCallReply =
        Rx::Observable<>::Return(std::make_shared<Api::ApplyLuckyRocketResponse>(server));
    Listen();

    service->ApplyLuckyDaub();

    ASSERT_TRUE(effects);
    EXPECT_EQ(ExtraDaubCount(effects->at("card-c")), 2);
    EXPECT_THAT(genericPopUps->errorIds, IsEmpty());
}

TEST_F(ClientLuckyDaubTest, AFullSpeedCardShowsItsRocketOnItsCentre) {
    // Switches the static board setup to speed bingo; the last line of the test sets the default
    // again.
    Bingo75Utils::SetupSpeedBingo();
    Api::Card card;
    card.set_card_id("card-s");
    card.set_round_id("round-1");
    // Nine cells, all daubed and marked, leave the rocket no free cell. It is then shown on index
    // 4, the middle of a board of three by three, and the effects hold that one mark instead of
    // the card's nine.
    for (int cell = 0; cell < 9; ++cell) {
        card.add_cells(cell + 1);
        card.add_card_daubs(true);
        card.mutable_card_features()->add_extra_daubs(true);
    }
    JoinWith({card});
    Api::RoundFinishedNotification finished;
    api->FinishRound(finished);
    api->luckyBingoCallReply = Rx::Observable<>::Return(std::make_shared<Api::ApplyLuckyRocketResponse>());
    Listen();

    service->ApplyLuckyDaub();

    ASSERT_TRUE(effects);
    ASSERT_EQ(effects->count("card-s"), 1u);
    const Api::CardFeatures& shown = effects->at("card-s");
    ASSERT_EQ(shown.extra_daubs_size(), 9);
    EXPECT_TRUE(shown.extra_daubs(4));
    EXPECT_EQ(ExtraDaubCount(shown), 1);
    Bingo75Utils::SetupDefaultBingo();
}

TEST_F(ClientLuckyDaubTest, AFailedLuckyBingoCallShowsThePopUpAndRefreshes) {
    FinishWithThreeCards();
    api->luckyBingoCallReply =
        Rx::Observable<>::Throw<std::shared_ptr<Api::ApplyLuckyRocketResponse>>(std::runtime_error("500"));
    bool failed = false;
    // Both pointers are null on failure, the effects as well as the call results. Nothing is
    // charged in that case, but the inventory is still refreshed once.
    auto failure = service->ApplyLuckyDaubToCards().Connect(
        [&](const auto* raised, const auto* results) { failed = raised == nullptr && results == nullptr; });

    service->ApplyLuckyDaub();

    EXPECT_TRUE(failed);
    EXPECT_THAT(genericPopUps->errorIds, ElementsAre(Framework::GenericErrorPopupId::SomethingWentWrong));
    EXPECT_THAT(inventory->sourcedCurrencies, IsEmpty());
    EXPECT_THAT(inventory->updates, ElementsAre(false));
}

// The client's own finding and the server's verdict are kept apart: the request claims a bingo for
// both rockets, yet a card's state and place change only by the results handed to CallLuckyBingo.
TEST_F(ClientLuckyDaubTest, TheServersResultDecidesALuckyBingoAndItsPlace) {
    // Two playable cards whose rockets both complete a line (every other cell is a booster daub), beside
    // the won card-a; the server grants card-c the second place only.
    Api::Card won = MakeCard("card-a", "round-1", 0);
    won.set_card_state(Api::bingo);
    won.set_place(1);
    std::vector<Api::Card> cards{won, MakeCard("card-c", "round-1", 1), MakeCard("card-d", "round-1", 2)};
    // Cell 3 is the gap in row 0, whose cells 0, 1, 2 and 4 are marked, so the rocket on it
    // completes the line.
    for (int index : {1, 2}) {
        for (int cell = 0; cell < 25; ++cell) {
            cards[static_cast<std::size_t>(index)].mutable_card_features()->set_extra_daubs(cell, cell != 3);
        }
    }
    JoinWith(cards);
    luckyDaub->isLuckyDaubAvailableForPlayer = true;
    luckyDaub->holdShow = true;
    Api::RoundFinishedNotification finished;
    *finished.mutable_next_round() = MakeRound("round-2");
    api->FinishRound(finished);
    Api::ApplyLuckyRocketResponse server;
    // Card-c is granted place 2 and card-d is refused. Card-a has already won in place 1; the
    // result giving it place 5 must not change that.
    for (const auto& [cardId, bingo, place] :
         {std::tuple{"card-c", true, 2}, std::tuple{"card-d", false, 0}, std::tuple{"card-a", true, 5}}) {
        Api::LuckyRocketCallResult& result = *server.add_call_results();
        result.set_card_id(cardId);
        result.set_is_bingo(bingo);
        result.set_place(place);
    }
    api->luckyBingoCallReply =
        Rx::Observable<>::Return(std::make_shared<Api::ApplyLuckyRocketResponse>(server));
    std::vector<Api::LuckyRocketCallResult> results;
    auto shown = service->ApplyLuckyDaubToCards().Connect([&](const auto*, const auto* raised) {
        if (raised != nullptr) {
            results = *raised;
        }
    });
    service->ApplyLuckyDaub();
    ASSERT_THAT(api->luckyRocketRequests[0].lucky_rocket_calls(), SizeIs(2));
    for (const Api::LuckyRocketCall& call : api->luckyRocketRequests[0].lucky_rocket_calls()) {
        EXPECT_TRUE(call.is_bingo()) << call.card_id();
        EXPECT_EQ(call.cell_index(), 3) << call.card_id();
    }
    // Applying the rockets has left calls and analytics behind; clearing both lets the counts
    // below show CallLuckyBingo alone.
    calls->clear();
    memory->Clear();

    // The rockets have landed: the views hand the results back while the round's end waits on the offer.
    service->CallLuckyBingo(results);

    EXPECT_EQ(Card(1).CardState(), Api::bingo);
    EXPECT_EQ(Card(1).CardPlace(), 2);
    EXPECT_EQ(Card(2).CardState(), Api::playable);
    EXPECT_EQ(Card(0).CardPlace(), 1);
    // One win is reported for three results: the refused card and the card that had won before add
    // none.
    EXPECT_THAT(Calls("BingoWon("), ElementsAre("BingoWon(round-1)"));
    const auto sent = Sent(Framework::AnalyticsHook::bingo_won);
    ASSERT_THAT(sent, SizeIs(1));
    EXPECT_EQ(sent[0].Data->Find("bingo_place")->ToString(), "2");

    // After the offer the round's end goes on; a late result changes nothing.
    luckyDaub->EndShow();
    // If the finish routine were still running, the late call below would be accepted for another
    // reason, so the test stops here in that case.
    ASSERT_FALSE(service->IsRoundFinishRoutineInProgress().Value());
    service->CallLuckyBingo(results);
    EXPECT_THAT(Calls("BingoWon("), SizeIs(1));
}

TEST_F(ClientLuckyDaubTest, ALuckyBingoOutsideTheRoundFinishIsDenied) {
    JoinThreeCards();
    Api::LuckyRocketCallResult result;
    result.set_card_id("card-c");
    result.set_is_bingo(true);
    result.set_place(3);

    // The round was joined but not finished, so even a result that grants card-c a bingo is turned
    // away. The refusal is logged as information, not as an error.
    service->CallLuckyBingo({result});

    EXPECT_EQ(Card(2).CardState(), Api::playable);
    EXPECT_THAT(Logged("INFO", "Lucky Bingo call denied. Round Finish Routine is not started"), SizeIs(1));
}

}  // namespace
}  // namespace Tovak::BingoClient
