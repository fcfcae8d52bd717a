/*
 * An image service without images, for tests that watch the order and the waiting of the picture
 * loads at the start. The Load... methods all go through one private Load, which notes the name in
 * calls and then looks in replies for a stream to hand out. A test can so hold one load back or
 * fail it while the others complete at once. The getters return empty values, so the code under
 * test has to cope with missing pictures.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/images/IImageService.h"

namespace Tovak::HostApplication::Testing {

// Records the start's three picture loads ("LoadProfileImages" ...) in calls and answers each with the stream
// the test set by that name (a completed one without); everything else answers nothing.
class StartUpImages final : public Framework::IImageService {
public:
    Framework::ImageSource RequestImageForHandle(const std::string&, bool) override { return {}; }
    Rx::Observable<Rx::Unit> LoadProfileImages() override { return Load("LoadProfileImages"); }
    Rx::Observable<Rx::Unit> LoadProfileFrameImages() override { return Load("LoadProfileFrameImages"); }
    Rx::Observable<Rx::Unit> LoadChatNameplateImages() override { return Load("LoadChatNameplateImages"); }
    // The two icon loads take the same path as the profile and nameplate loads, so they too appear
    // in calls and can be given a stream by name.
    Rx::Observable<Rx::Unit> LoadItemIcons() override { return Load("LoadItemIcons"); }
    Rx::Observable<Rx::Unit> LoadSystemIcons() override { return Load("LoadSystemIcons"); }
    std::string GetRandomProfileImageKey() const override { return std::string(); }
    std::shared_ptr<Engine::Sprite> GetSystemIcon(Framework::SystemIcon) const override { return nullptr; }
    void ReleaseHandle(const Framework::IImageHandle&) override {}
    void SetItemIcon(Api::ItemId, std::shared_ptr<Engine::Sprite>) override {}
    std::shared_ptr<Framework::IImageHandle> RequestImageByHandle(const std::string&) override {
        return nullptr;
    }
    // The callback is dropped without being called, and the returned subscription is empty.
    Rx::Disposable RequestTexture2D(const std::string&,
                                    std::function<void(std::shared_ptr<Engine::Texture>)>) override {
        return {};
    }
    Rx::Disposable RequestSprite(const std::string&,
                                 std::function<void(std::shared_ptr<Engine::Sprite>)>) override {
        return {};
    }
    Rx::Observable<std::shared_ptr<Engine::Sprite>> RequestImage(const std::string&, bool) override {
        // Neither gives a value nor completes, so a caller that waits for this picture stays
        // waiting, in contrast to the loads above.
        return Rx::Observable<>::Never<std::shared_ptr<Engine::Sprite>>();
    }
    std::shared_ptr<Engine::Sprite> GetProfileImage(const std::string&) const override { return nullptr; }
    std::shared_ptr<Engine::Sprite> GetProfileFrame(Api::ItemId) const override { return nullptr; }
    std::shared_ptr<Engine::Sprite> GetProfileHighResFrame(Api::ItemId) const override { return nullptr; }
    Engine::Color GetProfileFrameColor(Api::ItemId) const override { return {}; }
    std::shared_ptr<Engine::Sprite> GetChatNameplate(Api::ItemId) const override { return nullptr; }
    Engine::Color GetChatNameplateColor(Api::ItemId) const override { return {}; }
    std::shared_ptr<Engine::Sprite> GetItemIcon(Api::ItemId) const override { return nullptr; }

    std::vector<std::string> calls;
    // Looked up when a load is called, so a stream has to be set before that. The key must match
    // the method's name exactly; a misspelt one goes unnoticed and the load completes at once.
    std::map<std::string, Rx::Observable<Rx::Unit>> replies;

private:
    Rx::Observable<Rx::Unit> Load(const std::string& name) {
        // Noted at the call and not at the subscription, so a load that is requested but never
        // subscribed to still counts.
        calls.push_back(name);
        auto found = replies.find(name);
        return found != replies.end() ? found->second : Rx::Observable<>::ReturnUnit();
    }
};

}  // namespace Tovak::HostApplication::Testing
