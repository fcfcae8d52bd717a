#pragma once

#include <memory>

#include "app/contracts/IRewardedVideoService.h"
#include "economy/contracts/popups/OfferPopUpViews.h"
#include "platform/engine/ui/widgets/Button.h"
#include "social/contracts/IFriendInviteService.h"

namespace Tovak::Application::Views {

// Shown when a currency does not suffice: its confirm opens the store (the opener's action), the watch
// button (only for bingo credits, and only while a video is available) closes it for the video, and the
// invite button opens the friends pop-up.
class NotEnoughFundsPopUpView : public Application::NotEnoughFundsPopUpView {
public:
    Engine::Ref<Engine::Button> _watchRewardedVideo;
    Engine::Ref<Engine::Button> _friendInviteButton;

    void Init(Di::Optional<IRewardedVideoService> rewardedVideoService,
              Di::Optional<IFriendInviteService> friendInviteService) {
        rewardedVideoService_ = std::move(rewardedVideoService);
        friendInviteService_ = std::move(friendInviteService);
    }
    using Level = Di::Level<NotEnoughFundsPopUpView, Application::NotEnoughFundsPopUpView>;
    using Injection = Di::Method<&NotEnoughFundsPopUpView::Init>;
    using References =
        Engine::References<&NotEnoughFundsPopUpView::_watchRewardedVideo, &NotEnoughFundsPopUpView::_friendInviteButton>;

    void SetWatchRewardedVideoActive(bool shown) override;
    void InviteFriend();

protected:
    void OnStart() override;

private:
    void Wire(const Engine::Ref<Engine::Button>& button, std::function<void()> action);

    std::shared_ptr<IRewardedVideoService> rewardedVideoService_;
    std::shared_ptr<IFriendInviteService> friendInviteService_;
};

}  // namespace Tovak::Application::Views
