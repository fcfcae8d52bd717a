/*
 * Stands in for the image service: a view asks for a picture by its address, gets a handle that
 * stays unloaded, and the test later ends the load by hand through the kept handle.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/images/NullImageViewModel.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"

namespace Tovak::BingoClient::Testing {

// A shared image whose load the test ends (Finish), counting its releases.
class FakeImageHandle final : public Framework::IImageHandle {
public:
    explicit FakeImageHandle(std::string uri) : uri_(std::move(uri)) {}
    const std::string& Uri() const override { return uri_; }
    // Follows the sprite alone, so finishing with a null picture ends the load while the handle
    // still counts as not loaded.
    bool IsLoaded() const override { return sprite != nullptr; }
    bool IgnoreCache() const override { return false; }
    void SetIgnoreCache(bool) override {}
    std::shared_ptr<Engine::Sprite> Sprite() override { return sprite; }
    std::shared_ptr<Engine::Texture> Texture() const override { return nullptr; }
    Rx::Observable<Rx::Unit> Load() override { return loaded; }
    void Release() override { ++releases; }

    void Finish(std::shared_ptr<Engine::Sprite> picture) {
        // Stored before the signals, so a subscriber asking for the sprite in its callback already
        // gets it.
        sprite = std::move(picture);
        loaded.OnNext(Rx::Unit());
        loaded.OnCompleted();
    }

    std::shared_ptr<Engine::Sprite> sprite;
    Rx::Subject<Rx::Unit> loaded;
    int releases = 0;

private:
    std::string uri_;
};

// Images by handle, one new fake handle per request (kept in handles); the rest answers nothing.
class FakeImageViewModel final : public Framework::NullImageViewModel {
public:
    std::shared_ptr<Framework::IImageHandle> RequestImageByHandle(const std::string& uri) override {
        // The same address asked for twice gives two handles, kept in the order of the requests.
        return handles.emplace_back(std::make_shared<FakeImageHandle>(uri));
    }

    std::vector<std::shared_ptr<FakeImageHandle>> handles;
};

}  // namespace Tovak::BingoClient::Testing
