#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/contracts/ApiTypes.h"
#include "framework/images/IImageHandle.h"
#include "platform/engine/math/Color.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Framework {

// The images views ask for: shared pictures by URI, avatars, frames, nameplates and item icons.
class IImageViewModel {
public:
    virtual ~IImageViewModel() = default;

    // The URI's shared handle with one more reference; the caller releases it once.
    virtual std::shared_ptr<IImageHandle> RequestImageByHandle(const std::string& uri) = 0;
    // The callback gets the picture (none when the load gave nothing); disposing ends the wait and
    // releases the handle once.
    virtual Rx::Disposable RequestTexture2D(
        const std::string& uri, std::function<void(std::shared_ptr<Engine::Texture>)> callback) = 0;
    virtual Rx::Disposable RequestSprite(const std::string& uri,
                                         std::function<void(std::shared_ptr<Engine::Sprite>)> callback) = 0;
    // A sprite straight from the source, without a handle; an empty URI gives a stream that never emits.
    virtual Rx::Observable<std::shared_ptr<Engine::Sprite>> RequestImage(const std::string& uri,
                                                                         bool ignoreCache) = 0;

    virtual std::shared_ptr<Engine::Sprite> GetProfileImage(const std::string& key) const = 0;
    virtual std::shared_ptr<Engine::Sprite> GetProfileFrame(Api::ItemId frame) const = 0;
    virtual std::shared_ptr<Engine::Sprite> GetProfileHighResFrame(Api::ItemId frame) const = 0;
    virtual Engine::Color GetProfileFrameColor(Api::ItemId frame) const = 0;
    virtual std::shared_ptr<Engine::Sprite> GetChatNameplate(Api::ItemId nameplate) const = 0;
    virtual Engine::Color GetChatNameplateColor(Api::ItemId nameplate) const = 0;
    virtual std::shared_ptr<Engine::Sprite> GetItemIcon(Api::ItemId item) const = 0;
};

}  // namespace Tovak::Framework
