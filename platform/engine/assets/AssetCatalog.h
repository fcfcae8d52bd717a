#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/di/TypeId.h"

namespace Tovak::Engine {

class AssetTypeRegistry;

// The addresses that the asset system (AssetSystem) can load, each with how its asset is made: by code
// (a template's builder, an object made in place), from a file read by the loader of the asked type
// (AssetTypeRegistry), or never (a load that fails, for tests). Each entry also says how many frames a
// load takes and how many bytes are still to download before it, so that tests can make loads succeed,
// fail or wait a number of frames. For an entry with a download the frames are the download's: once it
// is downloaded (by a load or by a download of its dependencies) the asset is on the device and a load
// takes one frame.
//
//   catalog->Add<SceneTemplate>("PopUps/Reward", [] { return BuildRewardPopUp(); }).Frames(3);
//   catalog->AddFile("Lobby/Banner", assetsFolder / "lobby/banner.png").DownloadSize(52'000);
//   catalog->AddFailure("Slots/Broken", "The bundle is damaged").Frames(2);
//
// Adding an address again replaces its entry. Main thread only.
class AssetCatalog {
public:
    class Entry {
    public:
        // Frames from the start of a load to its result, 1 at least (and by default); for an entry with a
        // download, the download's.
        Entry& Frames(int frames);
        // Bytes to download before the address loads (0 by default); 0 once downloaded or loaded.
        Entry& DownloadSize(std::int64_t bytes);

        // The frames a load or download started now takes: one once the download is done.
        int FrameCount() const { return downloaded_ ? 1 : frames_; }
        std::int64_t RemainingDownload() const { return downloadSize_; }
        // Whether a load of the type can start: a made asset of that type, any type with a loader for a
        // file, any type for a failure.
        bool Gives(Di::TypeId type, const AssetTypeRegistry& types) const;
        // The asset; throws the entry's failure, or what making or reading it throws.
        std::shared_ptr<void> Make(Di::TypeId type, const AssetTypeRegistry& types) const;
        void MarkDownloaded();

    private:
        friend class AssetCatalog;

        Di::TypeId type_;
        std::function<std::shared_ptr<void>()> make_;
        std::filesystem::path file_;
        std::optional<std::string> failure_;
        int frames_ = 1;
        std::int64_t downloadSize_ = 0;
        bool downloaded_ = false;
    };

    template <class T>
    Entry& Add(std::string address, std::function<std::shared_ptr<T>()> make) {
        Entry& entry = Replace(std::move(address));
        entry.type_ = Di::TypeOf<T>();
        entry.make_ = [make = std::move(make)]() -> std::shared_ptr<void> { return make(); };
        return entry;
    }
    template <class T>
    Entry& Add(std::string address, std::shared_ptr<T> asset) {
        return Add<T>(std::move(address), std::function<std::shared_ptr<T>()>([asset] { return asset; }));
    }
    Entry& AddFile(std::string address, std::filesystem::path file);
    Entry& AddFailure(std::string address, std::string message);

    bool Contains(std::string_view address) const { return entries_.find(address) != entries_.end(); }
    // Null when the catalogue does not hold the address.
    Entry* Find(std::string_view address);

private:
    Entry& Replace(std::string address);

    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace Tovak::Engine
