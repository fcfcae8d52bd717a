/*
 * Moves a transform to a random offset from its rest position each frame until a countdown runs
 * out, then holds it at rest. OnCreate picks the transform, OnEnable records the rest position,
 * and OnUpdate works from those two.
 */
#include "slots/orchard/views/ObjectShaker.h"

#include <cmath>

#include "platform/core/FrameLoop.h"
#include "platform/core/Random.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/scene/World.h"

namespace Tovak::SlotClient {

namespace {

// A point drawn evenly inside the unit sphere (a draw outside it is drawn again).
Engine::Vector3 InsideUnitSphere() {
    Core::Random& random = Core::Random::Shared();
    // About 52% of the cube lies inside the sphere, so this takes about two rounds on average.
    while (true) {
        const auto axis = [&random] { return static_cast<float>(random.NextDouble() * 2 - 1); };
        const Engine::Vector3 point(axis(), axis(), axis());
        if (point.x * point.x + point.y * point.y + point.z * point.z <= 1) {
            return point;
        }
    }
}

}  // namespace

void ObjectShaker::OnCreate() {
    if (objTransform.Get() == nullptr) {
        objTransform = &Object().Transform();
    }
}

void ObjectShaker::OnEnable() {
    if (Engine::Transform* shaken = objTransform.Get()) {
        // A move made elsewhere while this is enabled is lost, since OnUpdate writes from this
        // position every frame.
        originalPos = shaken->LocalPosition();
    }
}

void ObjectShaker::OnUpdate() {
    Engine::Transform* shaken = objTransform.Get();
    if (shaken == nullptr) {
        return;
    }
    if (shakeDuration > 0) {
        const Engine::Vector3 offset = InsideUnitSphere();
        shaken->SetLocalPosition(Engine::Vector3(originalPos.x + offset.x * shakeAmount,
                                                 originalPos.y + offset.y * shakeAmount,
                                                 originalPos.z + offset.z * shakeAmount));
        // With a factor of 2, a duration of 1 lasts half a second.
        shakeDuration -= static_cast<float>(Object().World()->Loop().DeltaTime()) * decreaseFactor;
    } else {
        // The last subtraction can end below 0; this brings it back to exactly 0.
        shakeDuration = 0;
        shaken->SetLocalPosition(originalPos);
    }
}

}  // namespace Tovak::SlotClient
