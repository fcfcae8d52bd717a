#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Liveness.h"
#include "platform/di/TypeId.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/assets/AssetHandle.h"
#include "platform/tasks/CancellationToken.h"

namespace Tovak::Core {
class FrameLoop;
}  // namespace Tovak::Core

namespace Tovak::Engine {

class AssetTypeRegistry;

// The addressable assets: assets loaded asynchronously by address from the catalogues (AssetCatalog), with
// handles (AssetHandle) that count references. Results are delivered in the frame loop's Resumptions
// phase, in the frame the catalogue's entry says (a load started in frame n with an entry of k frames ends
// in frame n + k), never inside the call that starts the load; the progress of a handle moves along
// meanwhile. Main thread only.
//
// - The first load of an entry with a download (or its download, DownloadDependenciesAsync) waits the
//   download's frames; the asset is on the device after it, and a later load takes one frame.
// - A load of an address and type that is already loaded (or loading) shares that load: its handle adds a
//   reference, and when the asset is there it completes at once, in the same call.
// - An address that no catalogue knows, or knows with another type, gives a handle that has failed already
//   (with InvalidKeyException); a load never throws. A failed load is not kept: the next load tries again.
// - Releasing the last reference to a load lets the asset go (a pending load is dropped and never ends);
//   Release(asset) gives back one reference of the load that gave the asset.
// - A cancellation token given to a load releases its handle when cancelled before the load ends: its
//   callbacks never run and its tasks end cancelled.
//
//   AssetSystem assets(loop, types);
//   assets.AddCatalog(catalog);
//   co_await assets.InitializeAsync().Task();
//   AssetHandle<SceneTemplate> popUp = assets.LoadAssetAsync<SceneTemplate>("PopUps/Reward", token);
//   popUp.Completed([](const AssetHandle<SceneTemplate>& done) { Show(done.Result()); });
//   ...
//   assets.Release(popUp.Result());
class AssetSystem {
public:
    AssetSystem(Core::FrameLoop& loop, std::shared_ptr<const AssetTypeRegistry> types);
    ~AssetSystem();
    AssetSystem(const AssetSystem&) = delete;
    AssetSystem& operator=(const AssetSystem&) = delete;

    // The most recently made asset system that still lives, or null.
    static AssetSystem* Current();

    // Catalogues are asked in the order they were added.
    void AddCatalog(std::shared_ptr<AssetCatalog> catalog);

    // Starts the initialisation (once); it ends in the next frame. Later calls share it, and complete at
    // once when it has ended.
    OperationHandle InitializeAsync();
    bool IsInitialized() const;

    // Whether a catalogue knows the address (with any type).
    bool Exists(std::string_view address) const;

    template <class T>
    AssetHandle<T> LoadAssetAsync(std::string_view address, Tasks::CancellationToken token = {}) {
        return AssetHandle<T>(Load(address, Di::TypeOf<T>(), token));
    }

    // The asset is the pointer a load gave (Result of its handle); an asset no load holds is a console
    // warning.
    template <class T>
    void Release(const std::shared_ptr<T>& asset) {
        ReleaseAsset(static_cast<const void*>(asset.get()));
    }
    void ReleaseAsset(const void* asset);

    // The bytes still to download before the address loads, at once.
    AssetHandle<std::int64_t> GetDownloadSizeAsync(std::string_view address);
    // Downloads what the address needs, over the entry's frames (at once when nothing is left to
    // download). With autoReleaseHandle the handle releases itself after its callbacks have run.
    OperationHandle DownloadDependenciesAsync(std::string_view address, bool autoReleaseHandle);

private:
    friend class Detail::AssetLease;

    struct Located {
        std::shared_ptr<AssetCatalog> catalog;
        AssetCatalog::Entry* entry = nullptr;
    };
    struct Pending {
        std::shared_ptr<Detail::AssetOperation> operation;
        std::int64_t start = 0;
        std::int64_t due = 0;
        std::function<std::shared_ptr<void>()> work;
    };

    std::shared_ptr<Detail::AssetLease> Load(std::string_view address, Di::TypeId type,
                                             const Tasks::CancellationToken& token);
    // The first catalogue entry for the address that gives the type (any type when none).
    Located Locate(std::string_view address, Di::TypeId type = {}) const;
    std::shared_ptr<Detail::AssetOperation> MakeOperation(std::string debugName,
                                                          std::string_view address = {},
                                                          Di::TypeId type = {});
    std::shared_ptr<Detail::AssetLease> FailedAtOnce(std::string debugName, std::string_view address,
                                                     Di::TypeId type);
    void Start(std::shared_ptr<Detail::AssetOperation> operation, int frames,
               std::function<std::shared_ptr<void>()> work);
    void Tick();
    void Forget(const Detail::AssetOperation& operation);
    // The last reference is gone.
    void Drop(Detail::AssetOperation& operation);

    Core::FrameLoop& loop_;
    std::shared_ptr<const AssetTypeRegistry> types_;
    std::vector<std::shared_ptr<AssetCatalog>> catalogs_;
    // The loads that are held, by address (one per type).
    std::map<std::string, std::vector<std::shared_ptr<Detail::AssetOperation>>, std::less<>> loads_;
    std::vector<Pending> pending_;
    std::shared_ptr<Detail::AssetOperation> initialization_;
    Core::Liveness alive_;
    Core::EventHandlerId tickHandler_ = 0;
};

}  // namespace Tovak::Engine
