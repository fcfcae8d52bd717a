/*
 * Keeps a component's enabled flag, its routines and its way to destruction. Each routine is a
 * shared record in routines_, from StartRoutine until it is stopped or pruned after finishing;
 * stopping kills its liveness and leaves the release of its memory to the world. Destroy marks the
 * component and queues it with the world, while the Lifecycle calls do the actual enabling and
 * destroying.
 */
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Placement.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/core/Console.h"
#include "platform/engine/scene/Lifecycle.h"
#include "platform/engine/scene/MissingReferenceException.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/tasks/OperationCanceledException.h"
#include "platform/tasks/Task.h"

namespace Tovak::Engine {

namespace {

// Holds a routine's body: ends quietly when cancelled and reports any other failure.
Tasks::Task<> RunRoutine(Tasks::Task<> body) {
    // The cancellation handler has to come before the catch-all, or a cancelled routine would be
    // logged as a failure.
    try {
        co_await std::move(body);
    } catch (const Tasks::OperationCanceledException&) {
    } catch (...) {
        Core::Console::Exception(std::current_exception());
    }
}

}  // namespace

// The body outlives the task (members end in reverse order): a lambda body's captures live in it.
struct Component::Routine {
    std::function<Tasks::Task<void>()> body;
    RoutineId id = 0;
    Core::Liveness alive;
    Tasks::Task<> task;
    // Set by Stop. StartRoutine reads it after the body's first run, when Stop may have come too
    // early to find a task.
    bool stopped = false;
};

Component::Component() = default;

// Only the flag is copied; the source's object and routines are not shared with the copy.
Component::Component(const Component& other) : enabled_(other.enabled_) {}

Core::LivenessToken Detail::TokenOfComponent(const Component& component) {
    return component.Token();
}

Component::~Component() {
    // Everything stops at disable; a component freed without one (a template's) has no routine left to end.
    for (const auto& routine : routines_) {
        routine->alive.Kill();
    }
}

// Tests destroyed_, not destroyMarked_, so a component that is only queued for destruction still
// reaches its object.
SceneObject& Component::Object() const {
    if (destroyed_ || object_ == nullptr) {
        throw MissingReferenceException(
            "The component " + (type_ != nullptr ? type_->id.Name() : std::string()) + " has been destroyed");
    }
    return *object_;
}

Transform& Component::GetTransform() const {
    return Object().Transform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    Placement::StructureChanged();
    // What is found holds the hidden and disabled too; only a canvas's flag counts, for what lies below it.
    if (type_ != nullptr && type_->soughtByDrawing && object_ != nullptr) {
        Detail::Lifecycle::NoteDrawingBelow(*object_, this);
    }
    // Outside a scene only the flag changes, with no lifecycle refresh.
    if (object_ != nullptr && object_->Scene() != nullptr && !destroyed_) {
        Detail::Lifecycle::RefreshComponent(*this, Detail::Lifecycle::CanStart(*object_));
    }
}

// True from the call to Destroy on, before the world has worked through its queue, and also once
// the object itself is destroyed.
bool Component::IsDestroyed() const {
    return destroyMarked_ || (object_ != nullptr && object_->IsDestroyed());
}

World* Component::WorldOf() const {
    return object_ != nullptr ? object_->World() : nullptr;
}

RoutineId Component::StartRoutine(std::function<Tasks::Task<void>()> body) {
    if (!enabledNow_) {
        const std::string where = object_ != nullptr ? object_->Path() : std::string();
        Core::Console::Error("A routine of " + type_->id.Name() + " on \"" + where +
                             "\" was not started: the component is not active and enabled");
        return 0;
    }
    // Finished routines stay in the list until another one is started.
    PruneRoutines();
    auto routine = std::make_shared<Routine>();
    routine->body = std::move(body);
    routine->id = ++lastRoutine_;
    // Listed before the body runs, so that StopRoutine or StopAllRoutines called from inside the
    // body finds it.
    routines_.push_back(routine);
    Tasks::Task<> made;
    try {
        made = routine->body();
    } catch (...) {
        // A throw from the call itself, before there is a task, is logged here; the caller still
        // gets an id.
        Core::Console::Exception(std::current_exception());
        made = Tasks::CompletedTask();
    }
    // The body may have stopped its own routine (or disabled the component) before its first suspension.
    routine->task = RunRoutine(std::move(made)).BindTo(routine->alive.Token());
    // Stop ran while the task was not yet valid and so did not queue the release; it is done here
    // instead.
    if (routine->stopped) {
        if (World* world = WorldOf()) {
            world->ReleaseLater(routine);
        }
    }
    return routine->id;
}

// Callers take the routine out of routines_ first and hold their own reference to it during this
// call.
void Component::Stop(const std::shared_ptr<Routine>& routine) {
    routine->stopped = true;
    routine->alive.Kill();
    if (routine->task.IsValid()) {
        if (World* world = WorldOf()) {
            // Released in the DeferredDestruction phase: the routine may be the code that stops itself.
            world->ReleaseLater(routine);
        }
    }
}

void Component::StopRoutine(RoutineId id) {
    const auto found = std::find_if(routines_.begin(), routines_.end(),
                                    [id](const auto& routine) { return routine->id == id; });
    if (found == routines_.end()) {
        return;
    }
    // A copy of the pointer, because erasing the list's entry could otherwise free the routine
    // before Stop uses it.
    const std::shared_ptr<Routine> routine = *found;
    routines_.erase(found);
    Stop(routine);
}

void Component::StopAllRoutines() {
    // The list is emptied before anything is stopped, so changes to routines_ during the loop
    // cannot disturb the iteration.
    const std::vector<std::shared_ptr<Routine>> routines = std::move(routines_);
    routines_.clear();
    for (const auto& routine : routines) {
        Stop(routine);
    }
}

// A routine still inside its first call has no valid task and counts as running; a stopped one has
// left the list and does not.
bool Component::IsRoutineRunning(RoutineId id) const {
    return std::any_of(routines_.begin(), routines_.end(), [id](const auto& routine) {
        return routine->id == id && !(routine->task.IsValid() && routine->task.IsCompleted());
    });
}

// The validity test keeps a routine whose body, still in its first call, starts another one and so
// gets here.
void Component::PruneRoutines() {
    std::erase_if(routines_,
                  [](const auto& routine) { return routine->task.IsValid() && routine->task.IsCompleted(); });
}

void Destroy(Component& component) {
    if (component.IsDestroyed()) {
        return;
    }
    if (dynamic_cast<Transform*>(&component) != nullptr) {
        throw std::logic_error("A transform is destroyed only with its object");
    }
    World* world = component.WorldOf();
    // With no world there is no queue to wait in, so destruction happens at once.
    if (world == nullptr) {
        Detail::Lifecycle::DestroyNow(component);
        return;
    }
    // Marked before queueing, so a second Destroy returns early and the component is queued once.
    component.destroyMarked_ = true;
    Placement::StructureChanged();
    world->QueueDestroy(component);
}

void DestroyImmediate(Component& component) {
    Detail::Lifecycle::DestroyNow(component);
}

}  // namespace Tovak::Engine
