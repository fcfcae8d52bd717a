/*
 * Judges whether a push concerns the round at hand and merges pushed balls into the list a client
 * holds. The functions keep no state of their own: the caller passes in what it knows, and only
 * the ball merge writes to it, through its reference argument.
 */
#include "protocol/RoundPushExtensions.h"

#include <algorithm>
#include <cstddef>

#include "protocol/api.pb.h"

namespace Tovak::Api {
namespace {

bool Holds(const std::vector<int>& balls, int ball) {
    return std::find(balls.begin(), balls.end(), ball) != balls.end();
}

}  // namespace

bool RoundPushExtensions::IsForRound(std::string_view pushRoundId, std::string_view currentRoundId) {
    return pushRoundId.empty() || pushRoundId == currentRoundId;
}

bool RoundPushExtensions::HasNextRound(const RoundFinishedNotification& notification) {
    return notification.has_next_round() && !notification.next_round().round_id().empty();
}

std::optional<bool> RoundPushExtensions::IsShowOnAir(LiveShowStatus status) {
    // The switch runs on the plain number because the enumeration can carry values that have no
    // enumerator; those reach the default.
    switch (static_cast<int>(status)) {
        case started:
        case host_changed:
            return true;
        case no_live_show:
        case finished:
            return false;
        default:
            return std::nullopt;
    }
}

std::vector<int> RoundPushExtensions::FillInMissedBalls(std::vector<int>& calledBalls,
                                                        const BallCallNotification& push) {
    std::vector<int> added;
    if (Holds(calledBalls, push.ball_call())) {
        return added;
    }
    // With an empty list there is no newest ball to stop at, so only the pushed ball goes in.
    if (!calledBalls.empty()) {
        // The balls that the push lists before the newest held one were called after it.
        const int newest = calledBalls.front();
        std::size_t at = 0;
        // Held 7, 3 with push 9 listing 9, 8, 7, 3: 9 is skipped here, 8 goes in front of 7, and 7
        // ends the loop. The pushed ball then leads, giving 9, 8, 7, 3, and the result is 8, 9.
        for (int ball : push.last_5_balls()) {
            if (ball == newest) {
                break;
            }
            if (ball == push.ball_call() || Holds(calledBalls, ball)) {
                continue;
            }
            // The position moves on with each insertion; inserting at the front every time would
            // reverse the missed balls.
            calledBalls.insert(calledBalls.begin() + static_cast<std::ptrdiff_t>(at++), ball);
            added.push_back(ball);
        }
    }
    calledBalls.insert(calledBalls.begin(), push.ball_call());
    added.push_back(push.ball_call());
    return added;
}

}  // namespace Tovak::Api
