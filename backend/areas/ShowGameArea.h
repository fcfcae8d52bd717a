#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "backend/BackendArea.h"

namespace Tovak::Api {
class RewardWinner;
enum ItemId : int;
enum WinnerRule : int;
}  // namespace Tovak::Api

namespace Tovak::Backend {

class BackendState;
class RewardArea;
class RoomArea;

// The live show's games: the room frames of a trivia question (24), its result (26) and its winners (25),
// and of a prize wheel and its winners, each with times in the exact ISO form from the area's clock. The
// answer ("live-show-game/{game id}/{round id}") is refused after the question's finish (code 31), a second
// time (13) and from a player whom the question's rule leaves out (28, from the player's own cards and
// bingos of the round); a taken answer (counted from 1) goes into the result's shares beside canned ones, and
// a right one makes the player a winner, by id. The wheel's winning wedge is drawn from the seed; the
// player's prize is a pending `wheel_game` reward of the reward area, paid when collected.
class ShowGameArea : public BackendArea {
public:
    struct Trivia {
        std::string gameId = "trivia-1";
        std::string roundId = "question-1";
        std::string question = "Which ball number is called 'legs eleven'?";
        std::vector<std::string> answers{"Eleven", "Twenty-two", "Eighty-eight", "Seven"};
        // Counted from 0.
        int correct = 0;
        Api::WinnerRule rule{};
        // Seconds from now.
        double start = 0;
        double startAnswer = 0;
        double finish = 10;
    };
    struct Wheel {
        std::string gameId = "wheel-1";
        std::string roundId = "spin-1";
        double start = 0;
        double finish = 12;
        // The drawn wedge is the player's: its coins become their pending prize.
        bool playerWins = true;
    };
    // The canned votes of other players, per answer.
    static constexpr int CannedVotes[] = {34, 21, 9, 6};
    static constexpr int WheelWedges = 12;

    ShowGameArea(BackendState& state, RoomArea& room, RewardArea& rewards);
    void Install(BackendRoutes& routes) override;

    // The back end's clock in milliseconds since the Unix epoch (the system's unless a test sets one).
    void SetClock(std::function<std::int64_t()> nowUnixMilliseconds);

    // The question, for the room's current round.
    void SendTrivia(const Trivia& trivia);
    // The result: the shares of the canned votes and the answers taken; shown until `resultTime`.
    void SendTriviaResult(double resultTime);
    // The winners: canned players and, when the player answered right, the player.
    void SendTriviaWinners(double start, double finish);
    // A rewards wheel of 12 wedges, the winning one drawn from the seed; returns its index.
    int SendWheel(const Wheel& wheel);
    // The wheel's winners, the player first when the wheel was theirs, their prize then pending.
    void SendWheelWinners(double start, double finish);

    // The answers taken, as sent (counted from 1), and the wheel's prizes given (reward ids).
    std::vector<int> Answers() const;
    std::vector<std::string> WheelRewards() const;

private:
    std::string At(double seconds) const;
    std::int64_t NowMilliseconds() const;
    // Under the state's lock.
    void SendWinners(int id, double start, double finish, bool playerWon, const std::string& prize, bool bigWin);
    // Under the lock: the winner's entry is the player, with the profile it saved.
    void AsThePlayer(Api::RewardWinner& winner) const;

    BackendState& state_;
    RoomArea& room_;
    RewardArea& rewards_;
    // Under the state's lock.
    std::function<std::int64_t()> now_;
    Trivia trivia_;
    std::int64_t finishMilliseconds_ = 0;
    bool participant_ = true;
    std::vector<int> answers_;
    Wheel wheel_;
    int winningIndex_ = 0;
    std::vector<std::string> wheelRewards_;
};

}  // namespace Tovak::Backend
