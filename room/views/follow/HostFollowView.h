#pragma once

#include <memory>
#include <vector>

#include "framework/views/ADisposableView.h"
#include "onboarding/contracts/IFeaturesUnlockService.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "platform/core/Event.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/SerialDisposable.h"
#include "room/contracts/IHostFollowViewModel.h"

namespace Tovak::Engine {
class Animation;
class Toggle;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// The room screen's toggle that follows the live host: shown while a host is live, set to whether the
// player follows them, busy from a flip until 1.5 s after the server's answer. A flip during the guided
// first round's locked HUD is refused. The whole view waits for the gift buttons' unlock step.
class HostFollowView : public Framework::ADisposableView {
public:
    static constexpr double BusyAfterAnswerSeconds = 1.5;

    Engine::Ref<Engine::Toggle> _currentHostFollowToggle;
    Engine::Ref<Engine::Animation> _hostFollowedAnimation;
    Engine::Ref<Engine::Animation> _hostUnfollowedAnimation;
    // May be left unset.
    Engine::Ref<Engine::Animation> _postFtueLockedAnimation;
    using Level = Di::Level<HostFollowView, Framework::ADisposableView>;
    using References =
        Engine::References<&HostFollowView::_currentHostFollowToggle, &HostFollowView::_hostFollowedAnimation,
                           &HostFollowView::_hostUnfollowedAnimation,
                           &HostFollowView::_postFtueLockedAnimation>;

    void Init(std::shared_ptr<IHostFollowViewModel> hostFollow,
              std::shared_ptr<IPostTutorialService> postTutorial,
              std::shared_ptr<IFeaturesUnlockService> featuresUnlock);
    using Injection = Di::Method<&HostFollowView::Init>;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnListFetched();
    void OnToggleChanged(bool isOn);
    void SetToggleSilently(bool isOn);
    void SetToggleShown(bool shown);
    void SetInteractable(bool interactable);

    std::shared_ptr<IHostFollowViewModel> _hostFollow;
    std::shared_ptr<IPostTutorialService> _postTutorial;
    std::shared_ptr<IFeaturesUnlockService> _featuresUnlock;
    bool _followRequestBlocker = false;
    Engine::NotCopied<std::vector<Core::EventConnection>> _connections;
    Engine::NotCopied<Rx::SerialDisposable> _request;
};

}  // namespace Tovak::Application::Views
