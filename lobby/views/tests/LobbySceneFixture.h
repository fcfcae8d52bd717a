#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/testing/FakeFeaturePopUps.h"
#include "collections/contracts/testing/FakeCollectionsServices.h"
#include "collections/contracts/testing/FakeMomentsAlbumLoader.h"
#include "economy/contracts/testing/FakeEconomyServices.h"
#include "economy/contracts/testing/FakeStoreViewModel.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "framework/contracts/testing/FakeOverlayPopUpViewModel.h"
#include "framework/images/NullImageViewModel.h"
#include "lobby/contracts/testing/FakeLobbyViewModel.h"
#include "onboarding/contracts/testing/FakeTutorialViewModel.h"
#include "platform/core/TimeZone.h"
#include "platform/di/Context.h"
#include "platform/engine/testing/EventFixture.h"
#include "platform/engine/testing/HeadlessScreen.h"
#include "protocol/common.pb.h"
#include "room/contracts/testing/FakeRoomServices.h"

namespace Tovak::Application::Testing {

// Banner art by address: a drawn picture for every address but the empty one, which never arrives.
class TestImages final : public Framework::NullImageViewModel {
public:
    Rx::Disposable RequestSprite(const std::string& uri,
                                 std::function<void(std::shared_ptr<Engine::Sprite>)> callback) override;
};

// The lobby's screen on a 1080 x 1920 canvas with an event system, its views injected from a context of
// recording fakes at 12:00 UTC on a device in UTC; shots go into the build tree's screenshots/lobby.
struct LobbySceneFixture : Engine::Testing::EventFixture {
    std::shared_ptr<FakeShowViewModel> show = std::make_shared<FakeShowViewModel>();
    std::shared_ptr<FakeLobbyViewModel> lobby = std::make_shared<FakeLobbyViewModel>();
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<Framework::FakeGenericPopUpViewModel> popUps =
        std::make_shared<Framework::FakeGenericPopUpViewModel>();
    std::shared_ptr<Framework::FakeKeyValueStorage> preferences = std::make_shared<Framework::FakeKeyValueStorage>();
    std::shared_ptr<FakeCrmViewModel> crm = std::make_shared<FakeCrmViewModel>();
    std::shared_ptr<FakeStoreViewModel> store = std::make_shared<FakeStoreViewModel>();
    std::shared_ptr<TestImages> images = std::make_shared<TestImages>();
    // The gatekeeper, and the pop-ups of every owner in one record.
    FakeFeaturePopUps featurePopUps;
    std::shared_ptr<Framework::FakeOverlayPopUpViewModel> overlay = featurePopUps.gatekeeper;
    std::shared_ptr<FakeMomentsViewModel> moments = std::make_shared<FakeMomentsViewModel>();
    std::shared_ptr<FakeMomentsAlbumLoader> albums = std::make_shared<FakeMomentsAlbumLoader>();
    std::shared_ptr<FakeTutorialViewModel> tutorial = std::make_shared<FakeTutorialViewModel>();
    std::shared_ptr<Framework::FakeAudioService> audio = std::make_shared<Framework::FakeAudioService>();
    std::shared_ptr<Framework::FakeApplicationService> application =
        std::make_shared<Framework::FakeApplicationService>();
    std::unique_ptr<Di::Context> context = Di::Context::CreateRoot("Lobby");
    Engine::Testing::HeadlessScreen screen{world};

    LobbySceneFixture();
    ~LobbySceneFixture();

    // Binds the fakes (and whatever `bind` adds), starts the context and injects everything under the canvas.
    void Start(const std::function<void(Di::Container&)>& bind = {});
    // The UTC time now on the test's clock.
    Core::DateTime Now() { return driver.Clock().UtcNow(); }
    void Run(double seconds) { driver.RunFor(Core::TimeSpan::FromSeconds(seconds)); }
    void Shoot(const std::string& name);
};

}  // namespace Tovak::Application::Testing
