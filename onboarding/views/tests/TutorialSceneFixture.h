#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/contracts/testing/FakeHostLoadingScreenService.h"
#include "app/contracts/testing/FakePlayerViewModel.h"
#include "app/contracts/testing/FakeTopHudViewModel.h"
#include "economy/contracts/testing/FakeEconomyPopUps.h"
#include "economy/contracts/testing/FakeEconomyServices.h"
#include "economy/contracts/testing/FakeStoreViewModel.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "framework/contracts/testing/FakeLoadingScreens.h"
#include "framework/contracts/testing/FakePlayerService.h"
#include "liveops/contracts/testing/FakeBingoHallViewModel.h"
#include "net/testing/FakeApplicationApiService.h"
#include "onboarding/contracts/testing/FakeOnboardingServices.h"
#include "onboarding/contracts/testing/FakeTutorialViewModel.h"
#include "onboarding/testing/OnboardingLog.h"
#include "platform/di/Context.h"
#include "platform/engine/testing/EventFixture.h"
#include "platform/engine/testing/HeadlessScreen.h"
#include "room/contracts/testing/FakeRoomServices.h"

namespace Tovak::Engine {
class SceneObject;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {
class TutorialSceneView;
}  // namespace Tovak::Application::Views

namespace Tovak::BingoClient {
class TutorialBallCallsHistoryView;
class TutorialCardView;
}  // namespace Tovak::BingoClient

namespace Tovak::Application::Testing {

// A host with a name and no picture.
class TutorialHost final : public IHostViewModel {
public:
    TutorialHost(std::string id, std::string name) : id_(std::move(id)), name_(std::move(name)) {}
    const std::string& Id() const override { return id_; }
    std::optional<std::string> Name() const override { return name_; }
    std::optional<std::vector<std::string>> MetaStrings() const override { return std::nullopt; }
    std::shared_ptr<Framework::IImageHandle> IconHandle() const override { return nullptr; }
    std::shared_ptr<Framework::IImageHandle> ImageHandle() const override { return nullptr; }
    bool IsAvatarLoading() const override { return false; }
    Core::Event<>& Updated() override { return updated_; }

private:
    std::string id_;
    std::string name_;
    Core::Event<> updated_;
};

// The tutorial scene built in code on a 1080 x 1920 screen with an event system, its composition (the scene
// service and the views' rows) over recording fakes; tapped at the screen points of its buttons and cells,
// and shot into the build tree's screenshots/onboarding.
struct TutorialSceneFixture : Engine::Testing::EventFixture {
    Testing::OnboardingLog log{driver};
    std::shared_ptr<Framework::FakeLoadingScreenService> loading =
        std::make_shared<Framework::FakeLoadingScreenService>();
    std::shared_ptr<FakeHostLoadingScreenService> hostLoading =
        std::make_shared<FakeHostLoadingScreenService>();
    std::shared_ptr<Framework::FakeApplicationService> application =
        std::make_shared<Framework::FakeApplicationService>();
    std::shared_ptr<Net::Testing::FakeApplicationApiService> api =
        std::make_shared<Net::Testing::FakeApplicationApiService>();
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<FakeRewardViewModel> rewards = std::make_shared<FakeRewardViewModel>();
    std::shared_ptr<FakeTutorialViewModel> tutorial = std::make_shared<FakeTutorialViewModel>();
    std::shared_ptr<FakeShowApiService> showApi = std::make_shared<FakeShowApiService>();
    std::shared_ptr<FakeShowViewModel> shows = std::make_shared<FakeShowViewModel>();
    std::shared_ptr<FakeBingoHallViewModel> bingoHall = std::make_shared<FakeBingoHallViewModel>();
    std::shared_ptr<FakePostTutorialService> postTutorial = std::make_shared<FakePostTutorialService>();
    std::shared_ptr<FakeWaitingFlowsService> waitingFlows = std::make_shared<FakeWaitingFlowsService>();
    std::shared_ptr<FakeTopHudViewModel> topHud = std::make_shared<FakeTopHudViewModel>();
    std::shared_ptr<Framework::FakeKeyValueStorage> preferences =
        std::make_shared<Framework::FakeKeyValueStorage>();
    std::shared_ptr<Framework::FakeGenericPopUpViewModel> genericPopUps =
        std::make_shared<Framework::FakeGenericPopUpViewModel>();
    std::shared_ptr<FakeEconomyPopUps> overlayPopUps = std::make_shared<FakeEconomyPopUps>();
    std::shared_ptr<Framework::FakePlayerService> playerService =
        std::make_shared<Framework::FakePlayerService>();
    std::shared_ptr<FakePlayerViewModel> player = std::make_shared<FakePlayerViewModel>();
    std::shared_ptr<Framework::FakeAudioService> audio = std::make_shared<Framework::FakeAudioService>();
    std::shared_ptr<FakeStoreViewModel> store = std::make_shared<FakeStoreViewModel>();
    std::unique_ptr<Di::Context> context = Di::Context::CreateRoot("Tutorial");
    Engine::Testing::HeadlessScreen screen{world};
    Views::TutorialSceneView* view = nullptr;

    TutorialSceneFixture();
    ~TutorialSceneFixture();

    // The first room's live host, "Mia" (none for an empty id).
    void SetFirstRoomHost(const std::string& hostId, const std::string& name = "Mia");
    // Builds the scene, binds everything, starts the context and runs a frame.
    void Start();
    // The round's own views in the built scene: the card and the ball strip.
    BingoClient::TutorialCardView& Card() const;
    BingoClient::TutorialBallCallsHistoryView& Strip() const;

    void Run(double seconds) { driver.RunFor(Core::TimeSpan::FromSeconds(seconds)); }
    // A tap at the screen point of a world object (a cell, the bingo button) or of a canvas rectangle.
    void TapWorld(const Engine::SceneObject& object);
    void TapUi(const Engine::SceneObject& object);
    void Shoot(const std::string& name);
};

}  // namespace Tovak::Application::Testing
