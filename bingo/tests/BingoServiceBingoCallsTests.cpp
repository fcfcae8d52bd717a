/*
 * Follows a bingo claim from CallBingo through the server's answer to the card's state, place,
 * sounds, pop-ups and analytics. JoinAndDaub prepares a card that is complete or one cell short,
 * Answer or Fail fixes the reply before the claim is made, and the assertions read the card and
 * the recorders. A claim can also stay open until the round ends, in which case the winners list
 * settles it. Later tests cover the pattern check that runs before a claim and the big win across
 * several cards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "bingo/CardViewModel.h"
#include "bingo/testing/BingoServiceFixture.h"
#include "framework/api/HttpApiErrorException.h"
#include "platform/rx/Exceptions.h"
#include "platform/rx/Subject.h"

namespace Tovak::BingoClient {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Testing::MakeCard;
using Testing::MakeRound;
using ::testing::SizeIs;
using Reply = std::shared_ptr<Api::BingoCallResponse>;

// Prepares two cards and the reply to a claim. The reply has to be set before CallBingo, because
// the service subscribes to whatever the fake API holds at that moment.
class BingoServiceBingoCallsTest : public Testing::BingoServiceFixture {
protected:
    // The round with card-a and card-b, balls 1 to 5 called; the first row of card-a is daubed, or all of
    // it but its last cell. Each case of a table takes a round of its own, as the daubs are kept per round.
    void JoinAndDaub(bool completeRow, const std::string& roundId = "round-1") {
        // A start of -10 puts the round ten seconds into play.
        Api::RoundState state = State(MakeRound(roundId), -10);
        *state.add_cards() = MakeCard("card-a", roundId, 0);
        *state.add_cards() = MakeCard("card-b", roundId, 1);
        for (int ball = 1; ball <= 5; ++ball) {
            state.add_ball_calls(ball);
        }
        Join(state);
        // Cells 0 to 4 hold the called balls 1 to 5. Five daubs complete the pattern, four leave
        // cell 4 as the only gap.
        for (int cell = 0; cell < (completeRow ? 5 : 4); ++cell) {
            service->DaubCell(0, cell);
        }
        // Joining and daubing leave records of their own; clearing them here lets the tests
        // compare whole lists and counts.
        calls->clear();
        audio->calls.clear();
        memory->Clear();
        genericPopUps->shown.clear();
    }

    // Return hands the same message to each subscriber, so one Answer serves several claims, as in
    // the grand slam test. It arrives within CallBingo, and the result can be checked right after
    // it.
    void Answer(const Api::BingoCallResponse& reply) {
        api->bingoCallReply = Rx::Observable<>::Return(std::make_shared<Api::BingoCallResponse>(reply));
    }
    // The error comes through the reply stream, so CallBingo itself does not throw.
    void Fail(std::exception_ptr error) { api->bingoCallReply = Rx::Observable<>::Throw<Reply>(error); }

    // The cast is unchecked and gives access to the concrete card. The reference does not keep the
    // card alive, so tests that finish a round hold a shared_ptr instead.
    CardViewModel& Card(int index) { return static_cast<CardViewModel&>(*service->Cards()[index]); }
};

TEST_F(BingoServiceBingoCallsTest, ACompleteCardIsSentValidAndWinsItsPlace) {
    JoinAndDaub(true);
    Api::BingoCallResponse reply;
    reply.set_bingo(true);
    reply.set_place(2);
    Answer(reply);
    std::vector<int> places;
    auto connection = Card(0).CardPlaceUpdated().Connect([&](int place) { places.push_back(place); });

    service->CallBingo(0, false);

    ASSERT_THAT(api->bingoCallRequests, SizeIs(1));
    EXPECT_TRUE(api->bingoCallRequests[0].is_valid());
    // The claim carries 25 entries, one for each cell, and not just the five daubs that analytics
    // counts below.
    EXPECT_EQ(api->bingoCallRequests[0].daubs_size(), 25);
    EXPECT_EQ(Card(0).CardState(), Api::bingo);
    EXPECT_EQ(Card(0).CardPlace(), 2);
    // One win raises the place signal twice with the same value, so a listener has to cope with
    // the repeat.
    EXPECT_THAT(places, ElementsAre(2, 2));
    EXPECT_THAT(audio->calls, ElementsAre("PlaySound(BingoWon, 0, 1)", "PlayVoice(VOBingo)"));
    EXPECT_THAT(*calls, Contains("BingoWon(round-1)"));
    EXPECT_THAT(Calls("BingoCall("), ElementsAre("BingoCall(round-1)", "BingoCall(true, true)"));
    const auto won = Sent(Framework::AnalyticsHook::bingo_won);
    ASSERT_THAT(won, SizeIs(1));
    EXPECT_EQ(won[0].Data->Find("bingo_place")->ToString(), "2");
    EXPECT_EQ(won[0].Data->Find("bingo_won_in_daubs")->ToString(), "5");

    service->CallBingo(0, false);  // no longer playable
    EXPECT_THAT(api->bingoCallRequests, SizeIs(1));
}

TEST_F(BingoServiceBingoCallsTest, AJackpotPlaysItsSoundLater) {
    JoinAndDaub(true);
    Api::BingoCallResponse reply;
    reply.set_bingo(true);
    reply.set_place(1);
    reply.set_animate_jackpot(true);
    reply.set_ball_call(5);
    auto* gems = reply.add_jackpot_reward();
    gems->set_item_id(Api::DiveVoded);
    gems->set_amount(3);
    auto* coins = reply.add_jackpot_reward();
    coins->set_item_id(Api::Coins);
    coins->set_amount(900);
    Answer(reply);

    service->CallBingo(0, false);
    // Only the coins entry of the reward counts here: 900, without the 3 of the other item.
    EXPECT_EQ(Card(0).CardJackpotCoinsWon(), 900);
    // The jackpot sounds replace the usual bingo sounds and are not due yet; after 1.3 s both have
    // played.
    EXPECT_THAT(audio->calls, IsEmpty());
    Advance(1.3);
    EXPECT_THAT(audio->calls, ElementsAre("PlaySound(Jackpot, 0, 1)", "PlayVoice(VOJackpot)"));
}

TEST_F(BingoServiceBingoCallsTest, AnIncompleteCardIsDeniedPreventedOrSentInvalid) {
    struct Case {
        const char* name;
        bool denied;
        int level;
        int saves;
        bool bySpeech;
        std::vector<std::string> expected;  // prevention and bingo-call lines
        bool sent;
        int badBingoAnalytics;
    };
    // The card lacks one daub in each case. A denied player below level 5 gets the refusal signal
    // and spends no save; from level 5 on, or without the denial, a save is used if one is left.
    // With none left the claim goes out as invalid. A claim by speech ends without any effect. The
    // event for a bad bingo is sent when the claim is stopped on the client.
    const Case cases[] = {
        {"new player at level 4", true, 4, 1, false, {}, false, 1},
        {"new player at level 5", true, 5, 1, false, {"UsePreventionAttempt"}, false, 1},
        {"a save left", false, 9, 1, false, {"UsePreventionAttempt"}, false, 1},
        {"no save left", false, 9, 0, false, {"BingoCall(round-1)"}, true, 0},
        {"by speech", false, 9, 0, true, {}, false, 0},
    };
    for (const Case& c : cases) {
        JoinAndDaub(false);
        isBadBingoDenied = c.denied;
        inventory->level.SetValue(c.level);
        prevention->availablePreventionAttempts = c.saves;
        int refusals = 0;
        auto connection = Card(0).CardBadBingoDenied().Connect([&] { ++refusals; });

        service->CallBingo(0, c.bySpeech);

        // Prevention lines are collected first and bingo-call lines after them, so the comparison
        // does not check the order between the two kinds.
        std::vector<std::string> lines = Calls("UsePrevention");
        for (const auto& line : Calls("BingoCall(")) {
            lines.push_back(line);
        }
        EXPECT_EQ(lines, c.expected) << c.name;
        EXPECT_EQ(refusals, c.level < 5 && c.denied ? 1 : 0) << c.name;
        EXPECT_EQ(Card(0).CardState(), c.sent ? Api::bad_bingo : Api::playable) << c.name;
        EXPECT_THAT(Sent(Framework::AnalyticsHook::bingo_bad), SizeIs(c.badBingoAnalytics)) << c.name;
        // Requests add up over the cases, so the latest one is looked at.
        if (c.sent) {
            EXPECT_FALSE(api->bingoCallRequests.back().is_valid()) << c.name;
        }
    }
}

TEST_F(BingoServiceBingoCallsTest, ARefusedCardIsLockedUntilTheServersEnd) {
    struct Case {
        const char* name;
        double endsIn;  // NaN for an end that does not parse
        Api::CardState state;
        Core::TimeSpan timeout;
    };
    // The lock is rounded up to whole seconds: 12.2 becomes 13. An end in the past or one that
    // cannot be read gives no lock, and the card is playable at once.
    const Case cases[] = {
        {"ahead", 12.2, Api::bad_bingo, Core::TimeSpan::FromSeconds(13)},
        {"past", -3, Api::playable, Core::TimeSpan()},
        {"unparsable", std::nan(""), Api::playable, Core::TimeSpan()},
    };
    for (const Case& c : cases) {
        JoinAndDaub(false, std::string("round-") + c.name);
        Api::BingoCallResponse reply;
        reply.set_bingo(false);
        // NaN stands for the unreadable end and has to be caught before InSeconds would turn it
        // into a time.
        reply.set_timeout_end(std::isnan(c.endsIn) ? "soon" : InSeconds(c.endsIn));
        Answer(reply);

        service->CallBingo(0, false);

        EXPECT_EQ(Card(0).CardState(), c.state) << c.name;
        EXPECT_EQ(Card(0).BingoTimeout(), c.timeout) << c.name;
        EXPECT_THAT(audio->calls, ElementsAre("PlaySound(BadBingo, 0, 1)", "PlayVoice(VOBadBingo)"))
            << c.name;
        // Here the event comes with the server's refusal, once for each claim, whether or not a
        // lock follows.
        ASSERT_THAT(Sent(Framework::AnalyticsHook::bingo_bad), SizeIs(1)) << c.name;
    }
    EXPECT_THAT(Logged("ERROR", "'soon' is not a time"), SizeIs(1));

    JoinAndDaub(false, "round-countdown");
    Api::BingoCallResponse reply;
    reply.set_bingo(false);
    reply.set_timeout_end(InSeconds(2.5));
    Answer(reply);
    service->CallBingo(0, false);
    // An end 2.5 s away is rounded up to 3 s: the card is still locked at 2.9 s and playable again
    // at 3.1 s.
    Advance(2.9);
    EXPECT_EQ(Card(0).CardState(), Api::bad_bingo);
    Advance(0.2);
    EXPECT_EQ(Card(0).CardState(), Api::playable);
}

TEST_F(BingoServiceBingoCallsTest, FailedCallsKeepOrReturnTheCardsState) {
    struct Case {
        const char* name;
        bool complete;
        std::exception_ptr error;
        Api::CardState state;
        std::vector<std::string> popUps;
    };
    const std::string errorPopUp = "Error SomethingWentWrong: Bingo Service -> BingoCall Exception";
    // A complete card stays at bingo for the codes 3, 13 and 16 and becomes playable again after
    // another code or a time-out, so the player can claim once more. An incomplete card stays a
    // bad bingo whatever the error. The error pop-up is kept for complete cards and left out for
    // code 3, while an incomplete card with code 3 gets the notice that the round is over.
    const Case cases[] = {
        // Held for the round's end, whose winners tell whether the claim counted.
        {"round not active", true, ServerError(3), Api::bingo, {}},
        {"round not active, bad bingo",
         false,
         ServerError(3),
         Api::bad_bingo,
         {"Info: Sorry..., This round is finished, try it next one, "}},
        {"repeated request", true, ServerError(13), Api::bingo, {errorPopUp}},
        {"card already used", true, ServerError(16), Api::bingo, {errorPopUp}},
        {"other code", true, ServerError(6), Api::playable, {errorPopUp}},
        {"time-out", true, std::make_exception_ptr(Rx::TimeoutException()), Api::playable, {errorPopUp}},
        {"bad bingo", false, ServerError(6), Api::bad_bingo, {}},
    };
    for (const Case& c : cases) {
        JoinAndDaub(c.complete, std::string("round-") + c.name);
        Fail(c.error);

        service->CallBingo(0, false);

        EXPECT_EQ(Card(0).CardState(), c.state) << c.name;
        EXPECT_EQ(genericPopUps->shown, c.popUps) << c.name;
    }
}

TEST_F(BingoServiceBingoCallsTest, TheRoundsWinnersSettleAClaimWhoseReplyIsLateOrLost) {
    struct Case {
        const char* name;
        // How card-a's claim is answered before the round's end.
        std::function<Net::ApiReply<Api::BingoCallResponse>()> answer;
        std::vector<int> playerPlaces;
        int place;
        std::vector<std::string> popUps;
    };
    const std::string roundOver = "Info: Sorry..., This round is finished, try it next one, ";
    Rx::Subject<Reply> late;
    // The answers are functions so that each is built inside the loop. The first one captures the
    // subject by reference and so picks up the fresh one of its own case.
    const Case cases[] = {
        {"unanswered", [&] { return Net::ApiReply<Api::BingoCallResponse>(late); }, {3}, 3, {}},
        {"round not active", [] { return Rx::Observable<>::Throw<Reply>(ServerError(3)); }, {3}, 3, {}},
        {"round not active, no place counted",
         [] { return Rx::Observable<>::Throw<Reply>(ServerError(3)); },
         {},
         0,
         {roundOver}},
    };
    for (const Case& c : cases) {
        // The subject was completed at the end of the previous case, and a completed one could not
        // keep the next claim open.
        late = Rx::Subject<Reply>();
        JoinAndDaub(true, std::string("round-") + c.name);
        api->bingoCallReply = c.answer();
        service->CallBingo(0, false);
        // Until the round ends, the player is told nothing and the card shows no place, even when
        // the server has already answered with code 3.
        EXPECT_THAT(genericPopUps->shown, IsEmpty()) << c.name;
        EXPECT_EQ(Card(0).CardPlace(), 0) << c.name;

        Api::RoundFinishedNotification finished;
        finished.set_round_id(std::string("round-") + c.name);
        *finished.mutable_next_round() = MakeRound(std::string("next-") + c.name);
        Api::RewardWinner& other = *finished.add_winners();
        other.set_player_id("player-9");
        other.set_place(1);
        // In the last case this adds no entry, which leaves player-9 as the only winner, and the
        // claim ends with place 0 and the notice.
        for (int place : c.playerPlaces) {
            Api::RewardWinner& own = *finished.add_winners();
            own.set_player_id("player-1");
            own.set_place(place);
        }
        // Finishing the round switches to the next one and its cards, so the settled card has to
        // be held from before.
        const std::shared_ptr<ICardViewModel> card = service->Cards()[0];
        api->FinishRound(finished);

        EXPECT_EQ(card->CardPlace(), c.place) << c.name;
        EXPECT_EQ(genericPopUps->shown, c.popUps) << c.name;
        EXPECT_THAT(Calls("BingoWon("), SizeIs(c.place > 0 ? 1 : 0)) << c.name;
        // A reply after the settlement changes nothing.
        Api::BingoCallResponse refused;
        refused.set_bingo(false);
        // Only the unanswered case has a subscriber on this subject; there the late refusal must
        // not undo the place 3 that the winners list gave.
        late.EmitAndComplete(std::make_shared<Api::BingoCallResponse>(refused));
        EXPECT_EQ(card->CardPlace(), c.place) << c.name;
        EXPECT_EQ(card->CardState(), Api::bingo) << c.name;
        EXPECT_EQ(genericPopUps->shown, c.popUps) << c.name;
        // Ends the round-finish routine; the next case joins a new round and must not find the old
        // one still finishing.
        service->MiniGameAnimationsFinished();
        ASSERT_FALSE(service->IsRoundFinishRoutineInProgress().Value()) << c.name;
    }
}

TEST_F(BingoServiceBingoCallsTest, SettledPlacesSkipThoseTheCardsShowAlready) {
    JoinAndDaub(true);
    for (int cell = 0; cell < 5; ++cell) {
        service->DaubCell(1, cell);
    }
    Api::BingoCallResponse reply;
    reply.set_bingo(true);
    reply.set_place(2);
    Answer(reply);
    service->CallBingo(0, false);
    // Never leaves the claim of card-b open, so the winners list has to settle it.
    api->bingoCallReply = Rx::Observable<>::Never<Reply>();
    service->CallBingo(1, false);
    const std::shared_ptr<ICardViewModel> second = service->Cards()[1];
    ASSERT_EQ(second->CardPlace(), 0);

    Api::RoundFinishedNotification finished;
    finished.set_round_id("round-1");
    *finished.mutable_next_round() = MakeRound("round-2");
    // The player has places 5 and 2, and card-a shows 2 already, which leaves 5 for card-b. Taking
    // the player's best place without that check would show 2 on both cards.
    for (int place : {5, 2}) {
        Api::RewardWinner& own = *finished.add_winners();
        own.set_player_id("player-1");
        own.set_place(place);
    }
    api->FinishRound(finished);

    EXPECT_EQ(second->CardPlace(), 5);
    EXPECT_THAT(Logged("INFO", "settled by the round's winners: place 5"), SizeIs(1));
}

TEST_F(BingoServiceBingoCallsTest, ThePatternCheckLightsTheButtonAndMarksTheLastMissingCell) {
    JoinAndDaub(false);
    std::vector<int> updated;
    auto connection = Card(0).CellUpdated().Connect([&](int cell) { updated.push_back(cell); });

    // Four of the five cells are daubed, so the check finds no match but marks cell 4 and raises
    // one update for it.
    service->MatchPatterns(0);
    EXPECT_FALSE(Card(0).HasMatchedPatterns());
    EXPECT_TRUE(Card(0).MissingDaubs()[4]);
    EXPECT_THAT(updated, ElementsAre(4));

    service->DaubCell(0, 4);
    // Drops what the daub itself raised, so that the list shows only the second check, which has
    // no new cell to mark.
    updated.clear();
    service->MatchPatterns(0);
    EXPECT_TRUE(Card(0).HasMatchedPatterns());
    EXPECT_TRUE(Card(0).MissingDaubs()[4]);  // a mark stays
    EXPECT_THAT(updated, IsEmpty());
    // Two checks ran, but only the one that found the match is reported.
    EXPECT_THAT(Calls("CardHasMatchedPatterns"), ElementsAre("CardHasMatchedPatterns(0)"));
}

TEST_F(BingoServiceBingoCallsTest, TheGrandSlamFiresWhenEveryCardOfTheLargestPackageIsPlaced) {
    Api::Round round = MakeRound("round-1");
    // The packages hold one and two cards. The larger one sets the goal, so both cards need a
    // place.
    round.mutable_round_rules()->add_card_packages()->set_cards_count(1);
    round.mutable_round_rules()->add_card_packages()->set_cards_count(2);
    Api::RoundState state = State(round, -10);
    *state.add_cards() = MakeCard("card-a", "round-1", 0);
    *state.add_cards() = MakeCard("card-b", "round-1", 1);
    for (int ball = 1; ball <= 5; ++ball) {
        state.add_ball_calls(ball);
    }
    Join(state);
    for (int card = 0; card < 2; ++card) {
        for (int cell = 0; cell < 5; ++cell) {
            service->DaubCell(card, cell);
        }
    }
    calls->clear();
    Api::BingoCallResponse reply;
    reply.set_bingo(true);
    reply.set_place(1);
    Answer(reply);

    // Both claims get the same reply with place 1. The first leaves card-b without a place and
    // brings no big win; the second completes the set and fires it once.
    service->CallBingo(0, false);
    EXPECT_THAT(Calls("InvokeBigWin"), IsEmpty());
    service->CallBingo(1, false);
    EXPECT_THAT(Calls("InvokeBigWin"), SizeIs(1));
    EXPECT_THAT(Calls("TrackPlayerEvent"),
                ElementsAre("TrackPlayerEvent(1)", "TrackPlayerEvent(1)", "TrackPlayerEvent(5)"));
}

}  // namespace
}  // namespace Tovak::BingoClient
