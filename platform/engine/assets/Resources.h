#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/di/TypeId.h"

namespace Tovak::Engine {

class AssetTypeRegistry;

// The built-in resources: assets that ship with the program, loaded synchronously by name. A name is a
// path under the assets folder without the extension ("LogConfigRelease", "Audio/Sounds/Click"); the file
// is the first of "<name><extension>" over the extensions registered for the type. Assets made in code
// (a template built by its builder, a settings object) are added by name and come first. A name that
// holds nothing gives none; so does a name that would leave the folder or a file its loader refuses,
// both reported on the console. Main thread only.
//
//   Resources resources(types, "assets");
//   std::shared_ptr<TextAsset> config = resources.Load<TextAsset>("LogConfigRelease");
//   resources.Add<SceneTemplate>("Zendesk", SceneTemplate::Build("Zendesk", BuildSupportView));
class Resources {
public:
    Resources(std::shared_ptr<const AssetTypeRegistry> types, std::filesystem::path directory);
    ~Resources();

    const std::filesystem::path& Directory() const { return directory_; }
    void SetDirectory(std::filesystem::path directory) { directory_ = std::move(directory); }

    template <class T>
    void Add(std::string name, std::shared_ptr<T> asset) {
        added_[Key{std::move(name), Di::TypeOf<T>().Name()}] = Added{Di::TypeOf<T>(), std::move(asset)};
    }

    template <class T>
    std::shared_ptr<T> Load(std::string_view name) const {
        return std::static_pointer_cast<T>(LoadErased(name, Di::TypeOf<T>()));
    }

private:
    using Key = std::pair<std::string, std::string>;
    struct Added {
        Di::TypeId type;
        std::shared_ptr<void> asset;
    };

    std::shared_ptr<void> LoadErased(std::string_view name, Di::TypeId type) const;

    std::shared_ptr<const AssetTypeRegistry> types_;
    std::filesystem::path directory_;
    std::map<Key, Added> added_;
};

}  // namespace Tovak::Engine
