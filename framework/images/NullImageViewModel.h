/*
 * Implements the image interface with fixed empty answers, holding no state and starting no work.
 * Code that depends on the interface can run against it, provided it copes with null results and
 * with callbacks that do not come.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/images/IImageViewModel.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/rx/Observable.h"

namespace Tovak::Framework {

// Images that never arrive: no handle, no picture, white tints, a stream that never emits. Fakes and
// stand-ins override what they answer.
class NullImageViewModel : public IImageViewModel {
public:
    // ImageService returns a usable handle here, so a caller run against this class must test for
    // null first.
    std::shared_ptr<IImageHandle> RequestImageByHandle(const std::string&) override { return nullptr; }
    // The callback is dropped without being called, not even with null, and the empty Disposable
    // holds nothing.
    Rx::Disposable RequestTexture2D(const std::string&,
                                    std::function<void(std::shared_ptr<Engine::Texture>)>) override {
        return {};
    }
    Rx::Disposable RequestSprite(const std::string&,
                                 std::function<void(std::shared_ptr<Engine::Sprite>)>) override {
        return {};
    }
    Rx::Observable<std::shared_ptr<Engine::Sprite>> RequestImage(const std::string&, bool) override {
        // Never does not complete either, so waiting for its end does not return.
        return Rx::Observable<>::Never<std::shared_ptr<Engine::Sprite>>();
    }
    // Needs no loading first, whereas ImageService throws before its table is there.
    std::shared_ptr<Engine::Sprite> GetProfileImage(const std::string&) const override { return nullptr; }
    std::shared_ptr<Engine::Sprite> GetProfileFrame(Api::ItemId) const override { return nullptr; }
    std::shared_ptr<Engine::Sprite> GetProfileHighResFrame(Api::ItemId) const override { return nullptr; }
    Engine::Color GetProfileFrameColor(Api::ItemId) const override { return Engine::Color::White(); }
    std::shared_ptr<Engine::Sprite> GetChatNameplate(Api::ItemId) const override { return nullptr; }
    Engine::Color GetChatNameplateColor(Api::ItemId) const override { return Engine::Color::White(); }
    std::shared_ptr<Engine::Sprite> GetItemIcon(Api::ItemId) const override { return nullptr; }
};

}  // namespace Tovak::Framework
