#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "framework/storage/JsonConversion.h"

namespace Tovak::Application {

// The friends system's local record, kept as JSON under Key: the invite count the player last saw on the
// referral track, and the chat's bots the player asked to be friends (the device answers for them).
struct FriendSystemSaveData {
    static constexpr std::string_view Key = "FriendSystemSaveData";
    // The list holds at most one more than this: the oldest goes before an id is added to more than it.
    static constexpr int MaxCapacity = 50;

    int LastShownProgressInvites = 0;
    std::vector<std::string> InvitedPlayers;

    // Adds the id unless it is held; true when it was added.
    bool AddInvite(const std::string& playerId);
    bool IsInvited(const std::string& playerId) const;

    static constexpr auto JsonMembers() {
        return std::tuple{
            Framework::Member("LastShownProgressInvites", &FriendSystemSaveData::LastShownProgressInvites),
            Framework::Member("InvitedPlayers", &FriendSystemSaveData::InvitedPlayers)};
    }
};

}  // namespace Tovak::Application
