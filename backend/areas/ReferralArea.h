#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/BackendArea.h"

namespace Tovak::Backend {

class BackendState;
class RewardArea;

// The referral programme and the friends system: "referral-code/player-referral-track" (goals at 1, 3, 5 and
// 10 qualified invites, the counter `AddQualifiedInvites` raises, each goal passed queuing its
// `referral_track_reward` in the reward area; two friend requests and three suggestions; the player's invite
// link, built with the code percent-encoded), "referral-code/update-friendship-status" ("admin" and ids it
// does not know refused with 400; a request accepted or denied once),
// "referral-code/check-friendship-status", "referral-code/get-friends-leaderboard" (the player and the
// friends held, 119 invented ones and each request accepted, ranked by level at each window, the player's row
// at the player's level and name as they are: a new player at 57; a window names the 0-based places from its
// start to its end, both included), "referral-code/inviter-info" (`SetInviter`), and
// "referral-code/add-referral-link" and "add-referral-link-inviter" (recorded; an inviter it does not know is
// refused, and nothing is granted on the client's word). The log-in reply carries the `referral_config` (off
// at start: `SetReferralEnabled`) and the player's `ref_code`.
class ReferralArea : public BackendArea {
public:
    static constexpr int GoalTargets[] = {1, 3, 5, 10};
    static constexpr int LeaderboardSize = 120;
    // A new player's place, at the level a new player starts at.
    static constexpr int PlayerPosition = 57;
    static constexpr int EligibilityRounds = 3;
    static constexpr const char* RefCode = "CORVEL7";
    static constexpr const char* InviteLinkBase = "https://corvel.example/invite/";

    ReferralArea(BackendState& state, RewardArea& rewards);
    ~ReferralArea() override;
    void Install(BackendRoutes& routes) override;

    // --- Script
    void SetReferralEnabled(bool enabled);
    // Invited friends who have played their rounds; a goal passed queues its reward once.
    void AddQualifiedInvites(int count);
    // The player who invited this one (the inviter-info reply); an empty name means none.
    void SetInviter(std::string playerId, std::string name, std::string profileImage);
    // The leaderboard's id of the friend at the 1-based place.
    static std::string FriendIdAt(int position);
    // The ids of the friend requests and suggestions at start.
    static std::vector<std::string> RequestIds();
    static std::vector<std::string> SuggestionIds();

    // --- Records
    // "link <link>", "inviter <id> unique <true|false>", "inviter <id> refused", "<operation> <id>" and
    // "<operation> <id> refused", in the order the requests came.
    std::vector<std::string> Records() const;
    int QualifiedInvites() const;
    int FriendsCount() const;

private:
    struct Held;

    BackendState& state_;
    RewardArea& rewards_;
    std::unique_ptr<Held> held_;
};

}  // namespace Tovak::Backend
