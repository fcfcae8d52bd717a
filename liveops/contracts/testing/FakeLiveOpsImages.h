/*
 * Answers picture requests synchronously, inside the request call, so a test can check the outcome
 * as soon as the call returns. A texture request is logged and then takes one of three paths: it
 * is parked in `waiting`, answered with null, or answered with a small texture created from its
 * URI. Finish later empties the parking list. Sprite requests have only the last two paths, and
 * the remaining queries give fixed neutral answers such as null, white or a completed stream.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/images/IImageService.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/Texture.h"

namespace Tovak::Application {

// Pictures that arrive at once, except those of `missing` (delivered as none) and of `held` (kept until the
// test finishes them); each request recorded, and each item icon set by the name of its picture.
class FakeLiveOpsImages final : public Framework::IImageService {
public:
    // `held` is checked first, so a URI listed in both `held` and `missing` waits, and Finish then
    // delivers a real texture for it. The sets are read at request time, so taking a URI out of
    // `held` afterwards does not release a callback already parked.
    Rx::Disposable RequestTexture2D(const std::string& uri,
                                    std::function<void(std::shared_ptr<Engine::Texture>)> callback) override {
        requests.push_back(uri);
        if (held.count(uri) > 0) {
            waiting.emplace_back(uri, std::move(callback));
        } else {
            // The callback runs before this method returns, so the caller does not yet have its
            // Disposable when the picture arrives.
            callback(uri.empty() || missing.count(uri) > 0 ? nullptr : Engine::Texture::Create(4, 4, uri));
        }
        // Nothing ties this handle to the entry in `waiting`, so disposing it does not withdraw a
        // held callback.
        return {};
    }
    Rx::Disposable RequestSprite(const std::string& uri,
                                 std::function<void(std::shared_ptr<Engine::Sprite>)> callback) override {
        // The prefix keeps both kinds apart in one log: "a.png" is a texture request, "sprite
        // a.png" a sprite request. Neither `missing` nor `held` is consulted here.
        requests.push_back("sprite " + uri);
        callback(uri.empty() ? nullptr : Engine::Sprite::FromTexture(Engine::Texture::Create(4, 4, uri)));
        return {};
    }
    // Delivers the held pictures.
    void Finish() {
        // The list is moved out first because a callback may request another held picture, which
        // appends to `waiting`; looping over the member itself would then use invalidated
        // iterators. Such a new request stays parked until the next Finish.
        auto delivered = std::move(waiting);
        waiting.clear();
        for (auto& [uri, callback] : delivered) {
            callback(Engine::Texture::Create(4, 4, uri));
        }
    }
    void SetItemIcon(Api::ItemId item, std::shared_ptr<Engine::Sprite> icon) override {
        // The icon itself must not be null; one without a texture is recorded as an empty name. A
        // second call for the same item replaces the first.
        itemIcons[item] = icon->Texture() != nullptr ? icon->Texture()->Name() : std::string();
    }

    std::shared_ptr<Framework::IImageHandle> RequestImageByHandle(const std::string&) override {
        return nullptr;
    }
    // This stream neither emits nor completes, so code that waits on it stays in its loading
    // state.
    Rx::Observable<std::shared_ptr<Engine::Sprite>> RequestImage(const std::string&, bool) override {
        return Rx::Observable<>::Never<std::shared_ptr<Engine::Sprite>>();
    }
    std::shared_ptr<Engine::Sprite> GetProfileImage(const std::string&) const override { return nullptr; }
    std::shared_ptr<Engine::Sprite> GetProfileFrame(Api::ItemId) const override { return nullptr; }
    std::shared_ptr<Engine::Sprite> GetProfileHighResFrame(Api::ItemId) const override { return nullptr; }
    Engine::Color GetProfileFrameColor(Api::ItemId) const override { return Engine::Color::White(); }
    std::shared_ptr<Engine::Sprite> GetChatNameplate(Api::ItemId) const override { return nullptr; }
    Engine::Color GetChatNameplateColor(Api::ItemId) const override { return Engine::Color::White(); }
    std::shared_ptr<Engine::Sprite> GetItemIcon(Api::ItemId) const override { return nullptr; }
    Framework::ImageSource RequestImageForHandle(const std::string&, bool) override { return {}; }
    Rx::Observable<Rx::Unit> LoadProfileImages() override { return Rx::Observable<>::ReturnUnit(); }
    Rx::Observable<Rx::Unit> LoadProfileFrameImages() override { return Rx::Observable<>::ReturnUnit(); }
    Rx::Observable<Rx::Unit> LoadChatNameplateImages() override { return Rx::Observable<>::ReturnUnit(); }
    Rx::Observable<Rx::Unit> LoadItemIcons() override { return Rx::Observable<>::ReturnUnit(); }
    Rx::Observable<Rx::Unit> LoadSystemIcons() override { return Rx::Observable<>::ReturnUnit(); }
    std::string GetRandomProfileImageKey() const override { return {}; }
    std::shared_ptr<Engine::Sprite> GetSystemIcon(Framework::SystemIcon) const override { return nullptr; }
    void ReleaseHandle(const Framework::IImageHandle&) override {}

    std::vector<std::string> requests;
    std::set<std::string> missing;
    std::set<std::string> held;
    // Kept in request order; a URI requested twice has two entries, and both callbacks run.
    std::vector<std::pair<std::string, std::function<void(std::shared_ptr<Engine::Texture>)>>> waiting;
    std::map<Api::ItemId, std::string> itemIcons;
};

}  // namespace Tovak::Application
