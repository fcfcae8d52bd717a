#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/BackendArea.h"

namespace Tovak::Backend {

class BackendState;
class RewardArea;

// The bingo-hall promotion, answered as a hall's server would, from the area's own seed. One hall is known
// (HallId); POST "bingo-halls/link" links the player to it and answers its configuration (name, logo and icon
// drawn at "/bingo-hall-art/logo.png" and "/bingo-hall-art/icon.png"), queueing the install milestone's
// `bingo_hall_unclaimed_reward` (38) in the reward area; an unknown id answers no configuration. The log-in's
// client configuration carries the hall's configuration (field 40) for a linked player. GET
// "bingo-halls/progress" answers the track: milestones at 0, 20, 40, 80, 120, 240 rounds, the rounds the
// player played in rounds the room area ended, each milestone reached queueing its reward; a reached
// milestone is `claimed`, a redeemed one `used` too. POST "bingo-halls/code" answers a six-digit code for a
// reached milestone, two minutes to run (the same code while it runs, a new one after), `is_validated` once
// validated. POST "bingo-halls/validate-code" validates an issued, unexpired code for an agent, which queues
// `bingo_hall_claimed_reward` (39) for its player; an unknown or expired code answers false. Error codes:
// 85 the hall is off, 86 the player is not linked, 87 not an agent, 88 a code already redeemed.
class BingoHallArea : public BackendArea {
public:
    static constexpr const char* HallId = "hall-riverside";
    static constexpr const char* HallName = "Riverside Community Bingo & Social Club";
    static constexpr const char* HallAddress =
        "Riverside Community Bingo & Social Club\n12 Mill Lane, Riverside";
    static constexpr std::int64_t CodeSeconds = 120;
    static constexpr int HallOff = 85;
    static constexpr int NotLinked = 86;
    static constexpr int NotAnAgent = 87;
    static constexpr int AlreadyRedeemed = 88;

    BingoHallArea(BackendState& state, RewardArea& rewards);
    ~BingoHallArea() override;
    void Install(BackendRoutes& routes) override;

    // The area's clock in Unix seconds (the system's unless a test sets one).
    void SetClock(std::function<std::int64_t()> nowUnixSeconds);
    // The rounds played toward the track, as if the room had ended them; milestones reached queue rewards.
    void SetRoundsPlayed(int rounds);
    // Validates the code as the hall's agent would, at the hall's own desk; false for an unknown, expired or
    // redeemed code.
    bool ValidateCode(const std::string& code);
    // The player becomes (or stops being) the hall's agent, from the next configuration on.
    void SetAgent(bool agent);
    // The hall switches the promotion off (85 on its paths) or on again.
    void SetHallEnabled(bool enabled);
    // The next requests to the path ("/bingo-halls/progress") answer the status with the error code, and do
    // nothing else; status 0 closes the connection without a reply.
    void FailNextRequests(const std::string& path, int count, int status, int code);

    bool Linked() const;
    int RoundsPlayed() const;
    // The code issued last; empty before any.
    std::string LastCode() const;
    // Codes validated, in order.
    std::vector<std::string> ValidatedCodes() const;

private:
    struct Held;

    BackendState& state_;
    RewardArea& rewards_;
    std::unique_ptr<Held> held_;
};

}  // namespace Tovak::Backend
