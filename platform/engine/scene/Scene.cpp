/*
 * Owns a scene's ordered roots and brings them into the lifecycle. AdoptRoot appends an object and
 * refreshes it, while the last CreationHold to end refreshes the roots already there. Both rely on
 * rootWalks_, which makes an append during a walk throw.
 */
#include "platform/engine/scene/Scene.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/scene/Lifecycle.h"
#include "platform/engine/scene/Placement.h"

namespace Tovak::Engine {

Scene::Scene(Engine::World& world, std::string name) : world_(world), name_(std::move(name)) {}

Scene::~Scene() = default;

SceneObject& Scene::Root(std::size_t index) const {
    return *roots_.at(index);
}

std::vector<SceneObject*> Scene::Roots() const {
    return SceneObject::Pointers(roots_);
}

SceneObject* Scene::FindRoot(std::string_view name) const {
    const auto found =
        std::find_if(roots_.begin(), roots_.end(), [name](const auto& root) { return root->Name() == name; });
    return found == roots_.end() ? nullptr : found->get();
}

SceneObject& Scene::AdoptRoot(std::unique_ptr<SceneObject> root) {
    if (!liveness_.IsAlive()) {
        throw std::logic_error("The scene \"" + name_ + "\" has been destroyed: it takes no new objects");
    }
    if (rootWalks_ > 0) {
        throw std::logic_error("Cannot change the roots of the scene \"" + name_ +
                               "\" while they are being walked");
    }
    // The push_back below empties root, so the reference is taken first; it stays valid because
    // the object itself does not move.
    SceneObject& adopted = *root;
    adopted.SetSceneRecursively(this);
    roots_.push_back(std::move(root));
    Placement::StructureChanged();
    Detail::Lifecycle::NoteDrawingBelow(adopted);
    Detail::Lifecycle::Refresh(adopted);
    return adopted;
}

Scene::CreationHold::CreationHold(Scene& scene) : scene_(scene) {
    ++scene_.holds_;
}

Scene::CreationHold::~CreationHold() {
    if (--scene_.holds_ > 0) {
        return;
    }
    // While the count is raised AdoptRoot throws, so an append from inside Refresh cannot shift
    // the list under the loop.
    ++scene_.rootWalks_;
    for (std::size_t i = 0; i < scene_.roots_.size(); ++i) {
        Detail::Lifecycle::Refresh(*scene_.roots_[i]);
    }
    --scene_.rootWalks_;
}

}  // namespace Tovak::Engine
