#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "framework/logging/Log.h"
#include "platform/engine/assets/AssetHandle.h"
#include "platform/engine/assets/AssetReference.h"
#include "platform/engine/assets/AssetSystem.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scenes/SceneLoader.h"
#include "platform/engine/scenes/SceneOperation.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace Tovak::Framework {

// The one entry to the addressable assets, over the current asset system and scene loader: loads in the
// stream, awaitable and callback styles, releases, existence, download sizes and preloads, and scenes.
class AssetLoadingHelper {
public:
    // The scene loads' priority; the loader runs its operations in the order they were asked for.
    static constexpr int SceneLoadPriority = 100;

    // The current asset system; throws std::logic_error when there is none.
    static Engine::AssetSystem& Assets();

    static Rx::Observable<Rx::Unit> InitializeAsync();

    // One asset, on subscription. Leaving before the asset arrived (or after a failure) writes "Operation
    // released" and gives the load back; after a load the subscriber owns the asset (ReleaseAsset).
    template <class T>
    static Rx::Observable<std::shared_ptr<T>> LoadAsset(std::string key);
    // The asset, or none when the token was cancelled by the time it arrived (the asset is then released).
    template <class T>
    static Tasks::Task<std::shared_ptr<T>> LoadAssetTask(std::string key, Tasks::CancellationToken token);
    static Rx::Observable<std::shared_ptr<Engine::SceneTemplate>> LoadSceneObject(std::string key) {
        return LoadAsset<Engine::SceneTemplate>(std::move(key));
    }
    static Tasks::Task<std::shared_ptr<Engine::SceneTemplate>> LoadSceneObjectTask(
        std::string key, Tasks::CancellationToken token) {
        return LoadAssetTask<Engine::SceneTemplate>(std::move(key), std::move(token));
    }
    // The callback style: an unknown address gives the error callback at once; cancelling releases the
    // load and no callback runs.
    template <class T>
    static void LoadAssetAsync(const std::string& address, std::function<void(std::shared_ptr<T>)> callback,
                               std::function<void()> errorCallback, Tasks::CancellationToken token = {});
    static void LoadSceneObjectAsync(const std::string& address,
                                     std::function<void(std::shared_ptr<Engine::SceneTemplate>)> callback,
                                     std::function<void()> errorCallback,
                                     Tasks::CancellationToken token = {}) {
        LoadAssetAsync<Engine::SceneTemplate>(address, std::move(callback), std::move(errorCallback),
                                              std::move(token));
    }

    static bool AssetExists(const std::string& key);
    template <class T>
    static void ReleaseAsset(const std::shared_ptr<T>& asset) {
        if (asset != nullptr) {
            Assets().Release(asset);
        }
    }
    static void ReleaseSceneObject(const std::shared_ptr<Engine::SceneTemplate>& sceneObject) {
        ReleaseAsset(sceneObject);
    }
    static void ReleaseHandle(const Engine::OperationHandle& handle) {
        if (handle.IsValid()) {
            handle.Release();
        }
    }
    static Engine::AssetHandle<std::int64_t> GetDownloadSize(const std::string& address);
    static Engine::OperationHandle PreloadAsset(const std::string& address, bool autoRelease);
    // Downloads the reference's dependencies when anything is left to download; failures reach the awaiter.
    template <class T>
    static Tasks::Task<void> PreloadAsset(Engine::AssetReference<T> reference, bool autoRelease);

    static std::shared_ptr<Engine::SceneOperation> LoadSceneAsync(const std::string& sceneName,
                                                                  Engine::LoadSceneMode mode);
    static std::shared_ptr<Engine::SceneOperation> UnloadSceneAsync(Engine::Scene& scene);

private:
    static Engine::SceneLoader& Scenes();
};

template <class T>
Rx::Observable<std::shared_ptr<T>> AssetLoadingHelper::LoadAsset(std::string key) {
    return Rx::Observable<>::Create<std::shared_ptr<T>>([key](Rx::Observer<std::shared_ptr<T>> observer) {
        Engine::AssetHandle<T> handle = Assets().LoadAssetAsync<T>(key);
        if (!handle.IsValid()) {
            throw std::logic_error("The load of " + key + " gave no valid handle");
        }
        auto completed = std::make_shared<bool>(false);
        auto waiting = handle.ToObservable().Subscribe(
            [observer, completed](const std::shared_ptr<T>& asset) {
                *completed = true;
                observer.OnNext(asset);
                observer.OnCompleted();
            },
            [observer](std::exception_ptr error) { observer.OnError(error); });
        return Rx::Disposable::Create([waiting, handle, completed] {
            waiting.Dispose();
            if (!*completed && handle.IsValid()) {
                Framework::Log::Info("Operation released");
                handle.Release();
            }
        });
    });
}

template <class T>
Tasks::Task<std::shared_ptr<T>> AssetLoadingHelper::LoadAssetTask(std::string key,
                                                                  Tasks::CancellationToken token) {
    Engine::AssetHandle<T> handle = Assets().LoadAssetAsync<T>(key);
    std::exception_ptr failure;
    std::shared_ptr<T> asset;
    try {
        asset = co_await handle.Task();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure != nullptr) {
        ReleaseHandle(handle);
        std::rethrow_exception(failure);
    }
    if (token.IsCancellationRequested()) {
        ReleaseAsset(asset);
        co_return nullptr;
    }
    co_return asset;
}

template <class T>
void AssetLoadingHelper::LoadAssetAsync(const std::string& address,
                                        std::function<void(std::shared_ptr<T>)> callback,
                                        std::function<void()> errorCallback, Tasks::CancellationToken token) {
    auto fail = [errorCallback] {
        if (errorCallback) {
            errorCallback();
        }
    };
    if (!AssetExists(address)) {
        fail();
        return;
    }
    Engine::AssetHandle<T> handle = Assets().LoadAssetAsync<T>(address, token);
    if (handle.IsDone()) {
        if (handle.Status() != Engine::AsyncOperationStatus::Succeeded) {
            Log::Error(handle.OperationException());
            fail();
        } else if (callback) {
            callback(handle.Result());
        }
        return;
    }
    handle.Completed([callback, fail, token](const Engine::AssetHandle<T>& done) {
        if (done.Status() != Engine::AsyncOperationStatus::Succeeded) {
            fail();
        } else if (callback && !token.IsCancellationRequested()) {
            callback(done.Result());
        }
    });
}

template <class T>
Tasks::Task<void> AssetLoadingHelper::PreloadAsset(Engine::AssetReference<T> reference, bool autoRelease) {
    Engine::AssetHandle<std::int64_t> size = GetDownloadSize(reference.Address());
    const std::shared_ptr<std::int64_t> bytes = co_await size.Task();
    ReleaseHandle(size);
    if (bytes != nullptr && *bytes != 0) {
        Engine::OperationHandle download = PreloadAsset(reference.Address(), autoRelease);
        co_await download.Task();
    }
}

}  // namespace Tovak::Framework
