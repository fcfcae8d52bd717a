#include "net/BaseClientConfig.h"

#include "protocol/common/enums.pb.h"

namespace Tovak::Net {

namespace {

constexpr std::string_view ShareHeadline = "I play bingo with real live hosts at Corvel Bingo";

}  // namespace

BaseClientConfig BaseClientConfig::Fixed(std::string_view inviteLink) {
    BaseClientConfig config;
    config.BadBingoPreventionAttempts = 1;
    config.InventoryNotEnoughBoosters = 7;
    config.NotificationsOptInLevel = 1;
    config.ChatUnlockLevel = 1;
    config.NotificationsOptInRounds = 1;
    config.RegisterNotificationsAtStart = false;
    config.IsMiniGameEnabled = true;
    config.IsFreeCreditsBannerEnabled = true;
    for (Api::ItemId item : {Api::AutoDaubBooster, Api::CoinBooster, Api::DoubleDaubBooster,
                             Api::InstantWinBooster, Api::SingleDaubBooster, Api::TripleDaubBooster}) {
        config.FriendInviteReward.push_back(Framework::InventoryItem{item, 1});
    }
    config.NativeShareConfig.Text = std::string(ShareHeadline) +
                                    ". Come join! Use my code {0} to receive a bonus! " +
                                    std::string(inviteLink);
    config.NativeShareConfig.Title = std::string(ShareHeadline);
    config.NativeShareConfig.Subject = std::string(ShareHeadline);
    config.NativeShareConfig.SendIcon = false;
    return config;
}

}  // namespace Tovak::Net
