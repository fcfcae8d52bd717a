/*
 * Drives components through creation, enabling, disabling and destruction by comparing the state
 * of the object tree with flags kept on each component. Refresh walks down from an object,
 * recomputes whether each level is active and has RefreshComponent run the steps that are due.
 * DestroyNow for an object uses the same walk with creation forbidden, then runs the destroy steps
 * and hands the memory to the world. A step may call back into this code, so the flags that stop
 * it from running twice change before it runs, and the lists are walked by index under a
 * WalkGuard.
 */
#include "platform/engine/scene/Lifecycle.h"
#include "platform/core/ExceptionText.h"
#include "platform/engine/scene/Placement.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/core/Console.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"

namespace Tovak::Engine::Detail {

namespace {

// Counts a walk over a list for as long as it lives.
class WalkGuard {
public:
    // A count rather than a flag because walks nest: a step that refreshes the same object takes
    // it from 1 to 2, and the end of the inner walk restores 1, so the outer walk stays marked.
    explicit WalkGuard(int& walks) : walks_(walks) { ++walks_; }
    ~WalkGuard() { --walks_; }
    WalkGuard(const WalkGuard&) = delete;
    WalkGuard& operator=(const WalkGuard&) = delete;

private:
    int& walks_;
};

}  // namespace

// An exception thrown by a step stops here, so the walks go on to the next component and callers
// can finish their own bookkeeping after the step.
void Lifecycle::Invoke(Component& component, Step step, const char* name) {
    try {
        (component.*step)();
    } catch (...) {
        const std::string where = component.object_ != nullptr ? component.object_->Path() : std::string();
        Core::Console::Error(std::string(name) + " of " + component.type_->id.Name() + " on \"" + where +
                             "\" failed: " + Core::CurrentExceptionMessage());
    }
}

bool Lifecycle::CanStart(const SceneObject& object) {
    if (object.scene_ == nullptr || object.scene_->IsCreationHeld()) {
        return false;
    }
    // Copier::Copy sets held_ on the root of the copy alone, so the parents have to be searched:
    // an object two levels below a held root is held back too.
    for (const SceneObject* level = &object; level != nullptr; level = level->parent_) {
        if (level->held_) {
            return false;
        }
    }
    return true;
}

void Lifecycle::Refresh(SceneObject& object) {
    Refresh(object, CanStart(object));
}

void Lifecycle::Refresh(SceneObject& object, bool canStart) {
    // The parent's flag is taken as up to date, which the recursion ensures by setting an object
    // before its children. With activeSelf_ true under an inactive parent the result is false.
    const bool parentActive = object.parent_ == nullptr || object.parent_->activeInHierarchy_;
    object.activeInHierarchy_ = object.activeSelf_ && parentActive && !object.dying_;
    if (object.scene_ != nullptr) {
        const WalkGuard guard(object.componentWalks_);
        // By index: a step may add components, which run their own steps when added.
        for (std::size_t i = 0; i < object.components_.size(); ++i) {
            // The shared pointer keeps the component alive through its steps and stays valid when
            // a step adds a component and the list reallocates.
            const std::shared_ptr<Component> component = object.components_[i];
            RefreshComponent(*component, canStart);
        }
    }
    const WalkGuard guard(object.childWalks_);
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        Refresh(*object.children_[i], canStart);
    }
}

// Runs a step only where the wanted state differs from enabledNow_, so calling it again changes
// nothing. For a new component with canStart false, created_ stays false, so wanted is false and
// nothing runs; a later call with canStart true runs OnCreate and OnEnable if it is enabled and
// its object active.
void Lifecycle::RefreshComponent(Component& component, bool canStart) {
    if (component.destroyed_ || component.dying_) {
        if (component.enabledNow_) {
            Disable(component);
        }
        return;
    }
    const SceneObject& object = *component.object_;
    if (canStart && !component.created_ && object.activeInHierarchy_) {
        // Set before the step, so that a Refresh reached from inside OnCreate does not run it a
        // second time.
        component.created_ = true;
        Invoke(component, &Component::OnCreate, "OnCreate");
        if (component.destroyed_ || component.dying_) {
            return;
        }
    }
    // Worked out after OnCreate, since that step may switch the component or its object off.
    const bool wanted = component.enabled_ && component.created_ && object.activeInHierarchy_;
    if (wanted && !component.enabledNow_ && canStart) {
        Enable(component);
    } else if (!wanted && component.enabledNow_) {
        // Does not depend on canStart: an enabled component gets its OnDisable even while creation
        // is held back.
        Disable(component);
    }
}

void Lifecycle::NoteDrawing(const Component& component) {
    if (component.type_ != nullptr && component.type_->soughtByDrawing) {
        Placement::DrawingChanged();
    }
}

// One count is enough however many matches there are, so the search stops at the first: with three
// renderers below, DrawingChanged runs once.
bool Lifecycle::NoteDrawingBelow(const SceneObject& object, const Component* except) {
    for (const auto& component : object.components_) {
        if (component.get() != except && component->type_ != nullptr && component->type_->soughtByDrawing) {
            Placement::DrawingChanged();
            return true;
        }
    }
    return std::any_of(object.children_.begin(), object.children_.end(),
                       [except](const auto& child) { return NoteDrawingBelow(*child, except); });
}

