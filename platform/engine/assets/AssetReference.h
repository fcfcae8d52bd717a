#pragma once

#include <string>
#include <utility>

#include "platform/core/Console.h"
#include "platform/engine/assets/AssetHandle.h"
#include "platform/engine/assets/AssetSystem.h"
#include "platform/tasks/CancellationToken.h"

namespace Tovak::Engine {

// A field that names an addressable asset of type T by its address: a template holds one, and each copy of
// the template holds its own copy of the address, without the copied one's load. Loading goes through an
// asset system and keeps the handle, which the three forms of waiting then serve:
//
//   AssetReference<SceneTemplate> popUp{"PopUps/Reward"};
//   popUp.LoadAssetAsync(assets).Completed([](const AssetHandle<SceneTemplate>& done) { ... });
//   std::shared_ptr<SceneTemplate> loaded = co_await popUp.LoadAssetAsync(assets).Task();
//   popUp.LoadAssetAsync(assets).ToObservable()   // one value, or the error
//   ...
//   popUp.ReleaseAsset();
//
// One load at a time: loading again while the handle is held is a console error and gives the held handle.
// The reference owns its load: its destruction (with the component that holds it) releases the handle, and
// with it every copy of that handle. Main thread only.
template <class T>
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string address) : address_(std::move(address)) {}
    // The address only: a copy has not loaded anything.
    AssetReference(const AssetReference& other) : address_(other.address_) {}
    AssetReference& operator=(const AssetReference& other) {
        if (this != &other) {
            ReleaseAsset();
            address_ = other.address_;
        }
        return *this;
    }
    // Releases the handle it holds, so that a destroyed owner leaves no load behind and hears no callback.
    ~AssetReference() { ReleaseAsset(); }

    const std::string& Address() const { return address_; }
    // It names an address (which a catalogue may still not know).
    bool RuntimeKeyIsValid() const { return !address_.empty(); }

    // Loads the asset through the asset system and keeps the handle.
    AssetHandle<T> LoadAssetAsync(AssetSystem& assets, Tasks::CancellationToken token = {}) {
        if (handle_.IsValid()) {
            Core::Console::Error("The asset reference \"" + address_ +
                                 "\" is loaded already: release it before loading it again");
            return handle_;
        }
        handle_ = assets.LoadAssetAsync<T>(address_, std::move(token));
        return handle_;
    }

    // The handle of the load until it is released; not valid before a load.
    const AssetHandle<T>& Handle() const { return handle_; }
    bool IsValid() const { return handle_.IsValid(); }
    // The loaded asset; null before it has loaded, after a failure and once released.
    std::shared_ptr<T> Asset() const { return handle_.IsValid() ? handle_.Result() : nullptr; }

    // Gives the handle back to the asset system; nothing when none is held.
    void ReleaseAsset() {
        if (handle_.IsValid()) {
            handle_.Release();
        }
        handle_ = {};
    }

private:
    std::string address_;
    AssetHandle<T> handle_;
};

}  // namespace Tovak::Engine
