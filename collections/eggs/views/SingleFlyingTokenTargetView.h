#pragma once

#include <string>

#include "framework/flyingtokens/FlyingTokenTargetView.h"
#include "platform/engine/animation/Animation.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Application::Views {

// A place that flying reward tokens land on, shown with its clip from the first holder on and hidden with its
// clip 300 ms after the last holder let go, then cleared 300 ms later. A holder that comes back within those
// 600 ms cancels the hiding, so the place it uses stays.
class SingleFlyingTokenTargetView : public Framework::FlyingTokenTargetView {
public:
    static constexpr double ReleaseStepSeconds = 0.3;

    Engine::Ref<Engine::Animation> _animation;
    std::string _showAnimClip;
    std::string _hideAnimClip;
    // The landing picture.
    Engine::Ref<Engine::SceneObject> _token;

    using Level = Di::Level<SingleFlyingTokenTargetView, Framework::FlyingTokenTargetView>;
    using References =
        Engine::References<&SingleFlyingTokenTargetView::_animation, &SingleFlyingTokenTargetView::_token>;

    void Retain(Api::ItemId item) override;
    void Release() override;
    Rx::Observable<Rx::Unit> Highlight(bool playSound) override;
    // Hides the landing picture.
    virtual void Clear();
    // The landing picture shown now.
    virtual Engine::SceneObject* Target() const { return _token.Get(); }
    bool IsReleasePending() const { return _releasePending; }

protected:
    // A place shown by its loader before any holder wants it hides until one does.
    void OnStart() override;
    void OnDestroy() override;

private:
    void Play(const std::string& clip);

    Engine::NotCopied<Rx::SerialDisposable> _delayedRelease;
    bool _releasePending = false;
};

}  // namespace Tovak::Application::Views