void Lifecycle::Enable(Component& component) {
    // Set before OnEnable, so that if the step makes the component unwanted, a nested
    // RefreshComponent sees it as enabled and runs the matching OnDisable.
    component.enabledNow_ = true;
    if (component.type_->runsEachFrame) {
        World& world = component.object_->scene_->world_;
        world.AddRunning(component);
        // A component disabled and enabled again before its start is not queued twice while
        // queuedForStart_ stands.
        if (!component.started_ && !component.queuedForStart_) {
            world.QueueStart(component);
        }
    }
    Invoke(component, &Component::OnEnable, "OnEnable");
}

// Callers test enabledNow_ first, and it is cleared before the step, so a Refresh reached from
// inside OnDisable does not come back here.
void Lifecycle::Disable(Component& component) {
    component.enabledNow_ = false;
    if (component.object_ != nullptr && component.object_->scene_ != nullptr) {
        component.object_->scene_->world_.RemoveRunning(component);
    }
    component.StopAllRoutines();
    Invoke(component, &Component::OnDisable, "OnDisable");
}

// In a scene, OnDisable runs for the whole tree before the first OnDestroy, and the object leaves
// its list only after both. A second call, even from one of the object's own steps, finds dying_
// set and returns.
void Lifecycle::DestroyNow(SceneObject& object) {
    if (object.dying_) {
        return;
    }
    if (object.scene_ == nullptr) {
        // A template's object: nothing of its lifecycle ran, so it is simply taken out and freed.
        if (object.parent_ == nullptr) {
            throw std::logic_error("The root \"" + object.name_ + "\" of a template goes with its template");
        }
        object.CheckSiblingsNotWalked();
        object.destroyMarked_ = true;
        auto& siblings = object.Siblings();
        const auto found = std::find_if(siblings.begin(), siblings.end(),
                                        [&object](const auto& sibling) { return sibling.get() == &object; });
        // Moved out before the erase, so the subtree is freed at the return, when the sibling list
        // is whole again.
        const std::unique_ptr<SceneObject> freed = std::move(*found);
        siblings.erase(found);
        return;
    }
    object.CheckSiblingsNotWalked();
    object.destroyMarked_ = true;
    object.dying_ = true;
    Placement::StructureChanged();
    // Inactive from now: the disable steps of everything below, parents first.
    Refresh(object, false);
    DestroySteps(object);
    Kill(object);
    // Looked up only after the steps, because they may have changed the list and moved this
    // object's place in it.
    auto& siblings = object.Siblings();
    const auto found = std::find_if(siblings.begin(), siblings.end(),
                                    [&object](const auto& sibling) { return sibling.get() == &object; });
    std::unique_ptr<SceneObject> buried = std::move(*found);
    siblings.erase(found);
    object.scene_->world_.Bury(std::move(buried));
}

void Lifecycle::DestroySteps(SceneObject& object) {
    object.destroyMarked_ = true;
    Placement::StructureChanged();
    object.dying_ = true;
    {
        const WalkGuard guard(object.componentWalks_);
        for (std::size_t i = 0; i < object.components_.size(); ++i) {
            const std::shared_ptr<Component> component = object.components_[i];
            component->destroyMarked_ = true;
            component->dying_ = true;
            NoteDrawing(*component);
            if (component->enabledNow_) {
                Disable(*component);
            }
            // A component whose object was never active has created_ false and gets no OnDestroy,
            // only the flags and the ended token.
            if (component->created_ && !component->destroyed_) {
                Invoke(*component, &Component::OnDestroy, "OnDestroy");
            }
            component->destroyed_ = true;
            // From its destroy step on it reads as missing, to the steps of the others torn down after it
            // (a sibling's, a parent's under a later sibling) as to everything else.
            component->liveness_.Kill();
        }
    }
    const WalkGuard guard(object.childWalks_);
    for (std::size_t i = 0; i < object.children_.size(); ++i) {
        DestroySteps(*object.children_[i]);
    }
}

// Ends the tokens of the objects themselves, which stay alive until the destroy steps of the whole
// tree have run.
void Lifecycle::Kill(SceneObject& object) {
    object.liveness_.Kill();
    for (const auto& component : object.components_) {
        component->liveness_.Kill();
    }
    for (const auto& child : object.children_) {
        Kill(*child);
    }
}

void Lifecycle::DestroyNow(Component& component) {
    if (component.destroyed_ || component.dying_) {
        return;
    }
    if (dynamic_cast<Transform*>(&component) != nullptr) {
        throw std::logic_error("A transform is destroyed only with its object");
    }
    SceneObject& object = *component.object_;
    // Erasing would shift the indexes of a running walk: in A, B, C at index 1, removing A leaves
    // B, C, the walk moves on to index 2 and C is skipped.
    if (object.componentWalks_ > 0) {
        throw std::logic_error("Cannot destroy a component of \"" + object.Path() +
                               "\" at once while its components are being walked");
    }
    component.destroyMarked_ = true;
    component.dying_ = true;
    Placement::StructureChanged();
    NoteDrawing(component);
    if (component.enabledNow_) {
        Disable(component);
    }
    if (component.created_) {
        Invoke(component, &Component::OnDestroy, "OnDestroy");
    }
    component.destroyed_ = true;
    component.liveness_.Kill();
    const auto found = std::find_if(object.components_.begin(), object.components_.end(),
                                    [&component](const auto& owned) { return owned.get() == &component; });
    // Held here past the erase, so the component is still valid when object_ is cleared below.
    std::shared_ptr<Component> removed = std::move(*found);
    object.components_.erase(found);
    // Counted again because a step may have filled a KeptPerObject while the component was still
    // in the list.
    Placement::StructureChanged();
    component.object_ = nullptr;
    if (object.scene_ != nullptr) {
        object.scene_->world_.Bury(std::move(removed));
    }
}

}  // namespace Tovak::Engine::Detail
