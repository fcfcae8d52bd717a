/*
 * Keeps the invited ids in the order they were added and without duplicates, by a linear search
 * before each addition.
 */
#include "social/friends/FriendSystemSaveData.h"

#include <algorithm>

namespace Tovak::Application {

bool FriendSystemSaveData::AddInvite(const std::string& playerId) {
    if (IsInvited(playerId)) {
        return false;
    }
    // With 51 ids held, one is erased and the new id brings the list back to 51; the loop also
    // cuts down a longer loaded list.
    while (InvitedPlayers.size() > static_cast<std::size_t>(MaxCapacity)) {
        InvitedPlayers.erase(InvitedPlayers.begin());
    }
    InvitedPlayers.push_back(playerId);
    return true;
}

bool FriendSystemSaveData::IsInvited(const std::string& playerId) const {
    return std::find(InvitedPlayers.begin(), InvitedPlayers.end(), playerId) != InvitedPlayers.end();
}

}  // namespace Tovak::Application
