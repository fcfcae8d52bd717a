#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/di/Container.h"

namespace Tovak::Engine {

class Scene;

// What fills a scene's context when it loads: the bindings, given the loaded scene's objects.
using SceneInstall = std::function<void(Di::Container& container, Scene& scene)>;

// A scene described in code: its name, its path in the build (empty for "Scenes/<name>.scene"), the
// builder that creates its roots, and what binds its context (optional).
//
//   SceneDefinition lobby{"Lobby", "", &BuildLobby, SceneInstaller<LobbyInstaller>()};
struct SceneDefinition {
    std::string name;
    std::string path;
    std::function<void(Scene& scene)> build;
    SceneInstall install;
};

// Installs a TInstaller (a Di::IInstaller) made from the loaded scene and the arguments when it can be made
// so, else from the arguments alone.
template <class TInstaller, class... Args>
SceneInstall SceneInstaller(Args... args) {
    return [args...](Di::Container& container, Scene& scene) {
        if constexpr (std::is_constructible_v<TInstaller, Scene&, const Args&...>) {
            container.Install<TInstaller>(scene, args...);
        } else {
            container.Install<TInstaller>(args...);
        }
    };
}

}  // namespace Tovak::Engine
