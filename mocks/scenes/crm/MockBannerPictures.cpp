#include "mocks/scenes/crm/MockBannerPictures.h"

#include "framework/logging/Log.h"
#include "mocks/scenes/crm/MockCrmService.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/rx/Observable.h"

namespace Tovak::Mock {

std::shared_ptr<Engine::Sprite> MockBannerPictures::BannerPicture(const std::string& uri, bool& isBanner) {
    const char* resource = uri == MockCrmService::BannerPictureA   ? "Mocks/BannerA"
                           : uri == MockCrmService::BannerPictureB ? "Mocks/BannerB"
                                                                   : nullptr;
    isBanner = resource != nullptr;
    if (!isBanner) {
        return nullptr;
    }
    auto found = pictures_.find(uri);
    if (found == pictures_.end()) {
        std::shared_ptr<Engine::Texture> texture =
            resources_ != nullptr ? resources_->Load<Engine::Texture>(resource) : nullptr;
        if (texture == nullptr) {
            Framework::Log::Warn(std::string("The banner picture ") + resource +
                                 " is not among the resources");
        }
        found =
            pictures_.emplace(uri, texture != nullptr ? Engine::Sprite::FromTexture(texture) : nullptr).first;
    }
    return found->second;
}

Rx::Disposable MockBannerPictures::RequestSprite(
    const std::string& uri, std::function<void(std::shared_ptr<Engine::Sprite>)> callback) {
    bool isBanner = false;
    std::shared_ptr<Engine::Sprite> picture = BannerPicture(uri, isBanner);
    if (!isBanner) {
        return images_->RequestSprite(uri, std::move(callback));
    }
    callback(std::move(picture));
    return Rx::Disposable();
}

Rx::Observable<std::shared_ptr<Engine::Sprite>> MockBannerPictures::RequestImage(const std::string& uri,
                                                                                 bool ignoreCache) {
    bool isBanner = false;
    std::shared_ptr<Engine::Sprite> picture = BannerPicture(uri, isBanner);
    if (!isBanner) {
        return images_->RequestImage(uri, ignoreCache);
    }
    return Rx::Observable<>::Return(std::move(picture));
}

}  // namespace Tovak::Mock
