#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/contracts/IDailyBonusService.h"
#include "framework/Config.h"
#include "framework/contracts/IOverlayPopUpViewModel.h"
#include "framework/logging/testing/LogCapture.h"
#include "framework/ui/PaginatorView.h"
#include "lobby/contracts/ILobbyViewModel.h"
#include "lobby/views/banners/LobbyBannerPicker.h"
#include "lobby/views/banners/PageDotLook.h"
#include "lobby/views/rooms/ShowRoomView.h"
#include "mocks/scenes/game/MockScenes.h"
#include "mocks/scenes/lobby/MockShowService.h"
#include "mocks/scenes/tests/MockSceneFixture.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scenes/SceneLoader.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/common/MultiplierConfigItem.pb.h"
#include "protocol/common/enums.pb.h"
#include "room/contracts/IShowViewModel.h"

namespace Tovak::Mock {
namespace {

using Core::TimeSpan;

// The lobby on the canned show: "The Show" waits for its host until 30 s after the scene opened, then goes
// live with the third host.
TEST(MockLobbySceneTest, TheShowGoesLiveAfterThirtySecondsOnTheLobbyScreen) {
    MockSceneFixture f;
    f.Open(MockLobbySceneName);
    auto show = f.SceneContainer().Resolve<Application::IShowViewModel>();
    ASSERT_NE(show, nullptr);
    f.driver.RunFor(TimeSpan::FromSeconds(1));
    const auto before = show->GetRoom(MockShowService::ShowRoomId);
    ASSERT_TRUE(before.has_value());
    EXPECT_EQ(before->GameState, Api::inactive);
    f.Shoot("MockLobbyStart.png");

    f.driver.RunFor(TimeSpan::FromSeconds(30));
    const auto after = show->GetRoom(MockShowService::ShowRoomId);
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(after->GameState, Api::active);
    EXPECT_EQ(after->LiveHost, (*show->Hosts())[2]->Id());
    f.Shoot("MockLobbyAfter30s.png");
    for (const std::string& line : f.log->Texts()) {
        EXPECT_EQ(line.find("No network"), std::string::npos) << line;
    }
}

// The CRM's three canned banners reach the lobby's strip one frame after the scene starts, with their
// pictures from the game's own resources.
TEST(MockLobbySceneTest, TheThreeCannedBannersShowInTheStrip) {
    MockSceneFixture f;
    f.Open(MockLobbySceneName);
    f.driver.RunFor(TimeSpan::FromSeconds(1));
    Application::Views::LobbyBannerPicker* picker = nullptr;
    for (Engine::SceneObject* root : f.scene->Roots()) {
        if (picker == nullptr) {
            picker = root->GetComponentInChildren<Application::Views::LobbyBannerPicker>(true);
        }
    }
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->BannerCount(), 3);
    for (const std::string& line : f.log->Texts()) {
        EXPECT_EQ(line.find("banner picture"), std::string::npos) << line;
    }
    f.Shoot("MockLobbyBanners.png");
    // One dot per banner under the strip, the current banner's lit; it follows the strip to the next.
    ASSERT_TRUE(picker->_paginator);
    const auto dots = [&picker] {
        std::vector<std::string> looks;
        for (const auto& dot : picker->_paginator->PageItemViews()) {
            if (dot->Object().ActiveInHierarchy()) {
                const auto* image = dot->Object().GetComponent<Engine::Image>();
                looks.push_back(image->Color() == Application::Views::PageDotLook()._lit ? "lit" : "dim");
            }
        }
        return looks;
    };
    EXPECT_EQ(dots(), (std::vector<std::string>{"lit", "dim", "dim"}));
    f.driver.RunFor(TimeSpan::FromSeconds(Framework::Config::LobbyBannerPickerDelay() + 1));
    EXPECT_EQ(picker->CurrentBannerIndex(), 1);
    EXPECT_EQ(dots(), (std::vector<std::string>{"dim", "lit", "dim"}));
}

// The lobby's daily bonus shows its canned payout in the overlay's daily-bonus pop-up.
TEST(MockLobbySceneTest, TheDailyBonusShowsItsCannedPayout) {
    MockSceneFixture f;
    f.Open(MockLobbySceneName);
    f.driver.RunFor(TimeSpan::FromSeconds(1));
    auto bonus = f.SceneContainer().Resolve<Application::IDailyBonusService>();
    ASSERT_TRUE(bonus->IsDailyBonusReady());
    bool closed = false;
    auto showing = bonus->ShowDailyBonus().Subscribe([&](const Rx::Unit&) { closed = true; });
    f.driver.RunFor(TimeSpan::FromSeconds(2));
    EXPECT_FALSE(closed) << "the pop-up waits for the player";
    EXPECT_TRUE(f.SceneContainer().Resolve<Framework::IOverlayPopUpViewModel>()->IsAnyPopupOpened());
    f.Shoot("MockLobbyDailyBonus.png");
    showing.Dispose();
}

// The store button opens the store on its offers, over the lobby, with the canned catalogue.
TEST(MockLobbySceneTest, TheStoreOpensOverTheLobby) {
    MockSceneFixture f;
    f.Open(MockLobbySceneName);
    f.driver.RunFor(TimeSpan::FromSeconds(1));
    f.SceneContainer().Resolve<Application::ILobbyViewModel>()->OpenStore();
    f.driver.RunFor(TimeSpan::FromSeconds(1));
    f.Shoot("MockLobbyStore.png");
    for (const std::string& line : f.log->Texts()) {
        // The store's tabs ask for products the canned catalogue has not; each is logged and left out.
        if (line.find("Cannot find Store Item") == std::string::npos) {
            EXPECT_EQ(line.find("ERROR|"), std::string::npos) << line;
        }
    }
}

// A tap on a live room asks the mock lobby to enter it, which it refuses: the refusal ends that tap alone,
// is reported, and the scene plays on.
TEST(MockLobbySceneTest, ARoomTapIsRefusedReportedAndTheSceneGoesOn) {
    MockSceneFixture f;
    f.Open(MockLobbySceneName);
    f.driver.RunFor(TimeSpan::FromSeconds(1));
    Application::Views::ShowRoomView* main = nullptr;
    for (Engine::SceneObject* root : f.scene->Roots()) {
        for (auto* room : root->GetComponentsInChildren<Application::Views::ShowRoomView>(false)) {
            if (room->RoomId() == MockShowService::MainRoomId) {
                main = room;
            }
        }
    }
    ASSERT_NE(main, nullptr);
    const Engine::RectTransform* button = main->_button->Object().GetComponent<Engine::RectTransform>();
    ASSERT_NE(button, nullptr);
    const auto* canvas = main->_button->Object().GetComponentInParent<Engine::Canvas>();
    const Engine::Vector2 at = Engine::RectTransformUtility::WorldToScreenPoint(
        canvas != nullptr ? canvas->RenderingCamera() : nullptr, button->WorldCenter());

    Framework::LogCapture console;
    f.world.Input().PressPointer(at);
    f.driver.Step();
    f.world.Input().ReleasePointer(at);
    f.driver.StepFrames(2);
    EXPECT_TRUE(console.Contains("MockLobbyService.PlayGame is not supported"));
    auto show = f.SceneContainer().Resolve<Application::IShowViewModel>();
    f.driver.RunFor(TimeSpan::FromSeconds(30));
    EXPECT_EQ(show->GetRoom(MockShowService::ShowRoomId)->GameState, Api::active) << "the scene goes on";
    EXPECT_NE(f.project->Scenes().GetSceneByName(MockLobbySceneName), nullptr);
}

// Each scene puts the card multipliers into the shared table beside what it finds and takes them out when
// it ends: a lobby, then a game in its place, then nothing, leave the table as it was.
TEST(MockLobbySceneTest, TwoSceneLoadsLeaveTheMultiplierTableAsFound) {
    const std::size_t found = Framework::Config::MultipliersCardsItems().size();
    MockSceneFixture f;
    f.Open(MockLobbySceneName);
    EXPECT_EQ(Framework::Config::MultipliersCardsItems().size(), found + 8);
    f.project->Scenes().LoadAddressableSceneAsync(MockGameSceneName, Engine::LoadSceneMode::Single,
                                                  f.project->Context());
    ASSERT_TRUE(f.driver.RunUntil(
        [&] { return f.project->Scenes().GetSceneByName(MockGameSceneName) != nullptr; }, 120));
    f.driver.StepFrames(2);
    EXPECT_EQ(f.project->Scenes().GetSceneByName(MockLobbySceneName), nullptr);
    EXPECT_EQ(Framework::Config::MultipliersCardsItems().size(), found + 8);
    f.project->Scenes().UnloadSceneAsync(MockGameSceneName);
    f.driver.StepFrames(3);
    EXPECT_EQ(Framework::Config::MultipliersCardsItems().size(), found);
}

}  // namespace
}  // namespace Tovak::Mock
