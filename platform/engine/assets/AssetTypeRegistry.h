#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/di/TypeId.h"

namespace Tovak::Engine {

// How assets of each type are read from files, for the built-in resources (Resources) and the addressable
// assets that a catalogue keeps in files (AssetCatalog::AddFile). A type is any class; an asset is held by
// std::shared_ptr. The engine's own types are registered from the start: text assets (TextAsset) and
// audio clips (AudioClip, a ".wav" file else an ".ogg" file, and the same streamed, StreamedAudioClip).
//
// A layer that brings an asset type registers it once at start-up, before anything loads it: the file
// extensions that hold the type, in the order Resources tries them, and a loader that reads one file. The
// loader throws when the file is not a valid asset of the type (the load then fails with that error);
// registering a type again replaces its extensions and loader.
//
//   types.Register<Texture>({".png", ".jpg"}, [](const std::filesystem::path& file) {
//       return Texture::Decode(Files::ReadAllBytes(file));
//   });
//
//   std::shared_ptr<Texture> icon = resources.Load<Texture>("Icons/Coin");
//   AssetHandle<Texture> banner = assets.LoadAssetAsync<Texture>("Lobby/Banner");
class AssetTypeRegistry {
public:
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(const std::filesystem::path& file)>;

    AssetTypeRegistry();

    template <class T>
    void Register(std::vector<std::string> extensions, Loader<T> loader) {
        RegisterErased(
            Di::TypeOf<T>(), std::move(extensions),
            [loader = std::move(loader)](const std::filesystem::path& file) -> std::shared_ptr<void> {
                return loader(file);
            });
    }

    bool IsRegistered(Di::TypeId type) const { return types_.find(type) != types_.end(); }
    // The extensions of the type, in order; none for a type not registered.
    const std::vector<std::string>& ExtensionsOf(Di::TypeId type) const;

    // The file read as an asset of the type. Throws std::invalid_argument for a type not registered, and
    // whatever the loader throws; a loader that gives nothing is an error too.
    std::shared_ptr<void> LoadFile(Di::TypeId type, const std::filesystem::path& file) const;
    template <class T>
    std::shared_ptr<T> LoadFile(const std::filesystem::path& file) const {
        return std::static_pointer_cast<T>(LoadFile(Di::TypeOf<T>(), file));
    }

private:
    using ErasedLoader = std::function<std::shared_ptr<void>(const std::filesystem::path&)>;
    struct Type {
        std::vector<std::string> extensions;
        ErasedLoader load;
    };

    void RegisterErased(Di::TypeId type, std::vector<std::string> extensions, ErasedLoader load);

    std::unordered_map<Di::TypeId, Type> types_;
};

}  // namespace Tovak::Engine
