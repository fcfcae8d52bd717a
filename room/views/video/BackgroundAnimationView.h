#pragma once

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// The room's background animation, shown whenever neither the host's video nor a break clip is on screen;
// each change of it while the host is not on screen plays the logo animation for 2 s.
class BackgroundAnimationView : public Engine::Component {
public:
    static constexpr double LogoSeconds = 2;

    Engine::Ref<Engine::SceneObject> _animation;
    Engine::Ref<Engine::SceneObject> _logoAnimation;
    using Level = Di::Level<BackgroundAnimationView>;
    using References = Engine::References<&BackgroundAnimationView::_animation,
                                          &BackgroundAnimationView::_logoAnimation>;

    void SetVideoBreakActive(bool active);
    void SetVideoStreamActive(bool active);
    void UpdateAnimationState();

    bool IsVideoBreakActive() const { return _isVideoBreakActive; }
    bool IsVideoStreamActive() const { return _isVideoStreamActive; }

protected:
    void OnDestroy() override;

private:
    bool _isVideoBreakActive = false;
    bool _isVideoStreamActive = false;
    Engine::NotCopied<Rx::SerialDisposable> _logoAnimationDisposable;
};

}  // namespace Tovak::Application::Views
