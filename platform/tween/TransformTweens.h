#pragma once

#include <vector>

#include "platform/engine/math/Vector3.h"
#include "platform/tween/Path.h"
#include "platform/tween/PathType.h"
#include "platform/tween/RotateMode.h"
#include "platform/tween/Tweener.h"

namespace Tovak::Engine {
class Transform;
}  // namespace Tovak::Engine

// Tweens of a transform's position, rotation and scale. Each takes the transform as its target, so
// Tween::Kill(transform) finds it and the tween ends when the transform's object is destroyed. The
// per-axis tweens set only their axis, so tweens of different axes can run together.
namespace Tovak::Tween {

// Positions, world or local; with snapping, in whole units.
Tweener DOMove(Engine::Transform& transform, Engine::Vector3 end, float duration, bool snapping = false);
Tweener DOMoveX(Engine::Transform& transform, float end, float duration, bool snapping = false);
Tweener DOMoveY(Engine::Transform& transform, float end, float duration, bool snapping = false);
Tweener DOMoveZ(Engine::Transform& transform, float end, float duration, bool snapping = false);
Tweener DOLocalMove(Engine::Transform& transform, Engine::Vector3 end, float duration, bool snapping = false);
Tweener DOLocalMoveX(Engine::Transform& transform, float end, float duration, bool snapping = false);
Tweener DOLocalMoveY(Engine::Transform& transform, float end, float duration, bool snapping = false);
Tweener DOLocalMoveZ(Engine::Transform& transform, float end, float duration, bool snapping = false);

// Rotations to (or by) Euler angles in degrees, world or local.
Tweener DORotate(Engine::Transform& transform, Engine::Vector3 angles, float duration,
                 RotateMode mode = RotateMode::Fast);
Tweener DOLocalRotate(Engine::Transform& transform, Engine::Vector3 angles, float duration,
                      RotateMode mode = RotateMode::Fast);

// The local scale.
Tweener DOScale(Engine::Transform& transform, Engine::Vector3 end, float duration);
Tweener DOScale(Engine::Transform& transform, float end, float duration);
Tweener DOScaleX(Engine::Transform& transform, float end, float duration);
Tweener DOScaleY(Engine::Transform& transform, float end, float duration);
Tweener DOScaleZ(Engine::Transform& transform, float end, float duration);

// Along a path from the position at the start through the waypoints (world or local); SetOrientToPath
// turns the transform (world or local rotation) as the mode says.
Tweener DOPath(Engine::Transform& transform, std::vector<Engine::Vector3> waypoints, float duration,
               PathType type = PathType::Linear, PathMode mode = PathMode::Full3D,
               int resolution = Path::DefaultResolution);
Tweener DOLocalPath(Engine::Transform& transform, std::vector<Engine::Vector3> waypoints, float duration,
                    PathType type = PathType::Linear, PathMode mode = PathMode::Full3D,
                    int resolution = Path::DefaultResolution);

// Punches and shakes of the local position, the local Euler angles and the local scale (see Tween::Punch
// and Tween::Shake); a single strength counts on every axis.
Tweener DOPunchPosition(Engine::Transform& transform, Engine::Vector3 punch, float duration, int vibrato = 10,
                        float elasticity = 1);
Tweener DOPunchRotation(Engine::Transform& transform, Engine::Vector3 punch, float duration, int vibrato = 10,
                        float elasticity = 1);
Tweener DOPunchScale(Engine::Transform& transform, Engine::Vector3 punch, float duration, int vibrato = 10,
                     float elasticity = 1);
Tweener DOShakePosition(Engine::Transform& transform, float duration, Engine::Vector3 strength,
                        int vibrato = 10, float randomness = 90, bool snapping = false, bool fadeOut = true);
Tweener DOShakePosition(Engine::Transform& transform, float duration, float strength = 1, int vibrato = 10,
                        float randomness = 90, bool snapping = false, bool fadeOut = true);
Tweener DOShakeRotation(Engine::Transform& transform, float duration, Engine::Vector3 strength,
                        int vibrato = 10, float randomness = 90, bool fadeOut = true);
Tweener DOShakeScale(Engine::Transform& transform, float duration, Engine::Vector3 strength, int vibrato = 10,
                     float randomness = 90, bool fadeOut = true);

}  // namespace Tovak::Tween
