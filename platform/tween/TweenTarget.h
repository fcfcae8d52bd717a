#pragma once

#include <utility>

#include "platform/core/Liveness.h"

namespace Tovak::Engine {
class Component;
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Tween {

// What a tween works on: the key by which Kill, Complete and IsTweening find it, and, for a component or
// a scene object, its life: a tween whose target has been destroyed is killed at its next step, before it
// touches it. The tweens of the engine's components take their component as target; a tween made from a
// getter and a setter takes one through SetTarget. A later layer adds tweens of its own components the
// same way: a getter and a setter with the component as target.
class TweenTarget {
public:
    // No target.
    TweenTarget() = default;
    TweenTarget(const Engine::Component& component);  // NOLINT: a component is a target
    TweenTarget(const Engine::SceneObject& object);   // NOLINT: so is a scene object
    // Any other object, by its address: found by Kill and the like, its life not watched.
    static TweenTarget Id(const void* id) { return TweenTarget(id, Core::LivenessToken(), false); }
    // Any other object with an alive flag of its own.
    static TweenTarget Watched(const void* id, Core::LivenessToken alive) {
        return TweenTarget(id, std::move(alive), true);
    }

    const void* Key() const { return key_; }
    bool IsSet() const { return key_ != nullptr; }
    // Watched, and destroyed since.
    bool IsGone() const { return watched_ && !alive_.IsAlive(); }

    bool operator==(const TweenTarget& other) const { return key_ == other.key_; }

private:
    TweenTarget(const void* key, Core::LivenessToken alive, bool watched)
        : key_(key), alive_(std::move(alive)), watched_(watched) {}

    const void* key_ = nullptr;
    Core::LivenessToken alive_;
    bool watched_ = false;
};

}  // namespace Tovak::Tween
