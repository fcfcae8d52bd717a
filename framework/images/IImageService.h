#pragma once

#include <memory>
#include <string>

#include "framework/assets/AssetCollections.h"
#include "framework/images/IImageViewModel.h"

namespace Tovak::Framework {

// A source's stream of one sprite, and whether the handle that asked owns (and destroys) what it gives.
struct ImageSource {
    Rx::Observable<std::shared_ptr<Engine::Sprite>> stream;
    bool ownsResult = false;
};

// The image service as the log-in flow and the handles see it.
class IImageService : public IImageViewModel {
public:
    // Refuses a URI that is not absolute, or of a scheme it does not serve, with std::invalid_argument.
    virtual ImageSource RequestImageForHandle(const std::string& uri, bool ignoreCache) = 0;
    virtual Rx::Observable<Rx::Unit> LoadProfileImages() = 0;
    virtual Rx::Observable<Rx::Unit> LoadProfileFrameImages() = 0;
    virtual Rx::Observable<Rx::Unit> LoadChatNameplateImages() = 0;
    virtual Rx::Observable<Rx::Unit> LoadItemIcons() = 0;
    virtual Rx::Observable<Rx::Unit> LoadSystemIcons() = 0;
    virtual std::string GetRandomProfileImageKey() const = 0;
    virtual std::shared_ptr<Engine::Sprite> GetSystemIcon(SystemIcon icon) const = 0;
    // Takes the handle's URI out of the map when the map holds that same handle.
    virtual void ReleaseHandle(const IImageHandle& handle) = 0;
    virtual void SetItemIcon(Api::ItemId item, std::shared_ptr<Engine::Sprite> icon) = 0;
};

}  // namespace Tovak::Framework
