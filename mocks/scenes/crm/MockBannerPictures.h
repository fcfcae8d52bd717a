#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/images/IImageViewModel.h"

namespace Tovak::Engine {
class Resources;
class Sprite;
}  // namespace Tovak::Engine

namespace Tovak::Mock {

// The mock lobby's images: the canned CRM banners' two pictures come from the game's own resources
// ("Mocks/BannerA" and "Mocks/BannerB", read once, at the first request), so that no banner is fetched from
// a server; every other picture is the application's image service's.
class MockBannerPictures final : public Framework::IImageViewModel {
public:
    MockBannerPictures(std::shared_ptr<Framework::IImageViewModel> images,
                       std::shared_ptr<Engine::Resources> resources)
        : images_(std::move(images)), resources_(std::move(resources)) {}

    std::shared_ptr<Framework::IImageHandle> RequestImageByHandle(const std::string& uri) override {
        return images_->RequestImageByHandle(uri);
    }
    Rx::Disposable RequestTexture2D(const std::string& uri,
                                    std::function<void(std::shared_ptr<Engine::Texture>)> callback) override {
        return images_->RequestTexture2D(uri, std::move(callback));
    }
    Rx::Disposable RequestSprite(const std::string& uri,
                                 std::function<void(std::shared_ptr<Engine::Sprite>)> callback) override;
    Rx::Observable<std::shared_ptr<Engine::Sprite>> RequestImage(const std::string& uri,
                                                                 bool ignoreCache) override;
    std::shared_ptr<Engine::Sprite> GetProfileImage(const std::string& key) const override {
        return images_->GetProfileImage(key);
    }
    std::shared_ptr<Engine::Sprite> GetProfileFrame(Api::ItemId frame) const override {
        return images_->GetProfileFrame(frame);
    }
    std::shared_ptr<Engine::Sprite> GetProfileHighResFrame(Api::ItemId frame) const override {
        return images_->GetProfileHighResFrame(frame);
    }
    Engine::Color GetProfileFrameColor(Api::ItemId frame) const override {
        return images_->GetProfileFrameColor(frame);
    }
    std::shared_ptr<Engine::Sprite> GetChatNameplate(Api::ItemId nameplate) const override {
        return images_->GetChatNameplate(nameplate);
    }
    Engine::Color GetChatNameplateColor(Api::ItemId nameplate) const override {
        return images_->GetChatNameplateColor(nameplate);
    }
    std::shared_ptr<Engine::Sprite> GetItemIcon(Api::ItemId item) const override {
        return images_->GetItemIcon(item);
    }

private:
    // The banner picture of the address; none for another address.
    std::shared_ptr<Engine::Sprite> BannerPicture(const std::string& uri, bool& isBanner);

    std::shared_ptr<Framework::IImageViewModel> images_;
    std::shared_ptr<Engine::Resources> resources_;
    std::map<std::string, std::shared_ptr<Engine::Sprite>> pictures_;
};

}  // namespace Tovak::Mock
