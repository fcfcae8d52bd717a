#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/ISceneLoader.h"

namespace Tovak::Di {
class Context;
}  // namespace Tovak::Di

namespace Tovak::Engine {
class SceneLoader;
class SceneOperation;
class SceneRegistry;
}  // namespace Tovak::Engine

namespace Tovak::Application {

// The state machine's scene work over the engine's loader. A scene that the configuration's addressable
// map names (filled at log-in: "Lobby" to "Lobby_v4", "Game_Slot") loads by its address and is released
// by the instance it loaded; every other scene loads from the build's list by name. The log-in and overlay
// scenes' contexts are children of the app-wide context; every other scene's context is a child of the
// overlay's while the overlay is loaded.
class SceneLoader final : public ISceneLoader {
public:
    static constexpr std::string_view LogInScene = "LogIn";
    static constexpr std::string_view OverlayScene = "Overlay";

    // All three outlive the loader.
    SceneLoader(Engine::SceneLoader& scenes, const Engine::SceneRegistry& registry, Di::Context& appContext);

    Tasks::Task<> LoadSceneAsync(std::string name, Engine::LoadSceneMode mode, bool makeActive) override;
    Tasks::Task<> UnloadSceneAsync(std::string name) override;
    bool AnyScenePathContains(std::string_view text) const override;

private:
    Di::Context* ParentOf(std::string_view name) const;

    Engine::SceneLoader& scenes_;
    const Engine::SceneRegistry& registry_;
    Di::Context& appContext_;
    // The loads of addressable scenes still loaded, by scene name.
    std::map<std::string, std::shared_ptr<Engine::SceneOperation>, std::less<>> _loadedAddressableScenes;
};

}  // namespace Tovak::Application
