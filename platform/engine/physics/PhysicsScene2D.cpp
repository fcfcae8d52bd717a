/*
 * Turns game time into fixed Box2D steps: OnFrame decides how many, Simulate runs one, and Add and
 * Remove keep the list of bodies in line with Box2D's own. What lives only while the scene is
 * enabled sits in one shared Simulation, made by OnEnable and let go by OnDisable. Box2D's
 * callback only records what began, because the world is locked while it steps; Simulate empties
 * those records afterwards and passes them on through Tell. Bodies are held as Refs and looked up
 * again before use, since receivers may remove them.
 */
#include "platform/engine/physics/PhysicsScene2D.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include <box2d/box2d.h>

#include "platform/core/Console.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/ICollisionReceiver2D.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"

namespace Tovak::Engine {

namespace {

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;

struct BegunContact {
    Ref<Rigidbody2D> a;
    Ref<Rigidbody2D> b;
    b2Vec2 point;
    b2Vec2 normal;  // from a towards b
};

// An overlap with a trigger area that began: both sides' bodies and colliders.
struct BegunOverlap {
    Ref<Rigidbody2D> a;
    Ref<Rigidbody2D> b;
    Ref<Collider2D> colliderA;
    Ref<Collider2D> colliderB;
};

// Records the contacts and the triggers' overlaps that begin while Box2D steps; they are told after the step.
class ContactRecorder : public b2ContactListener {
public:
    std::vector<BegunContact> begun;
    std::vector<BegunOverlap> overlaps;

    void BeginContact(b2Contact* contact) override {
        b2Fixture* a = contact->GetFixtureA();
        b2Fixture* b = contact->GetFixtureB();
        // A sensor contact carries no manifold, so there is no point or normal to record.
        if (a->IsSensor() || b->IsSensor()) {
            overlaps.push_back({BodyOf(a), BodyOf(b), ColliderOf(a), ColliderOf(b)});
            return;
        }
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // points[0] holds a value only when the manifold has points.
        const bool touching = contact->GetManifold()->pointCount > 0;
        begun.push_back({BodyOf(a), BodyOf(b), touching ? manifold.points[0] : b2Vec2_zero, manifold.normal});
    }

private:
    // The cast must name the same type whose address Add stored in the body; ColliderOf does
    // likewise with what AddFixture stored.
    static Rigidbody2D* BodyOf(b2Fixture* fixture) {
        return reinterpret_cast<Rigidbody2D*>(fixture->GetBody()->GetUserData().pointer);
    }
    static Collider2D* ColliderOf(b2Fixture* fixture) {
        return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
    }
};

// Calls one interface on the object's components. The interfaces don't derive from Component, so
// the enabled state is found through a dynamic_cast, just before each call. An exception goes to
// the console and the next receiver is still called.
template <class Receiver, class Call>
void Tell(SceneObject& object, const Call& call) {
    for (Receiver* receiver : object.GetComponents<Receiver>()) {
        const auto* component = dynamic_cast<const Component*>(receiver);
        if (component != nullptr && !component->IsActiveAndEnabled()) {
            continue;
        }
        try {
            call(*receiver);
        } catch (...) {
            Core::Console::Exception(std::current_exception());
        }
    }
}

}  // namespace

struct PhysicsScene2D::Simulation {
    explicit Simulation(Vector2 gravity) : world(b2Vec2(gravity.x, gravity.y)) {
        world.SetContactListener(&contacts);
    }

