#pragma once

#include "framework/animation/EaseSetting.h"
#include "platform/di/Declarations.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/Transform.h"
#include "platform/rx/Observable.h"
#include "platform/tween/Ease.h"
#include "platform/tween/PathType.h"

namespace Tovak::Framework {

// Flies its object in an arc to a point (or along a curve to a moving object), scaling another object on the
// way. The arc passes through a middle point pushed sideways, at right angles to the flight in the screen
// plane; the flight keeps the depth of the captured start.
class IconFlightTween : public Engine::Component {
public:
    using EaseSetting = Framework::EaseSetting;
    struct MovementSettings : EaseSetting {
        Tween::PathType PathType = Tween::PathType::CatmullRom;
        Tween::PathMode PathMode = Tween::PathMode::Ignore;
        // World units the middle of the arc is pushed sideways; its sign chooses the side.
        float Offset = 0;
        bool RandomizeOffset = false;
        bool OneSideOffset = false;
    };
    struct ScaleSettings : EaseSetting {
        Engine::Ref<Engine::Transform> TransformToScale;
        Engine::Vector3 TargetScale{1, 1, 1};
        using Level = Di::Level<ScaleSettings>;
        using References = Engine::References<&ScaleSettings::TransformToScale>;
    };

    static constexpr int PathResolution = 10;

    MovementSettings _movementSettings;
    ScaleSettings _scaleSettings;
    using Level = Di::Level<IconFlightTween>;
    using References = Engine::References<&IconFlightTween::_scaleSettings>;

    // Arrives with one value and completes. Disposing the subscription (or its end) kills both tweens where
    // they are and, with resetOnComplete, puts the icon back in its captured state.
    Rx::Observable<Rx::Unit> AnimateTo(Engine::Vector3 target, float duration, bool resetOnComplete,
                                       bool captureInitialState, bool ignoreOffset);
    // The follow flight: a quadratic curve to the object's current x and y, recomputed at every step.
    Rx::Observable<Rx::Unit> AnimateTo(Engine::Transform& target, float duration, bool resetOnComplete);

    void CaptureInitialState();
    void ResetToInitialState();

    // The middle point of an arc from the position to the target, with the offset already chosen.
    static Engine::Vector3 MiddlePoint(Engine::Vector3 initial, Engine::Vector3 position,
                                       Engine::Vector3 target, float offset);
    // The point of the follow curve at t.
    static Engine::Vector3 SampleFollowTrajectory(Engine::Vector3 initial, Engine::Vector3 end, float offset,
                                                  float t);

    // The sideways push of an arc: the offset (or a random one within it), turned to the offset's side.
    float ArcOffset() const;

private:
    float FollowOffset() const;
    Rx::Disposable TweenScale(float duration);

    Engine::Vector3 _initialLocalScale{1, 1, 1};
    Engine::Vector3 _initialLocalPosition;
    Engine::Vector3 _initialPosition;
};

}  // namespace Tovak::Framework
