/*
 * Stores one entry per address and decides how its asset comes about: a failure goes before a
 * maker, and a maker before a file. The add methods reset the entry through Replace and return it,
 * so that the setters can be chained. The asset system asks Gives before it starts a load, then
 * calls Make and MarkDownloaded when the load is due.
 */
#include "platform/engine/assets/AssetCatalog.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/assets/AssetTypeRegistry.h"

namespace Tovak::Engine {

AssetCatalog::Entry& AssetCatalog::Entry::Frames(int frames) {
    frames_ = std::max(frames, 1);
    return *this;
}

AssetCatalog::Entry& AssetCatalog::Entry::DownloadSize(std::int64_t bytes) {
    downloadSize_ = std::max<std::int64_t>(bytes, 0);
    // A new size counts as not downloaded, so the entry's own frame count applies again.
    downloaded_ = false;
    return *this;
}

void AssetCatalog::Entry::MarkDownloaded() {
    // Must come before the size is cleared. An entry that had no download keeps its frames; one
    // with 52000 bytes and 3 frames takes 1 frame from now on. The first operand keeps a second
    // call from undoing this.
    downloaded_ = downloaded_ || downloadSize_ > 0;
    downloadSize_ = 0;
}

bool AssetCatalog::Entry::Gives(Di::TypeId type, const AssetTypeRegistry& types) const {
    if (failure_.has_value()) {
        return true;
    }
    if (make_) {
        // Exact match only: the asset travels as a void pointer and is cast back to the asked
        // type.
        return type == type_;
    }
    return types.IsRegistered(type);
}

std::shared_ptr<void> AssetCatalog::Entry::Make(Di::TypeId type, const AssetTypeRegistry& types) const {
    if (failure_.has_value()) {
        throw std::runtime_error(*failure_);
    }
    if (make_) {
        std::shared_ptr<void> asset = make_();
        if (asset == nullptr) {
            throw std::runtime_error("The maker of an asset of type " + type.Name() + " made nothing");
        }
        return asset;
    }
    return types.LoadFile(type, file_);
}

AssetCatalog::Entry& AssetCatalog::AddFile(std::string address, std::filesystem::path file) {
    Entry& entry = Replace(std::move(address));
    entry.file_ = std::move(file);
    return entry;
}

AssetCatalog::Entry& AssetCatalog::AddFailure(std::string address, std::string message) {
    Entry& entry = Replace(std::move(address));
    entry.failure_ = std::move(message);
    return entry;
}

AssetCatalog::Entry* AssetCatalog::Find(std::string_view address) {
    const auto found = entries_.find(address);
    return found != entries_.end() ? &found->second : nullptr;
}

AssetCatalog::Entry& AssetCatalog::Replace(std::string address) {
    Entry& entry = entries_[std::move(address)];
    // Assigned in place: the map node stays, so a pointer from Find remains valid and sees the new
    // entry.
    entry = Entry();
    return entry;
}

}  // namespace Tovak::Engine
