/*
 * Answers yes-or-no questions about prompts and onboarding from the rounds played and the server's
 * flags, and builds the label of a locked item. The functions keep no state; the one thing changed
 * is the flag passed to ShouldOfferFriendInvite. A null server state is read as 0 rounds through
 * ServerRoundsPlayed.
 */
#include "app/player/PlayerRules.h"

#include <algorithm>

#include "framework/Config.h"
#include "framework/logging/Log.h"
#include "platform/core/CompositeFormat.h"
#include "protocol/ItemIdExtensions.h"
#include "protocol/common/FTUE.pb.h"
#include "protocol/common/PlayerState.pb.h"
#include "protocol/common/UnlockableContentItem.pb.h"

namespace Tovak::Application {

namespace {

int ServerRoundsPlayed(const Api::PlayerState* state) {
    return state ? state->round_played() : 0;
}

}  // namespace

bool PlayerRules::IsReturningPlayer(int localRoundsPlayed, const Api::PlayerState* state) {
    return localRoundsPlayed != 0 || ServerRoundsPlayed(state) != 0;
}

bool PlayerRules::ShouldOfferFriendInvite(const Api::PlayerState* state, bool& alreadyOffered) {
    // The old flag has to be read before it is set. It is set even when the answer is no: a player
    // with 5 rounds gets false and counts as offered from then on.
    const bool offer = ServerRoundsPlayed(state) == 0 && !alreadyOffered;
    alreadyOffered = true;
    return offer;
}

bool PlayerRules::ShouldSetUpGuidedHands(const Api::PlayerState* state, const Api::FTUE& tutorial) {
    return ServerRoundsPlayed(state) <= tutorial.highlight_continue_for_rounds();
}

bool PlayerRules::ShouldOfferEmailShare(int localRoundsPlayed, const Api::PlayerState* state) {
    // Counts of 4 and 11 give 11, so no offer; 4 and 10 still give one.
    return std::max(localRoundsPlayed, ServerRoundsPlayed(state)) <= 10;
}

bool PlayerRules::ShouldSendInitialBalanceAnalytics(int localRoundsPlayed, const Api::PlayerState* state) {
    return localRoundsPlayed == 0 && ServerRoundsPlayed(state) == 0;
}

bool PlayerRules::IsChangeNameFlowPending(std::optional<Net::LogInMethod> method,
                                          const Api::PlayerState* state) {
    // An empty method also differs from Device, so it ends here.
    if (method != Net::LogInMethod::Device) {
        return false;
    }
    return !state || (!state->player_name_already_changed() && !state->waiting_flow_player_name_changed());
}

std::optional<std::string> PlayerRules::LockLabel(const Api::UnlockableContentItem& item) {
    if (!item.is_locked()) {
        return std::nullopt;
    }
    // Level wins over league when an item has both.
    if (item.level() > 0) {
        return Core::Format("LVL {0}", item.level());
    }
    if (item.league() != Api::league_none) {
        // The title is looked up one enum value above the item's league: value 2 shows the title
        // of 3. If there is no such title, the item falls through to the warning.
        if (const auto title = Framework::Config::GetLeagueTitleByType(
                static_cast<Api::LeaderboardLeagueType>(item.league() + 1))) {
            return std::string(*title);
        }
    }
    Framework::Log::Warn(Core::Format("UnlockableItem {0} is locked, but conditions are wrong or empty.",
                                      Api::ItemIdExtensions::ToText(item.item())));
    return std::nullopt;
}

}  // namespace Tovak::Application
