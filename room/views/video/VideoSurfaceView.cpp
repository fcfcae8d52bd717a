/*
 * Connects the host's remote video to its surface and keeps that surface and the background
 * animation in step with the video's state.
 */
#include "room/views/video/VideoSurfaceView.h"

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "room/contracts/IVideoViewModel.h"
#include "room/views/video/BackgroundAnimationView.h"

namespace Tovak::Application::Views {

void VideoSurfaceView::OnStart() {
    ADisposableView::OnStart();
    if (auto* surface = _remoteVideoSurface.Get()) {
        _videoViewModel->SetRemoteVideoSurface(surface->Object());
    }
    // Starts hidden, before any state change arrives, which also gives the background its first
    // state.
    SetRemoteVideoSurfaceVisible(false);
    DisposeOnDestroy().Add(
        _videoViewModel->RemoteVideoStateChanged().Subscribe([this](const Rx::Unit&) { UpdateRemoteVideo(); }));
}

void VideoSurfaceView::UpdateRemoteVideo() {
    switch (_videoViewModel->RemoteVideoState()) {
        case RemoteVideoState::Stopped:
            SetRemoteVideoSurfaceVisible(false);
            break;
        case RemoteVideoState::Playing:
            SetRemoteVideoSurfaceVisible(true);
            break;
        // Nothing changes on a freeze: a visible picture stays, and a hidden one stays hidden.
        case RemoteVideoState::Frozen:
            break;
    }
}

void VideoSurfaceView::SetRemoteVideoSurfaceVisible(bool visible) {
    if (auto* surface = _remoteVideoSurface.Get()) {
        // Hiding moves the surface along y by the shift and leaves the object active; x is kept,
        // and 0 is its resting place.
        surface->SetAnchoredPosition({surface->AnchoredPosition().x, visible ? 0.0f : _disabledSurfaceShift});
    }
    if (auto* animation = _inGameAnimation.Get()) {
        animation->SetVideoStreamActive(visible);
        animation->UpdateAnimationState();
    }
}

}  // namespace Tovak::Application::Views
