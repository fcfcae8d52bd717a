/*
 * Builds a target from a component or a scene object: its address becomes the key and its liveness
 * token is watched, so IsGone reports its destruction.
 */
#include "platform/tween/TweenTarget.h"

#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Tween {

TweenTarget::TweenTarget(const Engine::Component& component)
    : TweenTarget(static_cast<const void*>(&component), component.Token(), true) {}

TweenTarget::TweenTarget(const Engine::SceneObject& object)
    : TweenTarget(static_cast<const void*>(&object), object.Token(), true) {}

}  // namespace Tovak::Tween
