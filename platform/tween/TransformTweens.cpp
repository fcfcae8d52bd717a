/*
 * Turns calls on a transform into tweens by wrapping its properties in getter and setter closures.
 * Moves and scales go through Whole or OneAxis to the generic To; rotations and paths launch their
 * own tween cores; punches and shakes hand closures to Punch and Shake. Each tween gets the
 * transform as its target, which is what keeps the raw pointer in the closures from being used
 * after the transform is gone.
 */
#include "platform/tween/TransformTweens.h"

#include <memory>
#include <utility>

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/scene/Transform.h"
#include "platform/tween/Detail/Launch.h"
#include "platform/tween/Detail/PathTween.h"
#include "platform/tween/Detail/RotationTween.h"
#include "platform/tween/Tweens.h"

namespace Tovak::Tween {

using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;

namespace {

// The transform's tweens reach it through a pointer that is only used while it lives: a tween checks
// its target before every step.

// A vector property of the transform, as getter and setter.
struct VectorProperty {
    // Member pointers let one helper serve position, local position and scale. A property fits
    // here if its getter is const and returns a Vector3 and its setter takes one by value.
    Vector3 (Transform::*get)() const;
    void (Transform::*set)(Vector3);
};

constexpr VectorProperty WorldPosition{&Transform::Position, &Transform::SetPosition};
constexpr VectorProperty LocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr VectorProperty LocalScale{&Transform::LocalScale, &Transform::SetLocalScale};

// Returns a reference into the vector, so the same helper reads and writes a component. An axis
// other than 0 or 1 means z.
float& AxisOf(Vector3& v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

Tweener Whole(Transform& transform, VectorProperty property, Vector3 end, float duration, bool snapping) {
    // The closures outlive this call, so they take the pointer and the property by copy and hold
    // no reference to a local.
    Transform* t = &transform;
    // The Vector3 getter, setter and end value make this a vector tween; the float ones in OneAxis
    // make a scalar one.
    Tweener tween = To([t, property] { return (t->*property.get)(); },
                       [t, property](Vector3 value) { (t->*property.set)(value); }, end, duration)
                        .SetTarget(transform);
    if (snapping) {
        tween.SetSnapping();
    }
    return tween;
}

// Tweens one component and leaves the other two to whoever else moves them, so an x and a y tween
// can run on the same transform together.
Tweener OneAxis(Transform& transform, VectorProperty property, int axis, float end, float duration,
                bool snapping) {
    Transform* t = &transform;
    Tweener tween = To(
                        [t, property, axis] {
                            Vector3 value = (t->*property.get)();
                            return AxisOf(value, axis);
                        },
                        [t, property, axis](float value) {
                            // Reads the whole vector anew at each write rather than keeping one
                            // from the start, which would undo changes made to the other axes
                            // meanwhile. At (1, 2, 3), writing x = 4 sets (4, 2, 3).
                            Vector3 current = (t->*property.get)();
                            AxisOf(current, axis) = value;
                            (t->*property.set)(current);
                        },
                        end, duration)
                        .SetTarget(transform);
    if (snapping) {
        tween.SetSnapping();
    }
    return tween;
}

// Works on quaternions at both ends, while the goal stays as Euler angles plus a mode. The angles
// are passed on unconverted because a quaternion cannot tell 720 degrees from 0, and FastBeyond360
// needs the difference.
Tweener Rotation(Transform& transform, bool local, Vector3 angles, float duration, RotateMode mode) {
    Transform* t = &transform;
    auto getter = [t, local] { return local ? t->LocalRotation() : t->Rotation(); };
    auto setter = [t, local](Quaternion rotation) {
        if (local) {
            t->SetLocalRotation(rotation);
        } else {
            t->SetRotation(rotation);
        }
    };
    return Detail::Launch(std::make_shared<Detail::RotationTween>(getter, setter, angles, mode), duration)
        .SetTarget(transform);
}

// One flag picks the space for both the position and the turning, so an object on a local path
// also faces along it in its parent's space.
Tweener AlongPath(Transform& transform, bool local, std::vector<Vector3> waypoints, float duration,
                  PathType type, PathMode mode, int resolution) {
    Transform* t = &transform;
    const VectorProperty position = local ? LocalPosition : WorldPosition;
    auto getter = [t, position] { return (t->*position.get)(); };
    auto setter = [t, position](Vector3 value) { (t->*position.set)(value); };
    // Facing needs a setter alone: the rotation is written from the path's direction, and no
    // getter for it is passed.
    auto turn = [t, local](Quaternion rotation) {
        if (local) {
            t->SetLocalRotation(rotation);
        } else {
            t->SetRotation(rotation);
        }
    };
    // The waypoints are moved into the tween, which then has its own list; the caller's later
    // changes to its vector do not reach it.
    return Detail::Launch(std::make_shared<Detail::PathTween>(getter, setter, turn, std::move(waypoints),
                                                              type, mode, resolution),
                          duration)
        .SetTarget(transform);
}

// The same closures as in Whole, made separately for Punch and Shake, which take a getter and a
// setter rather than a transform.
std::function<Vector3()> Getter(Transform& transform, VectorProperty property) {
    Transform* t = &transform;
    return [t, property] { return (t->*property.get)(); };
}
std::function<void(Vector3)> Setter(Transform& transform, VectorProperty property) {
    Transform* t = &transform;
    return [t, property](Vector3 value) { (t->*property.set)(value); };
}
// Exposes the local rotation as a vector of degrees, so rotation can be punched and shaken by the
// same code as position and scale.
std::function<Vector3()> AnglesGetter(Transform& transform) {
    Transform* t = &transform;
    return [t] { return t->LocalEulerAngles(); };
}
std::function<void(Vector3)> AnglesSetter(Transform& transform) {
    Transform* t = &transform;
    return [t](Vector3 angles) { t->SetLocalEulerAngles(angles); };
}

}  // namespace

Tweener DOMove(Transform& transform, Vector3 end, float duration, bool snapping) {
    return Whole(transform, WorldPosition, end, duration, snapping);
}
// The axis numbers follow AxisOf: 0 is x, 1 is y, 2 is z.
Tweener DOMoveX(Transform& transform, float end, float duration, bool snapping) {
    return OneAxis(transform, WorldPosition, 0, end, duration, snapping);
}
Tweener DOMoveY(Transform& transform, float end, float duration, bool snapping) {
    return OneAxis(transform, WorldPosition, 1, end, duration, snapping);
}
Tweener DOMoveZ(Transform& transform, float end, float duration, bool snapping) {
    return OneAxis(transform, WorldPosition, 2, end, duration, snapping);
}
Tweener DOLocalMove(Transform& transform, Vector3 end, float duration, bool snapping) {
    return Whole(transform, LocalPosition, end, duration, snapping);
}
Tweener DOLocalMoveX(Transform& transform, float end, float duration, bool snapping) {
    return OneAxis(transform, LocalPosition, 0, end, duration, snapping);
}
Tweener DOLocalMoveY(Transform& transform, float end, float duration, bool snapping) {
    return OneAxis(transform, LocalPosition, 1, end, duration, snapping);
}
Tweener DOLocalMoveZ(Transform& transform, float end, float duration, bool snapping) {
    return OneAxis(transform, LocalPosition, 2, end, duration, snapping);
}

// The flag chooses the space: false writes the world rotation, true the rotation relative to the
// parent.
Tweener DORotate(Transform& transform, Vector3 angles, float duration, RotateMode mode) {
    return Rotation(transform, false, angles, duration, mode);
}
Tweener DOLocalRotate(Transform& transform, Vector3 angles, float duration, RotateMode mode) {
    return Rotation(transform, true, angles, duration, mode);
}

Tweener DOScale(Transform& transform, Vector3 end, float duration) {
    return Whole(transform, LocalScale, end, duration, false);
}
// Uniform scale as a vector tween: an end of 2 goes to (2, 2, 2). Axes that start unequal each run
// from their own value and become equal at the end.
Tweener DOScale(Transform& transform, float end, float duration) {
    return Whole(transform, LocalScale, Vector3(end, end, end), duration, false);
}
Tweener DOScaleX(Transform& transform, float end, float duration) {
    return OneAxis(transform, LocalScale, 0, end, duration, false);
}
Tweener DOScaleY(Transform& transform, float end, float duration) {
    return OneAxis(transform, LocalScale, 1, end, duration, false);
}
Tweener DOScaleZ(Transform& transform, float end, float duration) {
    return OneAxis(transform, LocalScale, 2, end, duration, false);
}

Tweener DOPath(Transform& transform, std::vector<Vector3> waypoints, float duration, PathType type,
               PathMode mode, int resolution) {
    // World space here, local space in DOLocalPath; the waypoints are read in that same space.
    return AlongPath(transform, false, std::move(waypoints), duration, type, mode, resolution);
}
Tweener DOLocalPath(Transform& transform, std::vector<Vector3> waypoints, float duration, PathType type,
                    PathMode mode, int resolution) {
    return AlongPath(transform, true, std::move(waypoints), duration, type, mode, resolution);
}

// Punches the local position, so an object under a moving parent is still carried along while it
// swings.
Tweener DOPunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(Getter(transform, LocalPosition), Setter(transform, LocalPosition), punch, duration, vibrato,
                 elasticity)
        .SetTarget(transform);
}
// The punch is in degrees about the local Euler axes, not a rotation to compose with the current
// one.
Tweener DOPunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(AnglesGetter(transform), AnglesSetter(transform), punch, duration, vibrato, elasticity)
        .SetTarget(transform);
}
Tweener DOPunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(Getter(transform, LocalScale), Setter(transform, LocalScale), punch, duration, vibrato,
                 elasticity)
        .SetTarget(transform);
}

