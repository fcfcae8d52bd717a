#pragma once

#include <memory>
#include <vector>

#include "framework/contracts/IApplicationService.h"
#include "framework/images/IImageViewModel.h"
#include "framework/views/ADisposableView.h"
#include "liveops/contracts/IBingoHallViewModel.h"
#include "liveops/contracts/popups/ILiveOpsPopUps.h"
#include "liveops/views/events/PendingBadgeView.h"
#include "lobby/contracts/ILobbyViewModel.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Views {

// The bingo hall's icon in the lobby's column: the hall's icon with a badge of its unclaimed rewards, shown
// while the promotion is on and the player is in no slot room. A tap opens the track, or for the hall's agent
// the code-validation pop-up; in the lobby it takes taps only while a game may be entered.
class BingoHallIconView : public Framework::ADisposableView {
public:
    Engine::Ref<Engine::Button> _openButton;
    Engine::Ref<Engine::SceneObject> _loadingMarker;
    Engine::Ref<Engine::RawImage> _iconImage;
    Engine::Ref<Application::Views::PendingBadgeView> _badge;
    Engine::Ref<Engine::Animator> _animator;

    void Init(Di::Optional<Application::ILobbyViewModel> lobbyViewModel,
              Di::Optional<Application::IBingoHallViewModel> bingoHallViewModel,
              Di::Optional<Application::ILiveOpsPopUps> overlayPopUpViewModel,
              Di::Optional<Framework::IApplicationService> applicationService,
              Di::Optional<Framework::IImageViewModel> imageViewModel);
    using Level = Di::Level<BingoHallIconView, Framework::ADisposableView>;
    using Injection = Di::Method<&BingoHallIconView::Init>;
    using References = Engine::References<&BingoHallIconView::_openButton, &BingoHallIconView::_loadingMarker,
                                          &BingoHallIconView::_iconImage, &BingoHallIconView::_badge,
                                          &BingoHallIconView::_animator>;

    void SetBingoHallButtonState();
    void SetData();
    void OnOpenPopUpClick();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void LoadIconImage();
    void SetBadge();

    std::shared_ptr<Application::ILobbyViewModel> lobbyViewModel_;
    std::shared_ptr<Application::IBingoHallViewModel> bingoHallViewModel_;
    std::shared_ptr<Application::ILiveOpsPopUps> overlayPopUpViewModel_;
    std::shared_ptr<Framework::IApplicationService> applicationService_;
    // The navigator's state the icon follows (SlotRoomState).
    Framework::ApplicationState state_ = Framework::ApplicationState::Lobby;
    std::shared_ptr<Framework::IImageViewModel> imageViewModel_;
    Engine::NotCopied<std::vector<Core::EventConnection>> connections_;
    Engine::NotCopied<Rx::SerialDisposable> iconRequest_;
};

}  // namespace Tovak::Views
