/*
 * Carries out the state machine's loads and unloads on the engine, taking the addressable or the
 * by-name route as the configuration says. An addressable load is kept in a map under the scene's
 * plain name, and the unload consults that map to find the instance to release.
 */
#include "app/SceneLoader.h"

#include <stdexcept>
#include <utility>

#include "framework/Config.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scenes/SceneLoader.h"
#include "platform/engine/scenes/SceneOperation.h"
#include "platform/engine/scenes/SceneRegistry.h"

namespace Tovak::Application {

SceneLoader::SceneLoader(Engine::SceneLoader& scenes, const Engine::SceneRegistry& registry,
                         Di::Context& appContext)
    : scenes_(scenes), registry_(registry), appContext_(appContext) {}

Di::Context* SceneLoader::ParentOf(std::string_view name) const {
    if (name == LogInScene || name == OverlayScene) {
        return &appContext_;
    }
    // Looked up at each load, since the overlay may not be there yet; without it or its context
    // the app-wide context serves.
    if (Engine::Scene* overlay = scenes_.GetSceneByName(OverlayScene)) {
        if (Di::Context* context = scenes_.ContextOf(*overlay)) {
            return context;
        }
    }
    return &appContext_;
}

Tasks::Task<> SceneLoader::LoadSceneAsync(std::string name, Engine::LoadSceneMode mode, bool makeActive) {
    Di::Context* parent = ParentOf(name);
    if (Framework::Config::IsAddressableScene(name)) {
        std::shared_ptr<Engine::SceneOperation> load =
            scenes_.LoadAddressableSceneAsync(Framework::Config::GetAddressableSceneName(name), mode, parent);
        co_await load->Wait();
        if (makeActive && load->GetScene() != nullptr) {
            scenes_.SetActiveScene(*load->GetScene());
        }
        // Recorded only after the wait, so a failed load leaves no entry. The key is the requested
        // name, not the address, because UnloadSceneAsync is given that name.
        _loadedAddressableScenes[name] = std::move(load);
        co_return;
    }
    std::shared_ptr<Engine::SceneOperation> load = scenes_.LoadSceneAsync(name, mode, parent);
    co_await load->Wait();
    if (makeActive) {
        scenes_.SetActiveScene(name);
    }
}

Tasks::Task<> SceneLoader::UnloadSceneAsync(std::string name) {
    // The map decides here rather than the configuration, so a scene is released the way it was
    // loaded even if the configuration has changed in between.
    auto found = _loadedAddressableScenes.find(name);
    if (found != _loadedAddressableScenes.end()) {
        // Moved out first, because the erase destroys the entry that holds it.
        std::shared_ptr<Engine::SceneOperation> load = std::move(found->second);
        _loadedAddressableScenes.erase(found);
        Engine::Scene* scene = load->GetScene();
        if (scene == nullptr) {
            throw std::runtime_error("The addressable scene " + name + " is no longer loaded");
        }
        std::shared_ptr<Engine::SceneOperation> unload = scenes_.UnloadSceneAsync(*scene);
        co_await unload->Wait();
        co_return;
    }
    std::shared_ptr<Engine::SceneOperation> unload = scenes_.UnloadSceneAsync(name);
    co_await unload->Wait();
}

bool SceneLoader::AnyScenePathContains(std::string_view text) const {
    for (const std::string& path : registry_.ScenePaths()) {
        if (path.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace Tovak::Application
