/*
 * Builds the protocol messages that round tests feed to the services, with the fields those tests
 * depend on filled in and the rest left at the protocol's defaults.
 */
#include "bingo/testing/RoundBuilders.h"

#include "bingo/testing/CardBuilders.h"

namespace Tovak::BingoClient::Testing {

Api::Round MakeRound(std::string roundId) {
    Api::Round round;
    round.set_round_id(std::move(roundId));
    // Set explicitly, since a bare message would leave the threshold at the protocol's default.
    round.mutable_round_rules()->set_join_active_round_threshold(50);
    return round;
}

Api::Card MakeCard(std::string cardId, std::string roundId, int index) {
    Api::Card card = LargeCard(std::move(cardId));
    card.set_round_id(std::move(roundId));
    card.set_index(index);
    return card;
}

Api::BallCallNotification MakeBall(int ball, std::initializer_list<int> last5, int bingoLeft,
                                   std::string roundId) {
    Api::BallCallNotification push;
    push.set_ball_call(ball);
    // Keeps the given order and does not add `ball` itself; a test that wants it among the last
    // five must list it.
    for (int previous : last5) {
        push.add_last_5_balls(previous);
    }
    push.set_bingo_left(bingoLeft);
    push.set_round_id(std::move(roundId));
    return push;
}

Api::BingoCallNotification MakeBingoCalls(std::initializer_list<const char*> playerIds, int bingoLeft,
                                          std::string roundId) {
    Api::BingoCallNotification push;
    for (const char* playerId : playerIds) {
        Api::BingoCall& call = *push.add_bingo_calls();
        // The name is derived from the id, so calls can be told apart: "player-7" becomes "Player
        // player-7".
        call.set_player_id(playerId);
        call.set_display_name(std::string("Player ") + playerId);
    }
    push.set_bingo_left(bingoLeft);
    push.set_round_id(std::move(roundId));
    return push;
}

}  // namespace Tovak::BingoClient::Testing