    // Declared before the world, so it is destroyed after it and the world's listener pointer
    // stays valid.
    ContactRecorder contacts;
    b2World world;
    // The bodies in the order they joined.
    std::vector<Ref<Rigidbody2D>> bodies;
};

PhysicsScene2D::PhysicsScene2D() = default;

PhysicsScene2D::PhysicsScene2D(const PhysicsScene2D& other)
    : Component(other), gravity_(other.gravity_), fixedDeltaTime_(other.fixedDeltaTime_) {}

PhysicsScene2D::~PhysicsScene2D() = default;

void PhysicsScene2D::SetGravity(Vector2 gravity) {
    gravity_ = gravity;
    if (*simulation_ != nullptr) {
        (*simulation_)->world.SetGravity(b2Vec2(gravity.x, gravity.y));
    }
}

void PhysicsScene2D::SetFixedDeltaTime(float seconds) {
    // Written as a negation so that NaN is refused too.
    if (!(seconds > 0)) {
        Core::Console::Error("A physics step must be longer than zero, not " + std::to_string(seconds));
        return;
    }
    fixedDeltaTime_ = seconds;
}

// Starts with a new Box2D world and no owed time. The simulation must exist before Add is called,
// as Add uses it unchecked.
void PhysicsScene2D::OnEnable() {
    *simulation_ = std::make_shared<Simulation>(gravity_);
    *pending_ = 0;
    *phaseHandler_ =
        Object().World()->Loop().AddPhaseHandler(Core::FramePhase::Update, [this] { OnFrame(); });
    // Bodies enabled before it (below it in the same activation, or earlier) join now.
    for (Rigidbody2D* body : Object().GetComponentsInChildren<Rigidbody2D>()) {
        // A body under a nested scene is left to that scene, and one already simulated must not
        // get a second Box2D body.
        if (body->IsActiveAndEnabled() && !body->IsSimulated() &&
            body->Object().GetComponentInParent<PhysicsScene2D>() == this) {
            Add(*body);
        }
    }
}

void PhysicsScene2D::OnDisable() {
    Object().World()->Loop().RemovePhaseHandler(Core::FramePhase::Update, *phaseHandler_);
    *phaseHandler_ = 0;
    // Kept in a local until the loop ends: Detach reads the final velocities from bodies that this
    // world owns.
    const std::shared_ptr<Simulation> simulation = std::move(*simulation_);
    for (const Ref<Rigidbody2D>& body : simulation->bodies) {
        if (Rigidbody2D* alive = body.Get()) {
            alive->Detach();
        }
    }
}

void PhysicsScene2D::Add(Rigidbody2D& body) {
    Simulation& simulation = **simulation_;
    b2BodyDef definition;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&body);
    b2Body* made = simulation.world.CreateBody(&definition);
    simulation.bodies.emplace_back(&body);
    body.Attach(*this, *made);
}

void PhysicsScene2D::Remove(Rigidbody2D& body) {
    Simulation& simulation = **simulation_;
    b2Body* made = *body.body_;
    // Detach comes first because it reads the velocities from the body that DestroyBody frees.
    body.Detach();
    simulation.world.DestroyBody(made);
    std::erase_if(simulation.bodies,
                  [&](const Ref<Rigidbody2D>& held) { return held.Get() == &body || !held; });
}

// Spends the owed game time in fixed steps: with steps of 0.02, a frame of 0.05 runs two and
// carries about 0.01. The simulation is tested before each step because a receiver may have
// disabled the scene during the last one.
void PhysicsScene2D::OnFrame() {
    *pending_ += Object().World()->Loop().DeltaTime();
    int steps = 0;
    while (*pending_ >= fixedDeltaTime_ && steps < MaxStepsPerFrame && *simulation_ != nullptr) {
        *pending_ -= fixedDeltaTime_;
        Simulate(fixedDeltaTime_);
        ++steps;
    }
    // At the limit the backlog is cut to one step at most, so a long frame isn't caught up over
    // many later ones: 1 second runs ten steps, and the 0.8 left becomes 0.02.
    if (steps == MaxStepsPerFrame) {
        *pending_ = std::min<double>(*pending_, fixedDeltaTime_);
    }
}

