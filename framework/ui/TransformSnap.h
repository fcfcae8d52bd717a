/*
 * Declares a component whose following is a single Rx subscription, started by SnapTo or OnEnable
 * and ended by Free, OnDisable or OnDestroy.
 */
#pragma once

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/Transform.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Framework {

// Keeps its object at a target's world position, every frame, while enabled with a target.
class TransformSnap : public Engine::Component {
public:
    TransformSnap() = default;
    // Takes over the target but not the subscription, whose callback is bound to the other
    // object's this; the copy starts its own when enabled.
    TransformSnap(const TransformSnap& other) : Engine::Component(other), _snapTarget(other._snapTarget) {}

    void SnapTo(Engine::Transform& target);
    // Forgets the target too, so enabling the object again does not resume the following.
    void Free();

protected:
    void OnEnable() override;
    void OnDisable() override { Deactivate(); }
    void OnDestroy() override { Deactivate(); }

private:
    void Activate();
    void Deactivate();

    Engine::Ref<Engine::Transform> _snapTarget;
    Engine::NotCopied<Rx::Disposable> _snapDisposable;

public:
    using Level = Di::Level<TransformSnap>;
    using References = Engine::References<&TransformSnap::_snapTarget>;
};

}  // namespace Tovak::Framework
