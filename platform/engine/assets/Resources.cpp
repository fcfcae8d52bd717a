/*
 * Answers a load from the added assets first, then from files under the directory. Files are read
 * anew on each load, as nothing read here is stored in added_.
 */
#include "platform/engine/assets/Resources.h"

#include <exception>
#include <stdexcept>

#include "platform/core/Console.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/storage/Files.h"
#include "platform/engine/storage/PathInside.h"

namespace Tovak::Engine {

Resources::Resources(std::shared_ptr<const AssetTypeRegistry> types, std::filesystem::path directory)
    : types_(std::move(types)), directory_(std::move(directory)) {}

Resources::~Resources() = default;

std::shared_ptr<void> Resources::LoadErased(std::string_view name, Di::TypeId type) const {
    // The key includes the type's name, so an asset added under this name with another type is
    // passed over and the files are tried.
    if (const auto found = added_.find(Key{std::string(name), type.Name()}); found != added_.end()) {
        return found->second.asset;
    }
    std::filesystem::path base;
    try {
        base = PathInside(directory_, name);
    } catch (const std::invalid_argument& error) {
        Core::Console::Error(std::string("No resource: ") + error.what());
        return nullptr;
    }
    for (const std::string& extension : types_->ExtensionsOf(type)) {
        std::filesystem::path file = base;
        // Appended, not replaced: "Config.v2" with ".json" becomes "Config.v2.json".
        file += extension;
        if (!Files::FileExists(file)) {
            continue;
        }
        try {
            return types_->LoadFile(type, file);
        } catch (const std::exception& error) {
            Core::Console::Error("The resource \"" + std::string(name) +
                                 "\" could not be loaded: " + error.what());
            // The first existing file decides: if "Click.wav" fails to load, "Click.ogg" is not
            // tried.
            return nullptr;
        }
    }
    // Reached without a console message when no file exists or the type has no extensions.
    return nullptr;
}

}  // namespace Tovak::Engine
