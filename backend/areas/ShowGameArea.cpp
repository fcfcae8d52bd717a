/*
 * Plays the live show's trivia and prize wheel by pushing frames to the room and taking the
 * player's answer over one route. A trivia runs in order: SendTrivia stores the question, its
 * deadline and whether the player may answer, the route records at most one answer, and the result
 * and winners frames are then built from that stored state. A wheel runs likewise: SendWheel draws
 * and keeps the winning wedge, and SendWheelWinners pays and announces it. Each new question or
 * wheel replaces the one before, so its result and winners must be sent first.
 */
#include "backend/areas/ShowGameArea.h"

#include <chrono>
#include <cmath>
#include <mutex>
#include <random>

#include "backend/BackendReplies.h"
#include "backend/BackendRoutes.h"
#include "backend/BackendState.h"
#include "backend/areas/RewardArea.h"
#include "backend/areas/RoomArea.h"
#include "platform/core/DateTime.h"
#include "protocol/api/LiveShowGameAnswerRequest.pb.h"
#include "protocol/api/LiveShowGameAnswerResponse.pb.h"
#include "protocol/api/LiveShowGameNotification.pb.h"
#include "protocol/api/LiveShowGameResultNotification.pb.h"
#include "protocol/api/LiveShowGameWinnersNotification.pb.h"
#include "protocol/common/Card.pb.h"
#include "protocol/common/RewardWinner.pb.h"

