#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scenes/SceneDefinition.h"

namespace Tovak::Engine {

// The scenes the program can load: the build's list, where a scene's build index is its place, and the
// addressable scenes, loaded by address ("Lobby_v4"). Filled at start-up; read by SceneLoader.
class SceneRegistry {
public:
    // Adds the scene at the end of the build list and gives its build index. Throws std::invalid_argument
    // for an empty name or a name already in the list.
    int Add(SceneDefinition scene);
    // Adding an address again replaces its scene.
    void AddAddressable(std::string address, SceneDefinition scene);

    int SceneCountInBuildSettings() const { return static_cast<int>(build_.size()); }
    // Null for an index outside the list.
    const SceneDefinition* ByBuildIndex(int index) const;
    // The scene of the build list with the name, or null.
    const SceneDefinition* Find(std::string_view name) const;
    // -1 when the name is not in the build list.
    int BuildIndexOf(std::string_view name) const;
    // The paths of the build list, by build index.
    std::vector<std::string> ScenePaths() const;

    const SceneDefinition* FindAddressable(std::string_view address) const;
    bool HasAddressable(std::string_view address) const { return FindAddressable(address) != nullptr; }

private:
    std::vector<SceneDefinition> build_;
    std::map<std::string, SceneDefinition, std::less<>> addressable_;
};

}  // namespace Tovak::Engine
