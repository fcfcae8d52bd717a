#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Liveness.h"
#include "platform/engine/scene/ComponentType.h"

namespace Tovak::Tasks {
template <typename T>
class Task;
}  // namespace Tovak::Tasks

namespace Tovak::Engine {

class SceneObject;
class Transform;
class World;

namespace Detail {
struct Copier;
struct Lifecycle;
}  // namespace Detail

class Component;
void Destroy(Component& component);

using RoutineId = std::uint64_t;

// The base of everything that sits on a scene object: transforms, views, services, renderers. A component is
// owned by its object (held by std::shared_ptr so that the container can hand it out); everything else refers
// to it through Ref, or through the shared pointer, which keeps its memory but not its life: once destroyed
// it reads as destroyed and Object() throws.
//
// The lifecycle, for components of objects in a loaded scene (a template's objects run none of it):
// - OnCreate: once, when the component is added to an object that is active in the hierarchy, or when its
//   object first becomes active (creating a copy of a template runs it for the copy's active objects after
//   the container has injected them). It runs whether or not the component is enabled.
// - OnEnable: right after OnCreate when the component is enabled, and each time it becomes enabled and
//   active in the hierarchy again (SetEnabled(true), its object or a parent activated, reparented under an
//   active parent).
// - OnStart: once, in the Update phase of the first frame that begins that phase with the component
//   enabled and not yet started, before any update of that frame. A component enabled during the Update
//   phase (created, activated or enabled by another component's step) starts in the next frame, so a start
//   never runs inside the instantiation or activation that made it.
// - OnUpdate (FramePhase::Update) and OnLateUpdate (FramePhase::LateUpdate): every frame while enabled, from
//   the frame it started in, in the order the components were last enabled. A component enabled during the
//   phase is first stepped in the next frame; one disabled or destroyed during it is not stepped again.
// - OnDisable: each time an enabled component stops being enabled and active in the hierarchy, and before
//   OnDestroy. Its routines stop first.
// - OnDestroy: once, when it or its object is destroyed, if OnCreate ran (so also before a start).
// Within one activation, objects run parents first, children in sibling order, and the components of an
// object in the order they were added (the transform first). A step that throws is reported on the console
// and the rest go on. Destroy (deferred) changes nothing until the frame's DeferredDestruction phase;
// DestroyImmediate runs the disable and destroy steps at once. Either way the memory is released in the
// DeferredDestruction phase, so a component may destroy its own object from inside one of its steps.
class Component {
public:
    virtual ~Component();
    Component& operator=(const Component&) = delete;

    // Set false by a class without per-frame steps (the transform): its components are never started or
    // stepped. A subclass that adds per-frame steps sets it back to true.
    static constexpr bool runsEachFrame = true;
    // Set true by the classes the renderer looks for across the whole world (world renderers, world texts,
    // canvases): adding, destroying or moving one (or enabling one above another) counts in
    // Placement::Drawing.
    static constexpr bool soughtByDrawing = false;

    // The object it sits on; throws MissingReferenceException once the component is destroyed.
    SceneObject& Object() const;
    // The object's transform (named so that the class name Transform stays usable in components).
    Transform& GetTransform() const;
    const ComponentType& Type() const { return *type_; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Between its OnEnable and its OnDisable.
    bool IsActiveAndEnabled() const { return enabledNow_; }
    bool IsCreated() const { return created_; }
    bool IsStarted() const { return started_; }
    // True from the call to Destroy (or DestroyImmediate) on, for it or its object.
    bool IsDestroyed() const;

    // Alive until the component's destroy steps have run (or it is freed).
    Core::LivenessToken Token() const { return liveness_.Token(); }

    // Starts a routine: body runs at once, up to its first suspension, and is resumed as its awaits
    // complete; body itself (a lambda's captures) lives as long as the routine. Refused with a console error
    // (returning 0) unless the component is active and enabled. The routine stops when stopped, at the
    // component's disable and at its destroy: it is not resumed again and its frame is destroyed by the end
    // of the frame. A failure is written to the console.
    RoutineId StartRoutine(std::function<Tasks::Task<void>()> body);
    void StopRoutine(RoutineId routine);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId routine) const;

protected:
    Component();
    // A copy is a new component with the original's enabled flag and nothing of its state.
    Component(const Component& other);

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class World;
    friend struct Detail::Lifecycle;
    friend struct Detail::Copier;
    friend void Destroy(Component& component);
    struct Routine;

    World* WorldOf() const;
    void PruneRoutines();
    void Stop(const std::shared_ptr<Routine>& routine);

    SceneObject* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    Core::Liveness liveness_;
    bool enabled_ = true;
    bool created_ = false;
    bool enabledNow_ = false;
    bool started_ = false;
    bool queuedForStart_ = false;
    bool destroyMarked_ = false;
    bool dying_ = false;
    bool destroyed_ = false;
    std::size_t runningSlot_ = static_cast<std::size_t>(-1);
    std::vector<std::shared_ptr<Routine>> routines_;
    RoutineId lastRoutine_ = 0;
};

namespace Detail {

// The first component of class T, and all of them, among those that walk(visit) visits until visit returns
// false.
template <class T, class Walk>
T* FirstComponent(const Walk& walk) {
    T* found = nullptr;
    walk([&found](Component& component) {
        found = dynamic_cast<T*>(&component);
        return found == nullptr;
    });
    return found;
}

template <class T, class Walk>
std::vector<T*> AllComponents(const Walk& walk) {
    std::vector<T*> found;
    walk([&found](Component& component) {
        if (auto* typed = dynamic_cast<T*>(&component)) {
            found.push_back(typed);
        }
        return true;
    });
    return found;
}

}  // namespace Detail

// Destroys the component in the frame's DeferredDestruction phase (at once for a template's component).
// The transform is destroyed only with its object.
void Destroy(Component& component);
// Runs its disable and destroy steps now and takes it off its object.
void DestroyImmediate(Component& component);

}  // namespace Tovak::Engine
