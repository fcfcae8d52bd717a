/*
 * Keeps, for each type id, the list of file extensions and an erased loader; the constructor fills
 * in the engine's own types. An unknown type gives an empty list from ExtensionsOf but an
 * exception from LoadFile.
 */
#include "platform/engine/assets/AssetTypeRegistry.h"

#include <stdexcept>

#include "platform/engine/assets/TextAsset.h"
#include "platform/engine/audio/AudioClip.h"

namespace Tovak::Engine {

AssetTypeRegistry::AssetTypeRegistry() {
    Register<TextAsset>({".txt", ".xml", ".json", ".bytes", ".csv", ".yaml"}, &TextAsset::FromFile);
    Register<AudioClip>({".wav", ".ogg"}, &AudioClip::FromFile);
    // Sharing extensions with AudioClip is no clash, because entries are keyed by type and not by
    // extension.
    Register<StreamedAudioClip>({".wav", ".ogg"}, &StreamedAudioClip::FromFile);
}

void AssetTypeRegistry::RegisterErased(Di::TypeId type, std::vector<std::string> extensions,
                                       ErasedLoader load) {
    types_[type] = Type{std::move(extensions), std::move(load)};
}

const std::vector<std::string>& AssetTypeRegistry::ExtensionsOf(Di::TypeId type) const {
    static const std::vector<std::string> none;
    const auto found = types_.find(type);
    // The reference points into the map entry, so registering the type again changes the list a
    // caller still holds.
    return found != types_.end() ? found->second.extensions : none;
}

std::shared_ptr<void> AssetTypeRegistry::LoadFile(Di::TypeId type, const std::filesystem::path& file) const {
    const auto found = types_.find(type);
    if (found == types_.end()) {
        throw std::invalid_argument("No loader reads assets of type " + type.Name());
    }
    std::shared_ptr<void> asset = found->second.load(file);
    // Turns a loader's null into an error, so that callers need not check the result.
    if (asset == nullptr) {
        throw std::runtime_error("\"" + file.string() + "\" holds no asset of type " + type.Name());
    }
    return asset;
}

}  // namespace Tovak::Engine