// Like the punch, this moves the local position. The closures come first in Shake, then the
// duration and strength, the reverse of Punch, where the vector precedes the duration.
Tweener DOShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                        bool snapping, bool fadeOut) {
    return Shake(Getter(transform, LocalPosition), Setter(transform, LocalPosition), duration, strength,
                 vibrato, randomness, snapping, fadeOut)
        .SetTarget(transform);
}
Tweener DOShakePosition(Transform& transform, float duration, float strength, int vibrato, float randomness,
                        bool snapping, bool fadeOut) {
    // Building a Vector3 picks the overload above instead of calling this one again. A strength of
    // 3 becomes (3, 3, 3).
    return DOShakePosition(transform, duration, Vector3(strength, strength, strength), vibrato, randomness,
                           snapping, fadeOut);
}
Tweener DOShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                        bool fadeOut) {
    // The false is the snapping argument: whole-number steps are offered for position shakes but
    // not for rotation or scale.
    return Shake(AnglesGetter(transform), AnglesSetter(transform), duration, strength, vibrato, randomness,
                 false, fadeOut)
        .SetTarget(transform);
}
Tweener DOShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness,
                     bool fadeOut) {
    return Shake(Getter(transform, LocalScale), Setter(transform, LocalScale), duration, strength, vibrato,
                 randomness, false, fadeOut)
        .SetTarget(transform);
}

}  // namespace Tovak::Tween
