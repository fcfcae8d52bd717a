#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace Tovak::Api {

class BallCallNotification;
class RoundFinishedNotification;
enum LiveShowStatus : int;

// Rules for the pushes that drive a bingo round.
class RoundPushExtensions {
public:
    // Whether a push names the current round: its round id is empty or the current one.
    static bool IsForRound(std::string_view pushRoundId, std::string_view currentRoundId);
    // Whether a round end names a round to go on with: `next_round` present with a round id.
    static bool HasNextRound(const RoundFinishedNotification& notification);
    // Whether the show is on air after the status: started and host_changed are, no_live_show and
    // finished are not; none for a number that the schema does not name, which changes nothing.
    static std::optional<bool> IsShowOnAir(LiveShowStatus status);

    // Applies a ball push to the called balls, held most recent first: the balls that
    // `last_5_balls` lists before the newest held ball were missed and are filled in, in their
    // order, then the pushed ball goes first. A client that holds no balls fills in nothing. No ball
    // is ever held twice: a listed ball that is held already is skipped, and a push whose ball is
    // held changes nothing at all, so a push that arrives twice adds nothing. Gives the balls added,
    // in the order added (the pushed ball last).
    static std::vector<int> FillInMissedBalls(std::vector<int>& calledBalls,
                                              const BallCallNotification& push);
};

}  // namespace Tovak::Api
