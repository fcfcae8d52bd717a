#pragma once

#include <memory>

#include "framework/contracts/IFlyingTokenLeaderboardIconView.h"
#include "framework/flyingtokens/FlyingTokenTargetView.h"
#include "framework/views/ADisposableView.h"
#include "liveops/contracts/views/EventIconTimerView.h"
#include "platform/core/Event.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/SceneObject.h"
#include "room/contracts/ILeaderboardService.h"

namespace Tovak::Application::Views {

// Where the league icon stands on the screen now; the overlay's copy moves onto it before league points fly.
class FlyingTokenLeaderboardIconTarget : public Engine::Component {
public:
    static constexpr bool runsEachFrame = false;

    Engine::Ref<Engine::Camera> _currentCamera;
    using Level = Di::Level<FlyingTokenLeaderboardIconTarget>;
    using References = Engine::References<&FlyingTokenLeaderboardIconTarget::_currentCamera>;

    // Kept only when the marker has no camera of its own; none on a screen-space canvas.
    void Init(Engine::Camera* camera) {
        if (!_currentCamera) {
            _currentCamera = camera;
        }
    }
    Engine::Camera* CurrentCamera() const { return _currentCamera.Get(); }
};

// The overlay's copy of the league icon that league-point tokens land on: its countdowns follow the league
// settings, and before tokens fly it moves over the marker of the current screen (staying where it is
// when there is none).
class FlyingTokenLeaderboardIconView : public Framework::ADisposableView, public Framework::IFlyingTokenLeaderboardIconView {
public:
    Engine::Ref<EventIconTimerView> _eventIconActiveTimer;
    Engine::Ref<EventIconTimerView> _eventIconInactiveTimer;
    Engine::Ref<Engine::SceneObject> _activeState;
    Engine::Ref<Engine::SceneObject> _inactiveState;
    Engine::Ref<Engine::Camera> _currentCamera;
    Engine::Ref<Framework::FlyingTokenTargetView> _tokenTargetView;
    using Level = Di::Level<FlyingTokenLeaderboardIconView, Framework::ADisposableView>;
    using References = Engine::References<
        &FlyingTokenLeaderboardIconView::_eventIconActiveTimer, &FlyingTokenLeaderboardIconView::_eventIconInactiveTimer,
        &FlyingTokenLeaderboardIconView::_activeState, &FlyingTokenLeaderboardIconView::_inactiveState,
        &FlyingTokenLeaderboardIconView::_currentCamera, &FlyingTokenLeaderboardIconView::_tokenTargetView>;

    void Init(std::shared_ptr<ILeaderboardService> leaderboardService) {
        _leaderboardService = std::move(leaderboardService);
    }
    using Injection = Di::Method<&FlyingTokenLeaderboardIconView::Init>;

    void FixCurrentPosition() override;
    Framework::FlyingTokenTargetView* TokenTargetView() override { return _tokenTargetView.Get(); }
    void Refresh();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    std::shared_ptr<ILeaderboardService> _leaderboardService;
    Engine::NotCopied<Core::EventConnection> _updated;
};

}  // namespace Tovak::Application::Views
