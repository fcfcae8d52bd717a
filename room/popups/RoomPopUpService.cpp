/*
 * Builds the data for each room pop-up, then hands Show an address and a callback that fills the
 * view. The callbacks capture their data by value, so they do not depend on the caller's arguments
 * still existing when a view is filled. Both mute pop-ups share one view type and one description,
 * and the reward pop-up also asks the player model what the league unlocks. Each method returns
 * the stream that Show gives it.
 */
#include "room/popups/RoomPopUpService.h"

#include <optional>
#include <utility>
#include <vector>

#include "app/contracts/IPlayerViewModel.h"
#include "framework/popups/PopUpFilling.h"
#include "platform/engine/ui/RichText.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/ChatMessage.pb.h"
#include "protocol/common/Leaderboard.pb.h"
#include "protocol/common/UnlockableContentItem.pb.h"
#include "room/contracts/popups/RoomPopUpAddresses.h"
#include "room/contracts/popups/RoomPopUpViews.h"

namespace Tovak::Application {
namespace {

namespace Addresses = RoomPopUpAddresses;
using Payout = std::vector<Api::RewardItem>;
using Framework::PopUpFilling::PayoutOf;

}  // namespace

RoomPopUpService::RoomPopUpService(std::shared_ptr<Framework::IOverlayPopUpViewModel> gatekeeper,
                                   std::shared_ptr<IPlayerViewModel> playerViewModel)
    : APopUpOpener(std::move(gatekeeper)), playerViewModel_(std::move(playerViewModel)) {}

std::string RoomPopUpService::MuteDescription(const std::string& playerName) {
    // Only the name is escaped: the bold tags around it must work as markup, while tag characters
    // typed into a name must appear as plain text.
    return "You are about to mute player <b>" + Engine::RichText::Escape(playerName) + "</b>. Are you sure?";
}

Rx::Observable<Rx::Unit> RoomPopUpService::ShowLeaderboardsPopup(const Api::Leaderboard& leaderboard) {
    return Show<LeaderboardPopUpView>(Addresses::LeaderboardPopUp, [leaderboard](auto& view) {
        view.SetData(leaderboard, true, false);
        // The handlers are given to the very view they act on, so they take a plain pointer that
        // owns nothing and holds only while the view lives.
        LeaderboardPopUpView* popUp = &view;
        view.SetDoOnClose([popUp] { popUp->ClearCache(); });
        view.SetDoOnConfirm([popUp] { popUp->ClearCache(); });
    });
}

Rx::Observable<Rx::Unit> RoomPopUpService::ShowLeaderboardRewardPopUp(const Api::BonusReward& bonusReward,
                                                                      CollectAction doOnCollect) {
    const Payout payout = PayoutOf(bonusReward);
    // Stays empty unless the reward carries leaderboard data, since the league to ask about comes
    // from there.
    std::vector<Api::UnlockableContentItem> unlocked;
    if (bonusReward.has_leaderboard_reward_data()) {
        unlocked = playerViewModel_->GetItemsUnlockedByLeague(bonusReward.leaderboard_reward_data().league());
    }
    return Show<LeaderboardRewardPopUpView>(
        Addresses::LeaderboardRewardPopUp,
        Framework::PopUpFilling::Collecting<LeaderboardRewardPopUpView>(
            std::move(doOnCollect), [bonusReward, payout, unlocked](auto& view) {
                // A reward without leaderboard data still opens the pop-up, filled with its payout
                // alone.
                if (bonusReward.has_leaderboard_reward_data()) {
                    view.SetData(bonusReward.leaderboard_reward_data(), bonusReward.type(), payout, unlocked);
                }
                view.SetPayout(payout);
            }));
}

Rx::Observable<Rx::Unit> RoomPopUpService::ShowMutePopup(const Api::ChatMessage& message, Action doOnConfirm,
                                                         Action silentMute) {
    const std::string description = MuteDescription(message.name());
    return Show<ChatMutePopupView>(Addresses::ZuvChatMutePopUp,
                                   [description, doOnConfirm, silentMute](auto& view) {
                                       Framework::PopUpFilling::SetTexts(view, std::nullopt, description);
                                       view.SetDoOnConfirm(doOnConfirm);
                                       // The silent choice goes in through SetData;
                                       // ShowPersonalMutePopup, on the same view type, leaves this
                                       // call out.
                                       view.SetData(silentMute);
                                   });
}

Rx::Observable<Rx::Unit> RoomPopUpService::ShowPersonalMutePopup(const Api::ChatMessage& message,
                                                                 Action doOnConfirm) {
    const std::string description = MuteDescription(message.name());
    return Show<ChatMutePopupView>(Addresses::PersonalChatMutePopUp, [description, doOnConfirm](auto& view) {
        Framework::PopUpFilling::SetTexts(view, std::nullopt, description);
        view.SetDoOnConfirm(doOnConfirm);
    });
}

}  // namespace Tovak::Application
