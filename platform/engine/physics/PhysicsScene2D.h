#pragma once

#include <memory>

#include "platform/core/Event.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"

namespace Tovak::Engine {

class Rigidbody2D;

// The 2D physics (Box2D) of the bodies below it: a component on the root of the simulated hierarchy. While it
// is enabled it steps its bodies on a fixed step of game time, right after the components' updates (its
// handler follows the world's in FramePhase::Update); a frame runs as many steps as its game time holds, at
// most MaxStepsPerFrame, and keeps the remainder for the next frame.
//
// A step: each body takes its transform's place when something else moved it, the bodies' objects hear
// OnPhysicsStep (IPhysicsStepReceiver2D), Box2D steps, the transforms take the bodies' places, and then the
// contacts that began in the step are told (ICollisionReceiver2D), then the overlaps with trigger areas that
// began in it (ITriggerReceiver2D), on the main thread, outside Box2D. So a receiver may disable or destroy
// bodies, this one included: a contact or an overlap whose body or collider has gone is dropped.
class PhysicsScene2D : public Component {
public:
    static constexpr float DefaultFixedDeltaTime = 0.02f;
    static constexpr int MaxStepsPerFrame = 10;

    PhysicsScene2D();
    PhysicsScene2D(const PhysicsScene2D& other);
    ~PhysicsScene2D() override;

    // In world units per second squared; (0, -9.81) by default.
    Vector2 Gravity() const { return gravity_; }
    void SetGravity(Vector2 gravity);
    float FixedDeltaTime() const { return fixedDeltaTime_; }
    // Steps of zero or less are refused with a console error.
    void SetFixedDeltaTime(float seconds);

    // One step of the given length now; nothing while disabled.
    void Simulate(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Rigidbody2D;
    struct Simulation;

    void Add(Rigidbody2D& body);
    void Remove(Rigidbody2D& body);
    void OnFrame();

    Vector2 gravity_{0, -9.81f};
    float fixedDeltaTime_ = DefaultFixedDeltaTime;
    NotCopied<std::shared_ptr<Simulation>> simulation_;
    NotCopied<Core::EventHandlerId> phaseHandler_;
    NotCopied<double> pending_;
};

}  // namespace Tovak::Engine
