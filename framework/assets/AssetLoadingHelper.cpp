/*
 * Forwards the helper's non-template calls to the running asset system and scene loader. Assets
 * and Scenes fetch the current one at each call and keep no copy, so these must be running before
 * the other methods do their work.
 */
#include "framework/assets/AssetLoadingHelper.h"

#include <stdexcept>

namespace Tovak::Framework {

Engine::AssetSystem& AssetLoadingHelper::Assets() {
    Engine::AssetSystem* assets = Engine::AssetSystem::Current();
    if (assets == nullptr) {
        throw std::logic_error("No asset system is running");
    }
    return *assets;
}

// Throws std::logic_error when no scene loader is running, so the scene methods need no null check
// of their own.
Engine::SceneLoader& AssetLoadingHelper::Scenes() {
    Engine::SceneLoader* scenes = Engine::SceneLoader::Current();
    if (scenes == nullptr) {
        throw std::logic_error("No scene loader is running");
    }
    return *scenes;
}

// Defer puts off the look-up until someone subscribes, so the call itself does not throw without
// an asset system, and each subscription asks for initialisation anew.
Rx::Observable<Rx::Unit> AssetLoadingHelper::InitializeAsync() {
    return Rx::Observable<>::Defer([] { return Assets().InitializeAsync().ToObservable(); });
}

bool AssetLoadingHelper::AssetExists(const std::string& key) {
    return Assets().Exists(key);
}

Engine::AssetHandle<std::int64_t> AssetLoadingHelper::GetDownloadSize(const std::string& address) {
    return Assets().GetDownloadSizeAsync(address);
}

Engine::OperationHandle AssetLoadingHelper::PreloadAsset(const std::string& address, bool autoRelease) {
    return Assets().DownloadDependenciesAsync(address, autoRelease);
}

std::shared_ptr<Engine::SceneOperation> AssetLoadingHelper::LoadSceneAsync(const std::string& sceneName,
                                                                           Engine::LoadSceneMode mode) {
    return Scenes().LoadAddressableSceneAsync(sceneName, mode);
}

std::shared_ptr<Engine::SceneOperation> AssetLoadingHelper::UnloadSceneAsync(Engine::Scene& scene) {
    return Scenes().UnloadSceneAsync(scene);
}

}  // namespace Tovak::Framework
