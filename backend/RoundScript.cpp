/*
 * Adapts the room's area to the interface a round driver calls, mostly by forwarding. Ending a
 * round does more: the area's bingos are first turned into paid winners.
 */
#include "backend/RoundScript.h"

#include <algorithm>

#include "backend/areas/RoomArea.h"

namespace Tovak::Backend {

std::string RoomRoundScript::RoundStartIso() const {
    return room_.RoundStartIso();
}

bool RoomRoundScript::HasBalls() const {
    return !room_.BallsCalled().empty();
}

int RoomRoundScript::BingosLeft() const {
    return room_.BingosLeft();
}

void RoomRoundScript::ScheduleRound(const std::string& startIso) {
    room_.ScheduleRound(startIso);
}

void RoomRoundScript::CallBall(int number) {
    room_.CallBall(number);
}

void RoomRoundScript::CallOthersBingo(const std::string& displayName, int level) {
    room_.CallOthersBingo(displayName, level);
}

void RoomRoundScript::FinishRound(const std::vector<int>& prizes, const std::string& nextRoundStartIso) {
    room_.FinishRound(WinnersByPlace(room_.RoundBingos(), prizes), nextRoundStartIso);
}

std::vector<ScriptedWinner> WinnersByPlace(const std::vector<RoundBingo>& bingos,
                                           const std::vector<int>& prizes) {
    std::vector<ScriptedWinner> winners;
    for (const RoundBingo& bingo : bingos) {
        // Place 1 takes index 0; with four prizes, place 6 gives min(5, 3) = 3, the last one. The
        // inner max keeps a place below 1 from wrapping to a huge unsigned index. Without prizes
        // the index is unused and the winner gets 0.
        const std::size_t prize = std::min(static_cast<std::size_t>(std::max(bingo.place - 1, 0)),
                                           prizes.empty() ? 0 : prizes.size() - 1);
        winners.push_back({bingo.displayName, bingo.place, prizes.empty() ? 0 : prizes[prize], bingo.level});
    }
    return winners;
}

}  // namespace Tovak::Backend
