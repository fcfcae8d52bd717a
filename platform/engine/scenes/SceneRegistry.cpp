/*
 * Keeps two separate collections: an ordered build list, searched by name or position, and a map
 * keyed by address. Both ways of adding fill in a missing path first, so the lookups hand out
 * definitions that have one. The lookups return pointers into the collections themselves; one into
 * the build list is good only until the next Add, which may move the vector's elements.
 */
#include "platform/engine/scenes/SceneRegistry.h"

#include <algorithm>
#include <stdexcept>

namespace Tovak::Engine {

namespace {

// A path given by the caller stays; otherwise the name decides it, so "Lobby" gets
// "Scenes/Lobby.scene".
void FillPath(SceneDefinition& scene) {
    if (scene.path.empty()) {
        scene.path = "Scenes/" + scene.name + ".scene";
    }
}

}  // namespace

int SceneRegistry::Add(SceneDefinition scene) {
    if (scene.name.empty()) {
        throw std::invalid_argument("A scene of the build list needs a name");
    }
    if (Find(scene.name) != nullptr) {
        throw std::invalid_argument("The scene \"" + scene.name + "\" is in the build list already");
    }
    FillPath(scene);
    build_.push_back(std::move(scene));
    // The scene is already in the list here, hence the minus one: the first scene gets 0.
    return static_cast<int>(build_.size()) - 1;
}

void SceneRegistry::AddAddressable(std::string address, SceneDefinition scene) {
    FillPath(scene);
    addressable_[std::move(address)] = std::move(scene);
}

const SceneDefinition* SceneRegistry::ByBuildIndex(int index) const {
    // The sign is tested before the cast, since -1 as a size_t would be a huge index.
    return index >= 0 && index < SceneCountInBuildSettings() ? &build_[static_cast<std::size_t>(index)]
                                                             : nullptr;
}

const SceneDefinition* SceneRegistry::Find(std::string_view name) const {
    const int index = BuildIndexOf(name);
    return index < 0 ? nullptr : &build_[static_cast<std::size_t>(index)];
}

int SceneRegistry::BuildIndexOf(std::string_view name) const {
    const auto found = std::find_if(build_.begin(), build_.end(),
                                    [name](const SceneDefinition& scene) { return scene.name == name; });
    return found == build_.end() ? -1 : static_cast<int>(found - build_.begin());
}

std::vector<std::string> SceneRegistry::ScenePaths() const {
    std::vector<std::string> paths;
    for (const SceneDefinition& scene : build_) {
        paths.push_back(scene.path);
    }
    return paths;
}

const SceneDefinition* SceneRegistry::FindAddressable(std::string_view address) const {
    const auto found = addressable_.find(address);
    return found != addressable_.end() ? &found->second : nullptr;
}

}  // namespace Tovak::Engine
