/*
 * Moves an icon along a curve that bulges sideways by an offset, while a second tween scales it.
 * Both AnimateTo overloads are lazy: a subscription captures or reuses the initial state, starts
 * the tweens and gets one value when the movement completes. The initial state serves twice, as
 * the start of the curve and as what ResetToInitialState restores. Ending the subscription goes
 * through EndFlight, which stops both tweens.
 */
#include "framework/flyingtokens/IconFlightTween.h"

#include <cmath>
#include <memory>

#include "platform/core/Random.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweener.h"
#include "platform/tween/Tweens.h"

namespace Tovak::Framework {
namespace {

constexpr Engine::Vector3 Forward{0, 0, 1};

// At right angles to the way in the screen plane, or zero for a way too short to have a direction.
Engine::Vector3 SideOf(Engine::Vector3 way) {
    // The cross product with (0, 0, 1) turns (x, y) into (y, -x): a way of (10, 0, 0) gives (0,
    // -10, 0), then (0, -1, 0) at unit length.
    const Engine::Vector3 side = Engine::Vector3::Cross(way, Forward);
    const float length = side.Magnitude();
    return length > 1e-5f ? side / length : Engine::Vector3{0, 0, 0};
}

// Kills both tweens of a flight where they are, then resets the icon when asked; once.
Rx::Disposable EndFlight(Tween::Tweener movement, Rx::Disposable scale, Engine::Ref<IconFlightTween> flight,
                         bool resetOnComplete) {
    return Rx::Disposable::Create([movement, scale, flight, resetOnComplete]() mutable {
        // Both tweens stop before the reset, or a later step would move the icon away again.
        movement.Kill();
        scale.Dispose();
        if (resetOnComplete && flight) {
            flight->ResetToInitialState();
        }
    });
}

}  // namespace

void IconFlightTween::CaptureInitialState() {
    // The local position is for putting the icon back under its parent, the world position for
    // computing the path.
    _initialLocalPosition = GetTransform().LocalPosition();
    _initialPosition = GetTransform().Position();
    if (_scaleSettings.TransformToScale) {
        _initialLocalScale = _scaleSettings.TransformToScale->LocalScale();
    }
}

void IconFlightTween::ResetToInitialState() {
    GetTransform().SetLocalPosition(_initialLocalPosition);
    if (_scaleSettings.TransformToScale) {
        _scaleSettings.TransformToScale->SetLocalScale(_initialLocalScale);
    }
}

float IconFlightTween::ArcOffset() const {
    const float offset = _movementSettings.Offset;
    float o = offset;
    if (_movementSettings.RandomizeOffset) {
        const float magnitude = std::fabs(offset);
        // A one-sided offset is drawn between 0 and the magnitude and then takes the sign of the
        // setting: -3 gives 0 to -3. A two-sided one gives -3 to 3. The absolute value keeps the
        // lower bound of the range from passing the upper.
        o = Core::Random::Shared().Range(_movementSettings.OneSideOffset ? 0.0f : -magnitude, magnitude);
    }
    return o * (offset >= 0 ? 1.0f : -1.0f);
}

float IconFlightTween::FollowOffset() const {
    const float offset = _movementSettings.Offset;
    // Unlike the arc's, this range is symmetric whatever OneSideOffset says.
    return _movementSettings.RandomizeOffset ? Core::Random::Shared().Range(-offset, offset) : offset;
}

Engine::Vector3 IconFlightTween::MiddlePoint(Engine::Vector3 initial, Engine::Vector3 position,
                                             Engine::Vector3 target, float offset) {
    // For an icon still at its initial point (0, 0, 0), a target of (10, 0, 0) and an offset of 2,
    // the way is (10, 0, 0) and the middle point (5, -2, 0).
    const Engine::Vector3 way{target.x - position.x, target.y - position.y, initial.z - position.z};
    return initial + way / 2 + SideOf(way) * offset;
}

Engine::Vector3 IconFlightTween::SampleFollowTrajectory(Engine::Vector3 initial, Engine::Vector3 end,
                                                        float offset, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // A quadratic Bezier curve by repeated interpolation. From (0, 0, 0) to (10, 0, 0) with an
    // offset of 2 the control point is (5, -2, 0); at t = 0.5 the two inner points are (2.5, -1,
    // 0) and (7.5, -1, 0) and the result is (5, -1, 0), half the offset out.
    const Engine::Vector3 control = initial + (end - initial) / 2 + SideOf(end - initial) * offset;
    return Engine::Vector3::LerpUnclamped(Engine::Vector3::LerpUnclamped(initial, control, t),
                                          Engine::Vector3::LerpUnclamped(control, end, t), t);
}

Rx::Disposable IconFlightTween::TweenScale(float duration) {
    if (!_scaleSettings.TransformToScale) {
        // An empty disposable lets EndFlight dispose the scale without asking whether there was
        // one.
        return Rx::Disposable();
    }
    Tween::Tweener scale =
        Tween::DOScale(*_scaleSettings.TransformToScale, _scaleSettings.TargetScale, duration);
    ApplyEaseSettings(scale, _scaleSettings);
    return Rx::Disposable::Create([scale]() mutable { scale.Kill(); });
}

Rx::Observable<Rx::Unit> IconFlightTween::AnimateTo(Engine::Vector3 target, float duration,
                                                    bool resetOnComplete, bool captureInitialState,
                                                    bool ignoreOffset) {
    Engine::Ref<IconFlightTween> self(this);
    return Rx::Observable<>::Create<Rx::Unit>([self, target, duration, resetOnComplete, captureInitialState,
                                               ignoreOffset](const Rx::Observer<Rx::Unit>& observer) {
        if (!self) {
            observer.OnNext(Rx::Unit());
            observer.OnCompleted();
            return Rx::Disposable();
        }
        IconFlightTween& flight = *self;
        // A caller that passes false must have captured the state before, as the path below is
        // laid out from _initialPosition.
        if (captureInitialState) {
            flight.CaptureInitialState();
        }
        const Engine::Vector3 position = flight.GetTransform().Position();
        const Engine::Vector3 initial = flight._initialPosition;
        // The target's depth is dropped, so the icon ends at the depth it started from.
        const Engine::Vector3 end{target.x, target.y, initial.z};
        const Engine::Vector3 middle =
            MiddlePoint(initial, position, end, ignoreOffset ? 0.0f : flight.ArcOffset());
        Tween::Tweener movement =
            Tween::DOPath(flight.GetTransform(), {middle, end}, duration, flight._movementSettings.PathType,
                          flight._movementSettings.PathMode, PathResolution);
        ApplyEaseSettings(movement, flight._movementSettings);
        movement.OnComplete([observer] {
            observer.OnNext(Rx::Unit());
            observer.OnCompleted();
        });
        return EndFlight(movement, flight.TweenScale(duration), self, resetOnComplete);
    });
}

Rx::Observable<Rx::Unit> IconFlightTween::AnimateTo(Engine::Transform& target, float duration,
                                                    bool resetOnComplete) {
    Engine::Ref<IconFlightTween> self(this);
    Engine::Ref<Engine::Transform> followed(&target);
    return Rx::Observable<>::Create<Rx::Unit>(
        [self, followed, duration, resetOnComplete](const Rx::Observer<Rx::Unit>& observer) {
            if (!self) {
                observer.OnNext(Rx::Unit());
                observer.OnCompleted();
                return Rx::Disposable();
            }
            IconFlightTween& flight = *self;
            flight.CaptureInitialState();
            // Drawn once per flight, so that a random offset does not change from step to step.
            const float offset = flight.FollowOffset();
            const Engine::Vector3 initial = flight._initialPosition;
            // Shared by the steps as the last known target: if the target is destroyed, the flight
            // goes on to where it was last seen.
            auto end = std::make_shared<Engine::Vector3>(initial);
            Engine::Ref<Engine::Transform> moved(&flight.GetTransform());
            Tween::Tweener movement =
                Tween::Value(0.0f, 1.0f, duration, [moved, followed, initial, offset, end](float t) {
                    if (followed) {
                        const Engine::Vector3 now = followed->Position();
                        *end = Engine::Vector3{now.x, now.y, initial.z};
                    }
                    if (moved) {
                        moved->SetPosition(SampleFollowTrajectory(initial, *end, offset, t));
                    }
                });
            movement.SetTarget(flight.GetTransform());
            ApplyEaseSettings(movement, flight._movementSettings);
            movement.OnComplete([observer] {
                observer.OnNext(Rx::Unit());
                observer.OnCompleted();
            });
            return EndFlight(movement, flight.TweenScale(duration), self, resetOnComplete);
        });
}

}  // namespace Tovak::Framework