void PhysicsScene2D::Simulate(float seconds) {
    // Held for the whole step: a receiver may disable this scene, which lets go of its own hold.
    const std::shared_ptr<Simulation> simulation = *simulation_;
    if (simulation == nullptr) {
        return;
    }
    // A copy, because receivers may enable or disable bodies, which changes the simulation's own
    // list during the loop.
    const std::vector<Ref<Rigidbody2D>> bodies = simulation->bodies;
    for (const Ref<Rigidbody2D>& body : bodies) {
        if (Rigidbody2D* alive = body.Get(); alive != nullptr && alive->Scene() == this) {
            alive->PushPlace();
        }
    }
    // Runs once all places are pushed and before the world steps, so a velocity set here counts in
    // this step.
    for (const Ref<Rigidbody2D>& body : bodies) {
        if (Rigidbody2D* alive = body.Get(); alive != nullptr && alive->Scene() == this) {
            Tell<IPhysicsStepReceiver2D>(alive->Object(),
                                         [](IPhysicsStepReceiver2D& receiver) { receiver.OnPhysicsStep(); });
        }
    }
    // Comparing pointers catches a scene disabled by a receiver, and also one disabled and enabled
    // again, which has a new simulation.
    if (*simulation_ != simulation) {
        return;
    }
    simulation->world.Step(seconds, VelocityIterations, PositionIterations);
    for (const Ref<Rigidbody2D>& body : simulation->bodies) {
        if (Rigidbody2D* alive = body.Get(); alive != nullptr && alive->Scene() == this) {
            alive->PullPlace();
        }
    }
    const std::vector<BegunContact> begun = std::move(simulation->contacts.begun);
    simulation->contacts.begun.clear();
    for (const BegunContact& contact : begun) {
        const auto tell = [&](const Ref<Rigidbody2D>& self, const Ref<Rigidbody2D>& other, b2Vec2 normal) {
            // Looked up afresh for each side, as the first side's receivers may have removed
            // either body.
            Rigidbody2D* hearing = self.Get();
            Rigidbody2D* touched = other.Get();
            if (hearing == nullptr || touched == nullptr || hearing->Scene() != this ||
                touched->Scene() != this) {
                return;
            }
            Collision2D collision{{contact.point.x, contact.point.y},
                                  {normal.x, normal.y},
                                  &touched->Object(),
                                  touched,
                                  touched->Object().Name()};
            Tell<ICollisionReceiver2D>(hearing->Object(), [&](ICollisionReceiver2D& receiver) {
                receiver.OnCollisionEnter2D(collision);
            });
        };
        // The recorded normal points from a to b, so a hears it reversed: with a floor as a and a
        // box on it as b it is (0, 1); the box hears that and the floor hears (0, -1).
        tell(contact.a, contact.b, -contact.normal);
        tell(contact.b, contact.a, contact.normal);
    }
    const std::vector<BegunOverlap> overlaps = std::move(simulation->contacts.overlaps);
    simulation->contacts.overlaps.clear();
    for (const BegunOverlap& overlap : overlaps) {
        const auto tell = [&](const Ref<Rigidbody2D>& self, const Ref<Rigidbody2D>& other,
                              const Ref<Collider2D>& otherCollider) {
            Rigidbody2D* hearing = self.Get();
            Rigidbody2D* touched = other.Get();
            Collider2D* collider = otherCollider.Get();
            // A collider disabled since the overlap began is dropped along with bodies that left
            // the scene.
            if (hearing == nullptr || touched == nullptr || collider == nullptr || hearing->Scene() != this ||
                touched->Scene() != this || !collider->IsActiveAndEnabled()) {
                return;
            }
            Tell<ITriggerReceiver2D>(hearing->Object(), [&](ITriggerReceiver2D& receiver) {
                receiver.OnTriggerEnter2D(*collider);
            });
        };
        tell(overlap.a, overlap.b, overlap.colliderB);
        tell(overlap.b, overlap.a, overlap.colliderA);
    }
}

}  // namespace Tovak::Engine
