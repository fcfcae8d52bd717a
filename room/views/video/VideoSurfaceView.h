#pragma once

#include <memory>

#include "framework/views/ADisposableView.h"
#include "platform/engine/scene/References.h"
#include "room/contracts/IVideoViewModel.h"

namespace Tovak::Engine {
class RectTransform;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

class BackgroundAnimationView;

// The host's live video: its surface goes to the viewer video service, sits out of sight until the host
// plays and leaves again when the host's video stops (a frozen picture stays).
class VideoSurfaceView : public Framework::ADisposableView {
public:
    Engine::Ref<Engine::RectTransform> _remoteVideoSurface;
    float _disabledSurfaceShift = 2000;
    Engine::Ref<BackgroundAnimationView> _inGameAnimation;
    using References = Engine::References<&VideoSurfaceView::_remoteVideoSurface, &VideoSurfaceView::_inGameAnimation>;

    void Init(std::shared_ptr<IVideoViewModel> videoViewModel) { _videoViewModel = std::move(videoViewModel); }
    using Level = Di::Level<VideoSurfaceView, Framework::ADisposableView>;
    using Injection = Di::Method<&VideoSurfaceView::Init>;

    void UpdateRemoteVideo();
    void SetRemoteVideoSurfaceVisible(bool visible);

protected:
    void OnStart() override;

private:
    std::shared_ptr<IVideoViewModel> _videoViewModel;
};

}  // namespace Tovak::Application::Views
