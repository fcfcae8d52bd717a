#pragma once

#include <optional>
#include <string>

#include "net/LogInMethod.h"

namespace Tovak::Api {
class FTUE;
class PlayerState;
class UnlockableContentItem;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The rules the lobby, the onboarding and the prompt flows read from the player's server state and local
// record. A missing server state counts as a player with nothing played and nothing changed.
struct PlayerRules {
    // The local count or the server's count of rounds played is not 0.
    static bool IsReturningPlayer(int localRoundsPlayed, const Api::PlayerState* state);
    // The friend-invite pop-up, offered once to a player who never played; the check marks it offered.
    static bool ShouldOfferFriendInvite(const Api::PlayerState* state, bool& alreadyOffered);
    // The guided first round's hands while the server's count is at most the tutorial's limit.
    static bool ShouldSetUpGuidedHands(const Api::PlayerState* state, const Api::FTUE& tutorial);
    // While the larger of the two counts is at most 10.
    static bool ShouldOfferEmailShare(int localRoundsPlayed, const Api::PlayerState* state);
    // Only when both counts are 0.
    static bool ShouldSendInitialBalanceAnalytics(int localRoundsPlayed, const Api::PlayerState* state);
    // A device guest's change-name flow stays pending while neither name change flag is set; a player with
    // an account, or with no stored log-in method, is done with it.
    static bool IsChangeNameFlowPending(std::optional<Net::LogInMethod> method,
                                        const Api::PlayerState* state);
    // The lock shown on a locked item: "LVL {0}" for an item unlocked by level, else the title of the league
    // above its league; none for an unlocked item, and none with a warning for a locked item with neither.
    static std::optional<std::string> LockLabel(const Api::UnlockableContentItem& item);
};

}  // namespace Tovak::Application