namespace Tovak::Backend {
namespace {

// The server's error codes of a refused answer.
constexpr int RepeatedRequest = 13;
constexpr int PermissionsError = 28;
constexpr int GameNotActive = 31;
// The coins of the rewards wheel's wedges, in wheel order; the last two are a big win and the jackpot.
constexpr int WedgeCoins[ShowGameArea::WheelWedges] = {250, 500, 1000, 250, 750, 500, 2000, 250, 1000, 500, 5000, 10000};
// These two are indexes into WedgeCoins, so reordering the coins means moving them too: wedge 10
// holds 5000 and wedge 11 holds 10000.
constexpr int BigWinWedge = 10;
constexpr int JackpotWedge = 11;
// The first name also stands in as the wheel's winner when the wheel is not the player's.
constexpr const char* CannedWinners[] = {"Rosie", "Big Al", "Maggie", "Ted", "Luna"};

}  // namespace

ShowGameArea::ShowGameArea(BackendState& state, RoomArea& room, RewardArea& rewards)
    : state_(state), room_(room), rewards_(rewards) {}

// The checks run from the question to the player: ids, deadline, repetition, then the right to
// answer. A refused request returns before anything is stored, so it does not use up the player's
// one answer.
void ShowGameArea::Install(BackendRoutes& routes) {
    routes.Answer("/live-show-game/{}/{}", [this](const BackendRequest& request) {
        if (request.segments.at(0) != trivia_.gameId || request.segments.at(1) != trivia_.roundId) {
            return Error(404, GameNotActive, "no such game");
        }
        // The finish itself still counts as in time, as only a later clock is refused. Before the
        // first question the deadline is 0, so a request naming the default ids is refused here as
        // well.
        if (NowMilliseconds() > finishMilliseconds_) {
            return Error(400, GameNotActive, "the answers are closed");
        }
        // SendTrivia empties the list, which is what opens the next question for an answer.
        if (!answers_.empty()) {
            return Error(400, RepeatedRequest, "one answer a question");
        }
        if (!participant_) {
            return Error(403, PermissionsError, "not a player of the round");
        }
        Api::LiveShowGameAnswerRequest answer;
        request.recorded.ParseBody(answer);
        // Kept as sent, counted from 1; the readers subtract 1 before comparing it with the
        // answers' indexes.
        answers_.push_back(answer.answer_index());
        return Reply(Api::LiveShowGameAnswerResponse());
    });
}

void ShowGameArea::SetClock(std::function<std::int64_t()> nowUnixMilliseconds) {
    const std::lock_guard lock(state_.mutex);
    now_ = std::move(nowUnixMilliseconds);
}

// An empty clock function falls back to the system clock, so SetClock with an empty function
// undoes a test's clock.
std::int64_t ShowGameArea::NowMilliseconds() const {
    if (now_) {
        return now_();
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Turns an offset in seconds from now into a time string, rounded to the millisecond: 1.5 becomes
// 1500 ms after the clock's reading. The clock is read anew on each call, so two times in one
// frame may differ slightly from their nominal distance while a real clock runs.
std::string ShowGameArea::At(double seconds) const {
    const auto offset = static_cast<std::int64_t>(std::llround(seconds * 1000));
    return Core::DateTime::FromUnixTimeMilliseconds(NowMilliseconds() + offset).ToIsoString();
}

void ShowGameArea::SendTrivia(const Trivia& trivia) {
    // The room's records take the lock themselves: read before it is held here.
    const std::string round = room_.RoundId();
    // One card of the current round is enough to count as having bought in; cards of other rounds
    // do not count.
    bool bought = false;
    for (const Api::Card& card : room_.Cards()) {
        bought = bought || card.round_id() == round;
    }
    const std::lock_guard lock(state_.mutex);
    bool won = false;
    for (const RoundWin& win : state_.roundWins) {
        won = won || win.roundId == round;
    }
    trivia_ = trivia;
    answers_.clear();
    // Participants need a card of the round and bingo winners need a win in it; under any other
    // rule everyone may answer. This is settled once, when the question goes out, so a card bought
    // or a bingo won later does not change it.
    participant_ = trivia.rule == Api::round_participants ? bought : trivia.rule == Api::bingo_winners ? won : true;
    // The deadline the route checks is kept as a number, computed with the same rounding as the
    // finish time sent to the client.
    finishMilliseconds_ = NowMilliseconds() + static_cast<std::int64_t>(std::llround(trivia.finish * 1000));
    Api::LiveShowGameNotification game;
    game.set_id(Api::trivia);
    game.set_live_show_game_id(trivia.gameId);
    game.set_live_show_game_round_id(trivia.roundId);
    game.set_server_time(At(0));
    game.set_start_time(At(trivia.start));
    game.set_start_answer_time(At(trivia.startAnswer));
    game.set_finish_time(At(trivia.finish));
    Api::TriviaGameData& data = *game.mutable_trivia_game_data();
    data.set_question(trivia.question);
    for (const std::string& answer : trivia.answers) {
        data.add_answers(answer);
    }
    data.set_round_id(round);
    data.set_winner_rule(trivia.rule);
    state_.SendToRoom("live_show_game_notification", game);
}

// Counts the votes first and turns them into percents in a second pass, because each share needs
// the total. With the default four answers and no answer from the player the total is 70, and the
// shares are 49, 30, 13 and 9.
void ShowGameArea::SendTriviaResult(double resultTime) {
    const std::lock_guard lock(state_.mutex);
    Api::LiveShowGameResultNotification result;
    result.set_id(Api::trivia);
    result.set_server_time(At(0));
    result.set_result_time(At(resultTime));
    Api::TriviaGameData& data = *result.mutable_trivia_game_data();
    data.set_question(trivia_.question);
    data.set_correct_answer(trivia_.correct);
    std::vector<int> votes;
    int total = 0;
    for (std::size_t i = 0; i < trivia_.answers.size(); ++i) {
        data.add_answers(trivia_.answers[i]);
        // A question with more answers than canned votes gives the extra ones 0, so only the
        // player can add to them.
        int count = i < std::size(CannedVotes) ? CannedVotes[i] : 0;
        for (const int taken : answers_) {
            // An answer of 1 adds to index 0. One outside the list matches no index and leaves the
            // total unchanged.
            count += taken - 1 == static_cast<int>(i) ? 1 : 0;
        }
        votes.push_back(count);
        total += count;
    }
    for (const int count : votes) {
        // Each share is rounded on its own, so the sum can miss 100: the four shares above add up
        // to 101. Without votes every share is 0, which avoids a division by zero.
        data.add_percents(total > 0 ? static_cast<int>(std::lround(100.0 * count / total)) : 0);
    }
    state_.SendToRoom("live_show_game_result_notification", result);
}

// Fills in the identity only; place and prize are left to the caller.
void ShowGameArea::AsThePlayer(Api::RewardWinner& winner) const {
    winner.set_player_id(state_.player.id);
    winner.set_display_name(state_.player.name);
    winner.set_player_level(state_.player.Level());
    // The profile others see, as on the player's chat lines.
    winner.set_profile_picture(state_.player.profileImage);
    winner.set_frame(state_.player.frame);
    winner.set_unlockable_frame(state_.player.unlockableFrame);
}

// Lists the player first when they won, then the canned winners, with places running on without a
// gap. All of them get the same prize text.
void ShowGameArea::SendWinners(int id, double start, double finish, bool playerWon, const std::string& prize,
                               bool bigWin) {
    Api::LiveShowGameWinnersNotification winners;
    winners.set_id(static_cast<Api::ShowGameId>(id));
    winners.set_server_time(At(0));
    winners.set_start_time(At(start));
    winners.set_finish_time(At(finish));
    winners.set_big_win(bigWin);
    int place = 1;
    if (playerWon) {
        Api::RewardWinner& player = *winners.add_winners();
        AsThePlayer(player);
        player.set_place(place++);
        player.set_reward(prize);
    }
    for (const char* name : CannedWinners) {
        Api::RewardWinner& winner = *winners.add_winners();
        // The id and level use the place before it moves on. When the player won, the first canned
        // winner is "bot-2" at level 11; otherwise it is "bot-1" at level 8.
        winner.set_player_id("bot-" + std::to_string(place));
        winner.set_display_name(name);
        winner.set_player_level(5 + 3 * place);
        winner.set_place(place++);
        winner.set_reward(prize);
    }
    state_.SendToRoom("live_show_game_winners_notification", winners);
}

void ShowGameArea::SendTriviaWinners(double start, double finish) {
    const std::lock_guard lock(state_.mutex);
    // The first answer is enough, as the route takes no second one. With the right answer at index
    // 0, a sent 1 wins; no answer at all does not.
    const bool right = !answers_.empty() && answers_.front() - 1 == trivia_.correct;
    SendWinners(Api::trivia, start, finish, right, "", false);
}

int ShowGameArea::SendWheel(const Wheel& wheel) {
    const std::lock_guard lock(state_.mutex);
    wheel_ = wheel;
    // Both bounds are included, so the draw gives 0 to 11. It advances the state's shared
    // generator, so an added or dropped wheel shifts the later draws made from it.
    winningIndex_ = std::uniform_int_distribution<int>(0, WheelWedges - 1)(state_.random);
    Api::LiveShowGameNotification game;
    game.set_id(Api::show_game_wheel);
    game.set_live_show_game_id(wheel.gameId);
    game.set_live_show_game_round_id(wheel.roundId);
    game.set_server_time(At(0));
    game.set_start_time(At(wheel.start));
    game.set_start_answer_time(At(wheel.start));
    game.set_finish_time(At(wheel.finish));
    Api::WheelGameData& data = *game.mutable_wheel_game_data();
    data.set_wheel_type(Api::wheel_type_rewards);
    data.set_winning_index(winningIndex_);
    for (int i = 0; i < WheelWedges; ++i) {
        Api::WheelRewardItem& item = *data.mutable_rewards_wheel()->add_wheel_items();
        item.set_index(i);
        item.set_reward(Api::Coins);
        item.set_amount(WedgeCoins[i]);
        item.set_big_win(i == BigWinWedge);
        item.set_jackpot(i == JackpotWedge);
    }
    state_.SendToRoom("live_show_game_notification", game);
    return winningIndex_;
}

// Uses the wedge that the last SendWheel drew, so that call must come first. Each call with a
// winning player adds another reward, so it belongs once to a spin. The lock is taken in three
// short stretches, leaving it free while the reward area is called.
void ShowGameArea::SendWheelWinners(double start, double finish) {
    const int coins = WedgeCoins[winningIndex_];
    const bool playerWins = [this] {
        const std::lock_guard lock(state_.mutex);
        return wheel_.playerWins;
    }();
    // The reward area takes the lock itself.
    if (playerWins) {
        const std::string id = rewards_.AddWheelGameReward({{Api::Coins, coins}});
        const std::lock_guard lock(state_.mutex);
        wheelRewards_.push_back(id);
    }
    const std::lock_guard lock(state_.mutex);
    Api::LiveShowGameWinnersNotification winners;
    winners.set_id(Api::show_game_wheel);
    winners.set_server_time(At(0));
    winners.set_start_time(At(start));
    winners.set_finish_time(At(finish));
    winners.set_jackpot(winningIndex_ == JackpotWedge);
    winners.set_big_win(winningIndex_ == BigWinWedge);
    Api::RewardWinner& first = *winners.add_winners();
    if (playerWins) {
        AsThePlayer(first);
    } else {
        first.set_player_id("bot-1");
        first.set_display_name(CannedWinners[0]);
        first.set_player_level(12);
    }
    first.set_place(1);
    Api::RewardItem& prize = *first.add_rewards();
    prize.set_item_id(Api::Coins);
    prize.set_amount(coins);
    state_.SendToRoom("live_show_game_winners_notification", winners);
}

std::vector<int> ShowGameArea::Answers() const {
    const std::lock_guard lock(state_.mutex);
    return answers_;
}

std::vector<std::string> ShowGameArea::WheelRewards() const {
    const std::lock_guard lock(state_.mutex);
    return wheelRewards_;
}

}  // namespace Tovak::Backend
