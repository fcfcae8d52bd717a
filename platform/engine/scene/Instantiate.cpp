/*
 * Builds the copy of an object tree detached from any scene, attaches it, lets the caller's
 * callback prepare it and only then allows its creation and enable steps. The overloads here pick
 * a parent or a scene and hand an empty ReferenceMap to Copier::Copy. CopyTree fills that map with
 * pairs of original and copy, and Remap reads it in a second pass. Lifecycle::Refresh then runs
 * once before the callback and once after it.
 */
#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/Placement.h"

#include <stdexcept>
#include <utility>

#include "platform/engine/scene/Lifecycle.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/World.h"

namespace Tovak::Engine {

SceneObject& Instantiate(const SceneObject& original, SceneObject& parent,
                         const BeforeCreation& beforeCreation) {
    ReferenceMap map;
    return Detail::Copier::Copy(original, &parent, nullptr, beforeCreation, map);
}

SceneObject& Instantiate(const SceneObject& original, Scene& scene, const BeforeCreation& beforeCreation) {
    ReferenceMap map;
    return Detail::Copier::Copy(original, nullptr, &scene, beforeCreation, map);
}

SceneObject& Instantiate(const SceneObject& original) {
    return Instantiate(original, DefaultSceneFor(original));
}

Scene& DefaultSceneFor(const SceneObject& original) {
    World* world = original.World();
    if (world == nullptr) {
        world = World::Current();
    }
    if (world == nullptr) {
        throw std::logic_error("A copy of \"" + original.Path() + "\" has no parent and no world to go to");
    }
    return world->ActiveScene();
}

namespace Detail {

SceneObject& Copier::Copy(const SceneObject& original, SceneObject* parent, Scene* scene,
                          const BeforeCreation& beforeCreation, ReferenceMap& map) {
    // These refusals come before CopyTree, so a call turned down here has run no copy constructor
    // and left nothing to undo.
    if (parent != nullptr) {
        parent->CheckChildrenNotWalked();
        if (parent->dying_) {
            throw std::logic_error("Cannot place a copy of \"" + original.Path() + "\" under \"" +
                                   parent->Path() + "\": it is being destroyed");
        }
    } else if (scene->rootWalks_ > 0) {
        throw std::logic_error("Cannot change the roots of the scene \"" + scene->Name() +
                               "\" while they are being walked");
    }
    std::unique_ptr<SceneObject> made = CopyTree(original, map);
    // Remapping waits for the whole tree: with children A and B, a component on A that refers to B
    // is copied before B has an entry in the map.
    Remap(*made, map);
    SceneObject& copy = *made;
    // While this is set, Lifecycle::CanStart is false for the copy and everything below it, so a
    // Refresh reached from inside beforeCreation cannot run OnCreate early.
    copy.held_ = true;
    Placement::StructureChanged();
    if (parent != nullptr) {
        copy.parent_ = parent;
        copy.SetSceneRecursively(parent->scene_);
        parent->children_.push_back(std::move(made));
    } else {
        copy.SetSceneRecursively(scene);
        scene->roots_.push_back(std::move(made));
    }
    Lifecycle::NoteDrawingBelow(copy);
    // With canStart false this pass only settles activeInHierarchy_ through the tree, so the
    // callback already reads the right active flags.
    Lifecycle::Refresh(copy, false);
    if (beforeCreation) {
        try {
            beforeCreation(copy);
        } catch (...) {
            copy.held_ = false;
            // The held components never got OnCreate, so created_ is false and they go without
            // OnDestroy.
            Lifecycle::DestroyNow(copy);
            throw;
        }
    }
    copy.held_ = false;
    Lifecycle::Refresh(copy);
    return copy;
}

std::unique_ptr<SceneObject> Copier::CopyTree(const SceneObject& original, ReferenceMap& map) {
    std::unique_ptr<SceneObject> copy(new SceneObject(original.name_));
    copy->tag_ = original.tag_;
    copy->layer_ = original.layer_;
    copy->activeSelf_ = original.activeSelf_;
    map.Add(original, *copy);
    for (const auto& component : original.components_) {
        std::shared_ptr<Component> cloned = component->type_->clone(*component);
        // The clone function is given only the original, so type and owner are filled in here. The
        // list keeps the original's order, which is the order Refresh runs the steps in.
        cloned->type_ = component->type_;
        cloned->object_ = copy.get();
        map.Add(*component, *cloned);
        copy->components_.push_back(std::move(cloned));
    }
    for (const auto& child : original.children_) {
        std::unique_ptr<SceneObject> childCopy = CopyTree(*child, map);
        childCopy->parent_ = copy.get();
        copy->children_.push_back(std::move(childCopy));
    }
    return copy;
}

void Copier::Remap(SceneObject& copy, const ReferenceMap& map) {
    for (const auto& component : copy.components_) {
        component->type_->remap(*component, map);
    }
    for (const auto& child : copy.children_) {
        Remap(*child, map);
    }
}

}  // namespace Detail

}  // namespace Tovak::Engine
