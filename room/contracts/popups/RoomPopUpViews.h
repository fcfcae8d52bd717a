#pragma once

#include <functional>
#include <vector>

#include "economy/contracts/popups/BonusRewardPopUpView.h"
#include "framework/popups/GenericPopUpView.h"

namespace Tovak::Api {
class Leaderboard;
class LeaderboardRewardData;
class RewardItem;
class UnlockableContentItem;
enum BonusRewardType : int;
}  // namespace Tovak::Api

namespace Tovak::Application {

// The live room's pop-ups that the overlay pop-ups fill before they open; the views land with the room.

// Asks whether to mute a chat player; its silent-mute button (when it has one) runs the action and closes.
class ChatMutePopupView : public Framework::GenericPopUpView {
public:
    ChatMutePopupView() = default;
    ChatMutePopupView(const ChatMutePopupView& other) = default;
    // Takes the parts of a generic pop-up built by a layout.
    explicit ChatMutePopupView(const Framework::GenericPopUpView& layout) : GenericPopUpView(layout) {}
    using Level = Di::Level<ChatMutePopupView, Framework::GenericPopUpView>;
    virtual void SetData(std::function<void()> silentMute) = 0;
};

class LeaderboardPopUpView : public Framework::APopUpView {
public:
    using Level = Di::Level<LeaderboardPopUpView, Framework::APopUpView>;
    virtual void SetData(const Api::Leaderboard& leaderboard, bool isOpen, bool isFromScroll) = 0;
    // Empties the cached leaderboards and marks the view not initialised.
    virtual void ClearCache() = 0;
};

// A bonus-reward pop-up of the week's league rewards; its payout shows in the base's reward view.
class LeaderboardRewardPopUpView : public BonusRewardPopUpView {
public:
    using Level = Di::Level<LeaderboardRewardPopUpView, BonusRewardPopUpView>;
    virtual void SetData(const Api::LeaderboardRewardData& data, Api::BonusRewardType type,
                         const std::vector<Api::RewardItem>& payout,
                         const std::vector<Api::UnlockableContentItem>& unlockedItems) = 0;
};

}  // namespace Tovak::Application
