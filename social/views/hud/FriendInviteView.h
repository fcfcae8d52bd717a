#pragma once

#include <memory>
#include <string>

#include "app/contracts/IPlayerViewModel.h"
#include "lobby/contracts/views/AHudIconView.h"
#include "onboarding/contracts/IFeaturesUnlockService.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "platform/core/Event.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "social/contracts/IFriendInviteService.h"

namespace Tovak::Application::Views {

// The older invite icon of the top bar: shown only while the referral programme is off, the player has a
// referral code and the newer bonus codes are not in use, and not before the gifts buttons' unlock step has
// come. A tap opens the single invite pop-up, except during the guided round with the HUD locked, where it
// plays the locked animation.
class FriendInviteView : public AHudIconView {
public:
    // Names this icon for analytics.
    std::string _analyticsAction = "hud_icon";
    // Optional.
    Engine::Ref<Engine::Animation> _postFtueLockedAnimation;

    using Level = Di::Level<FriendInviteView, AHudIconView>;
    using References = Engine::References<&FriendInviteView::_postFtueLockedAnimation>;

    void Init(std::shared_ptr<IPlayerViewModel> playerViewModel,
              std::shared_ptr<IFriendInviteService> friendInviteService,
              std::shared_ptr<IPostTutorialService> postTutorialService,
              std::shared_ptr<IFeaturesUnlockService> featuresUnlockService);
    using Injection = Di::Method<&FriendInviteView::Init>;

protected:
    void IconStart() override;
    void OnIconPressed() override;
    void OnDestroy() override;

private:
    void Apply(const std::string& refCode);

    bool _waitingForGifts = false;
    std::shared_ptr<IPlayerViewModel> _playerViewModel;
    std::shared_ptr<IFriendInviteService> _friendInviteService;
    std::shared_ptr<IPostTutorialService> _postTutorialService;
    std::shared_ptr<IFeaturesUnlockService> _featuresUnlockService;
    Engine::NotCopied<std::vector<Core::EventConnection>> _connections;
};

}  // namespace Tovak::Application::Views
