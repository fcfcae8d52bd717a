#pragma once

#include "framework/images/IImageViewModel.h"
#include "platform/di/Declarations.h"

namespace Tovak::SlotClient {

// The pictures of a stand-alone slot-room scene: no picture and no avatar is ever found, every frame's colour
// is white, and what it cannot answer offline (loads with a callback or a stream, nameplates, item icons)
// throws at the call.
class MockImageService final : public Framework::IImageViewModel {
public:
    using Interfaces = Di::Interfaces<Framework::IImageViewModel>;

    std::shared_ptr<Framework::IImageHandle> RequestImageByHandle(const std::string& /*uri*/) override {
        return nullptr;
    }
    Rx::Disposable RequestTexture2D(const std::string& uri,
                                    std::function<void(std::shared_ptr<Engine::Texture>)> callback) override;
    Rx::Disposable RequestSprite(const std::string& uri,
                                 std::function<void(std::shared_ptr<Engine::Sprite>)> callback) override;
    Rx::Observable<std::shared_ptr<Engine::Sprite>> RequestImage(const std::string& uri,
                                                                 bool ignoreCache) override;

    std::shared_ptr<Engine::Sprite> GetProfileImage(const std::string& /*key*/) const override {
        return nullptr;
    }
    std::shared_ptr<Engine::Sprite> GetProfileFrame(Api::ItemId /*frame*/) const override { return nullptr; }
    std::shared_ptr<Engine::Sprite> GetProfileHighResFrame(Api::ItemId /*frame*/) const override {
        return nullptr;
    }
    Engine::Color GetProfileFrameColor(Api::ItemId /*frame*/) const override {
        return Engine::Color(1, 1, 1, 1);
    }
    std::shared_ptr<Engine::Sprite> GetChatNameplate(Api::ItemId nameplate) const override;
    Engine::Color GetChatNameplateColor(Api::ItemId nameplate) const override;
    std::shared_ptr<Engine::Sprite> GetItemIcon(Api::ItemId item) const override;
};

}  // namespace Tovak::SlotClient
