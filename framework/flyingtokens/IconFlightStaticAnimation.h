#pragma once

#include "framework/flyingtokens/IconFlightTween.h"
#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/rx/Observable.h"

namespace Tovak::Framework {

// A scene icon that flies to a fixed target on request and returns to its place afterwards.
class IconFlightStaticAnimation : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> _targetTransform;
    float _duration = 0.5f;
    bool _follow = false;
    using Level = Di::Level<IconFlightStaticAnimation>;
    using References = Engine::References<&IconFlightStaticAnimation::_targetTransform>;

    IconFlightStaticAnimation() = default;
    IconFlightStaticAnimation(const IconFlightStaticAnimation& other);
    ~IconFlightStaticAnimation() override;

    // One value when the icon has arrived, also after an error in the flight (logged).
    Rx::Observable<Rx::Unit> Animate();

protected:
    void OnCreate() override;

private:
    Engine::Ref<IconFlightTween> _iconFlightTween;
    Engine::NotCopied<Rx::Disposable> _animationDisposable;
};

}  // namespace Tovak::Framework
