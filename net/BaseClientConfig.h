#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/contracts/InventoryItem.h"

namespace Tovak::Net {

// The texts of the native share sheet. Text, Title and Subject are format texts: the referral-code share
// puts the code in place of "{0}" and skips an empty one; SendIcon attaches the app icon as a PNG.
struct NativeShareConfig {
    std::string Text;
    std::string Title;
    std::string Subject;
    bool SendIcon = false;

    friend bool operator==(const NativeShareConfig&, const NativeShareConfig&) = default;
};

// Client settings several features read: thresholds of the bad-bingo prevention, the inventory, the
// notifications prompt and the chat, two feature switches, the friend-invite reward and the share texts.
// The session makes it anew with the fixed values at the end of every log-in.
struct BaseClientConfig {
    std::int32_t BadBingoPreventionAttempts = 0;
    std::int32_t InventoryNotEnoughBoosters = 0;
    std::int32_t NotificationsOptInLevel = 0;
    std::int32_t ChatUnlockLevel = 0;
    std::int32_t NotificationsOptInRounds = 0;
    bool RegisterNotificationsAtStart = false;
    bool IsMiniGameEnabled = false;
    bool IsFreeCreditsBannerEnabled = false;
    std::vector<Framework::InventoryItem> FriendInviteReward;
    Net::NativeShareConfig NativeShareConfig;

    // The values every log-in sets; the invite link ends the share text.
    static BaseClientConfig Fixed(std::string_view inviteLink);

    friend bool operator==(const BaseClientConfig&, const BaseClientConfig&) = default;
};

}  // namespace Tovak::Net
