#pragma once

#include <memory>
#include <string>

#include "app/contracts/ISupportService.h"
#include "framework/popups/APopUpOpener.h"
#include "net/IApplicationApiService.h"
#include "platform/di/Declarations.h"
#include "social/contracts/popups/ISocialPopUps.h"

namespace Tovak::Application {

// The social pop-ups' opener on the one gatekeeper, each from the template at its address
// (SocialPopUpAddresses); until the social features register their views there, a request fails, logged,
// as any pop-up whose view is missing. An operators' message is marked read on the server when it closes
// (and opens the support desk when confirmed); a host's once its video has been watched. Main thread only.
class SocialPopUpService final : public Framework::APopUpOpener, public ISocialPopUps {
public:
    using Action = ISocialPopUps::Action;
    using Stream = ISocialPopUps::Stream;
    using Interfaces = Di::Interfaces<ISocialPopUps>;
    using Dependencies =
        Di::Dependencies<Framework::IOverlayPopUpViewModel, Net::IApplicationApiService, ISupportService>;

    SocialPopUpService(std::shared_ptr<Framework::IOverlayPopUpViewModel> gatekeeper,
                       std::shared_ptr<Net::IApplicationApiService> applicationApiService,
                       std::shared_ptr<ISupportService> supportService);

    Stream ShowFriendInviteePopUp(bool isPlayerLoggedIn, const std::string& playerName,
                                  const std::string& avatarUrl) override;
    Stream ShowFriendsPopUp(bool openOnLeaderboard, bool showImmediately) override;
    Stream ShowReferralBigRewardPopUp(const RewardItems& majorGoalPayout, Action doOnClose) override;
    Stream ShowReferralCodePopUp() override;
    Stream ShowInboxPopupView() override;
    Stream ShowPlayerMessagePopup(const Api::PlayerMessageData& message, Action doOnClose) override;
    Stream ShowHostCameoPopUp(const Api::PlayerMessageData& message, Action doOnClose) override;

private:
    void MarkRead(const std::string& messageId) const;

    std::shared_ptr<Net::IApplicationApiService> applicationApiService_;
    std::shared_ptr<ISupportService> supportService_;
};

}  // namespace Tovak::Application
