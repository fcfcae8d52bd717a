/*
 * Stands in for hosts, their pictures and show rooms, so that lobby code can run against fixed
 * in-memory data. A host draws its own picture once, on construction, and hands out that same
 * shared object on each request. The host counts each handout and the picture counts each release,
 * so the difference shows whether a reader has given back what it took. Rooms are plain values and
 * hold only the text of a host id, with no link to a host object.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/images/IImageHandle.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/rx/Observable.h"
#include "protocol/common/enums.pb.h"
#include "room/contracts/IHostViewModel.h"
#include "room/contracts/ShowRoomViewModel.h"

namespace Tovak::Application::Testing {

// A host's picture: loaded at once (or failing, without a sprite), counting the references taken and
// given back.
class TestPicture final : public Framework::IImageHandle {
public:
    explicit TestPicture(std::shared_ptr<Engine::Sprite> sprite) : sprite_(std::move(sprite)) {}
    const std::string& Uri() const override { return uri_; }
    // Depends on the sprite alone: a picture built with a null sprite stays unloaded, even after
    // Load() has been called.
    bool IsLoaded() const override { return sprite_ != nullptr; }
    bool IgnoreCache() const override { return false; }
    void SetIgnoreCache(bool) override {}
    std::shared_ptr<Engine::Sprite> Sprite() override { return sprite_; }
    std::shared_ptr<Engine::Texture> Texture() const override { return nullptr; }
    Rx::Observable<Rx::Unit> Load() override { return Rx::Observable<>::ReturnUnit(); }
    // Only counts; the sprite stays in place, so a picture can still be read after its release.
    void Release() override { ++released; }

    int taken = 0;
    int released = 0;

private:
    std::string uri_ = "https://pictures.test/host.png";
    std::shared_ptr<Engine::Sprite> sprite_;
};

// A host with a name, its short facts and a picture (none for a host without one).
class TestHost final : public IHostViewModel {
public:
    TestHost(std::string id, std::optional<std::string> name, std::vector<std::string> facts = {},
             Engine::Color face = Engine::Color::FromBytes(0xEC, 0x40, 0x7A), bool picture = true)
        : id_(std::move(id)), name_(std::move(name)), facts_(std::move(facts)) {
        if (picture) {
            // Reads the members, since the parameters were moved from in the initializer list. A
            // missing or empty name draws "?", while "Anna" draws "A".
            const std::string initial = name_ && !name_->empty() ? name_->substr(0, 1) : "?";
            picture_ = std::make_shared<TestPicture>(Engine::DrawnSprites::Draw(
                {"Test/Host", Engine::SpriteShape::Icon, 256, 256, 0, 0, 0, initial, Engine::Color::White(), face}));
        }
    }

    const std::string& Id() const override { return id_; }
    std::optional<std::string> Name() const override { return name_; }
    std::optional<std::vector<std::string>> MetaStrings() const override { return facts_; }
    // Goes through ImageHandle() so that an icon request counts as a taken reference too.
    std::shared_ptr<Framework::IImageHandle> IconHandle() const override { return ImageHandle(); }
    std::shared_ptr<Framework::IImageHandle> ImageHandle() const override {
        if (picture_ != nullptr) {
            // Allowed in a const method because the pointer is const here, not the picture it
            // points to.
            ++picture_->taken;
        }
        return picture_;
    }
    bool IsAvatarLoading() const override { return false; }
    Core::Event<>& Updated() override { return updated_; }

    // Does not count as a reference, so a test can inspect the counters without changing them.
    // Null for a host without a picture.
    TestPicture* Picture() const { return picture_.get(); }
    // References still held by readers.
    int HeldReferences() const { return picture_ != nullptr ? picture_->taken - picture_->released : 0; }

private:
    std::string id_;
    std::optional<std::string> name_;
    std::vector<std::string> facts_;
    std::shared_ptr<TestPicture> picture_;
    Core::Event<> updated_;
};

// A room of the show, by its state, unlock level and the host on air (none for an empty id).
inline ShowRoomViewModel TestRoom(std::string id, std::string name, Api::GameState state, int unlockLevel,
                                  std::string liveHost = "") {
    // Fields not assigned below keep the values they get from default construction.
    ShowRoomViewModel room;
    room.GameId = std::move(id);
    room.GameName = std::move(name);
    room.GameState = state;
    room.UnlockLevel = unlockLevel;
    room.LiveHost = std::move(liveHost);
    return room;
}

}  // namespace Tovak::Application::Testing
