/*
 * Decides from two stored flags whether the room's background animation is on, and plays a short
 * logo animation when that changes without the host's stream. The setters only store, so nothing
 * changes on screen until the update is called after them.
 */
#include "room/views/video/BackgroundAnimationView.h"

#include <string>

#include "framework/logging/Log.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Observable.h"

namespace Tovak::Application::Views {

namespace {
std::string Flag(bool value) { return value ? "True" : "False"; }
}  // namespace

void BackgroundAnimationView::SetVideoBreakActive(bool active) { _isVideoBreakActive = active; }

void BackgroundAnimationView::SetVideoStreamActive(bool active) { _isVideoStreamActive = active; }

void BackgroundAnimationView::UpdateAnimationState() {
    Engine::SceneObject* animation = _animation.Get();
    if (animation == nullptr) {
        return;
    }
    const bool show = !_isVideoBreakActive && !_isVideoStreamActive;
    // Repeated updates with the same outcome stop here, so they neither restart the logo nor log.
    if (animation->ActiveSelf() == show) {
        return;
    }
    Framework::Log::Info("BackgroundAnimationView::UpdateAnimationState(): " + Flag(_isVideoBreakActive) + " / " +
                         Flag(_isVideoStreamActive) + " = " + Flag(show));
    if (!_isVideoStreamActive) {
        if (Engine::SceneObject* logo = _logoAnimation.Get()) {
            // Switched off first, so that a logo still on from an earlier change starts over.
            logo->SetActive(false);
            logo->SetActive(true);
        }
        // Setting a new timer disposes the previous one, which could otherwise hide the restarted
        // logo early.
        _logoAnimationDisposable->Set(Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(LogoSeconds))
                                          .Subscribe([logo = _logoAnimation](std::int64_t) {
                                              if (Engine::SceneObject* object = logo.Get()) {
                                                  object->SetActive(false);
                                              }
                                          }));
    }
    animation->SetActive(show);
}

// Drops a pending timer together with the view.
void BackgroundAnimationView::OnDestroy() { _logoAnimationDisposable->Dispose(); }

}  // namespace Tovak::Application::Views
