/*
 * Opens the social pop-ups: each method pairs a view type with its address and gives the base
 * class's Show a function that fills the view. Those functions hold copies of the arguments, so
 * they do not depend on the caller's objects still being there when the view is set up. The
 * operators' and hosts' message pop-ups also place callbacks on the view, which report the message
 * as read through MarkRead. As a callback may run after this service has gone, it asks a liveness
 * token before using a member.
 */
#include "social/contracts/popups/SocialPopUpService.h"

#include <utility>

#include "app/contracts/ISupportService.h"
#include "framework/logging/Log.h"
#include "net/IApplicationApiService.h"
#include "protocol/api/ReadPlayerMessageResponse.pb.h"
#include "protocol/common/PlayerMessageData.pb.h"
#include "protocol/common/RewardItem.pb.h"
#include "social/contracts/popups/SocialPopUpAddresses.h"
#include "social/contracts/popups/SocialPopUpViews.h"

namespace Tovak::Application {
namespace {

namespace Addresses = SocialPopUpAddresses;

}  // namespace

// The gatekeeper goes to the base class, which does the opening; the other two are used only by
// the message pop-ups and MarkRead.
SocialPopUpService::SocialPopUpService(std::shared_ptr<Framework::IOverlayPopUpViewModel> gatekeeper,
                                       std::shared_ptr<Net::IApplicationApiService> applicationApiService,
                                       std::shared_ptr<ISupportService> supportService)
    : APopUpOpener(std::move(gatekeeper)),
      applicationApiService_(std::move(applicationApiService)),
      supportService_(std::move(supportService)) {}

Rx::Observable<Rx::Unit> SocialPopUpService::ShowFriendInviteePopUp(bool isPlayerLoggedIn,
                                                                    const std::string& playerName,
                                                                    const std::string& avatarUrl) {
    // The two strings arrive by reference and are captured by value for that reason.
    return Show<ReferralFriendInviteePopupView>(Addresses::FriendInviteePopUp,
                                                [isPlayerLoggedIn, playerName, avatarUrl](auto& view) {
                                                    view.SetData(isPlayerLoggedIn, playerName, avatarUrl);
                                                });
}

Rx::Observable<Rx::Unit> SocialPopUpService::ShowFriendsPopUp(bool openOnLeaderboard, bool showImmediately) {
    // The tab choice goes to the view, whereas showImmediately goes to Show and never reaches the
    // view.
    return Show<ReferralFriendInvitePopupView>(
        Addresses::FriendsPopUp,
        [openOnLeaderboard](auto& view) { view.openOnLeaderboard = openOnLeaderboard; }, showImmediately);
}

Rx::Observable<Rx::Unit> SocialPopUpService::ShowReferralBigRewardPopUp(const RewardItems& majorGoalPayout,
                                                                        Action doOnClose) {
    // The closing true takes the place that showImmediately has in ShowFriendsPopUp: this reward
    // is always asked for at once, with no choice for the caller.
    return Show<ReferralBigRewardPopupView>(
        Addresses::ReferralBigRewardPopUp,
        [majorGoalPayout, doOnClose](auto& view) {
            view.SetDoOnClose(doOnClose);
            view.SetPayout(majorGoalPayout);
        },
        true);
}

Rx::Observable<Rx::Unit> SocialPopUpService::ShowReferralCodePopUp() {
    // Nothing to fill in, so the general view type is enough and no set-up function is passed.
    return Show<Framework::APopUpView>(Addresses::ReferralPopUp);
}

Rx::Observable<Rx::Unit> SocialPopUpService::ShowInboxPopupView() {
    return Show<InboxView>(Addresses::InboxPopUp);
}

// Neither handler captures this, so a reply needs no liveness check even when it comes after the
// service has gone.
void SocialPopUpService::MarkRead(const std::string& messageId) const {
    // The reply is not needed; a failure is only logged.
    (void)applicationApiService_->ReadDirectMessage(messageId).Subscribe(
        [](const std::shared_ptr<Api::ReadPlayerMessageResponse>&) {},
        [](std::exception_ptr error) { Framework::Log::Error(error); });
}

Rx::Observable<Rx::Unit> SocialPopUpService::ShowPlayerMessagePopup(const Api::PlayerMessageData& message,
                                                                    Action doOnClose) {
    // Taken while the service surely exists, then copied through the set-up function into both
    // button callbacks.
    const Core::LivenessToken alive = Alive();
    return Show<PlayerMessagePopUpView>(Addresses::PlayerMessagePopUp,
                                        [this, alive, message, doOnClose](auto& view) {
                                            view.SetData(message);
                                            // The callbacks keep just the id, not the whole
                                            // message.
                                            const std::string id = message.id();
                                            // Contact-us closes without the close action; the caller's
                                            // action still runs, so the message is read here too.
                                            view.SetDoOnConfirm([this, alive, id, doOnClose] {
                                                // The caller may pass no action, and calling an
                                                // empty one would throw. It runs before the liveness
                                                // check because it belongs to the caller: it is due
                                                // even when this service has gone, and then support
                                                // is not opened and the message is not reported as
                                                // read.
                                                if (doOnClose) {
                                                    doOnClose();
                                                }
                                                if (alive.IsAlive()) {
                                                    supportService_->OpenSupport();
                                                    MarkRead(id);
                                                }
                                            });
                                            // The same order as confirming, without the support
                                            // desk: the caller's action first, then the read mark.
                                            view.SetDoOnClose([this, alive, id, doOnClose] {
                                                if (doOnClose) {
                                                    doOnClose();
                                                }
                                                if (alive.IsAlive()) {
                                                    MarkRead(id);
                                                }
                                            });
                                        });
}

// Unlike the player message, a cameo is marked read when the view reports its video consumed, not
// when it closes. A player who closes it before that runs only doOnClose, and this service sends
// no read mark.
Rx::Observable<Rx::Unit> SocialPopUpService::ShowHostCameoPopUp(const Api::PlayerMessageData& message,
                                                                Action doOnClose) {
    const Core::LivenessToken alive = Alive();
    return Show<HostCameoPopUpView>(Addresses::HostCameoPopUp, [this, alive, message, doOnClose](auto& view) {
        view.SetData(message);
        const std::string id = message.id();
        // Set before the view is handed back to Show, so the callback is in place once set-up
        // ends.
        view.doOnConsumeVideo = [this, alive, id] {
            if (alive.IsAlive()) {
                MarkRead(id);
            }
        };
        // Handed over as it came, with no wrapper, because closing needs nothing from this
        // service.
        view.SetDoOnClose(doOnClose);
    });
}

}  // namespace Tovak::Application
