/*
 * Takes the feature list from GameFeatures and plays the part of the program that uses it. A test
 * finds a feature by name, then either runs its installer on a fresh container or builds its
 * scenes into a test scene. For installers the order is fixed: bind the fakes they depend on,
 * install, start the context, and resolve last. Built scenes are searched by the names of their
 * root objects, so renaming a canvas breaks these tests even when the screen looks the same.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/overlay/OverlaySceneObjects.h"
#include "app/scenes/ApplicationScenes.h"
#include "apps/vandrel/GameFeatures.h"
#include "bingo/AutoDaubService.h"
#include "bingo/LuckyDaubService.h"
#include "bingo/MultiplierCardsService.h"
#include "bingo/views/RoundScreenComposition.h"
#include "economy/contracts/testing/FakeCrmTriggerService.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "lobby/TokenLobbyService.h"
#include "lobby/views/LobbyScreen.h"
#include "lobby/views/hud/TopHudView.h"
#include "lobby/views/popups/MultipleRoomTopHudHint.h"
#include "onboarding/views/TutorialGiftPopUpView.h"
#include "onboarding/views/TutorialPopupsView.h"
#include "onboarding/views/TutorialRewardPopupView.h"
#include "onboarding/views/TutorialSceneTemplate.h"
#include "platform/core/TestDriver.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/di/Context.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/storage/PreferencesStore.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/ui/Canvas.h"
#include "protocol/api/GiftNotification.pb.h"
#include "protocol/common/MultiplierConfigItem.pb.h"
#include "protocol/common/RoundRewardItem.pb.h"
#include "room/views/RoomScreenComposition.h"
#include "room/views/gifts/GiftView.h"

namespace Tovak::Apps {
namespace {

// The feature of that name; the test fails without it.
const Application::Feature& Named(const Application::Features& features, std::string_view name) {
    // Returns a reference into the caller's list, so the list must outlive it; most callers
    // therefore keep features in a local variable. A missing name throws because ASSERT needs a
    // function that returns void, and GoogleTest reports the exception as a failure of the running
    // test.
    const auto found =
        std::find_if(features.begin(), features.end(),
                     [name](const Application::Feature& feature) { return feature.name == name; });
    if (found == features.end()) {
        throw std::logic_error("no feature " + std::string(name));
    }
    return *found;
}

// The round engine comes first, with its session services and its two room scenes.
TEST(GameFeaturesTests, TheRoundEngineBindsItsSessionServicesAndBuildsTheRoomScenes) {
    Core::TestDriver driver;
    Core::TempDirectory directory;
    const Application::Features features = GameFeatures();
    ASSERT_FALSE(features.empty());
    // The position is part of the check: the room scenes test below also takes the round engine
    // from the front of the list and not by name.
    const Application::Feature& roundEngine = features.front();
    EXPECT_EQ(roundEngine.name, "round engine");
    ASSERT_NE(roundEngine.sessionInstaller, nullptr);
    EXPECT_EQ(roundEngine.applicationInstaller, nullptr);
    // Two scenes in all, and each of the two names present once, together rule out any further
    // scene.
    ASSERT_EQ(roundEngine.scenes.size(), 2u);
    for (const char* name : {"Game", "Game_SpeedBingo"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(roundEngine.scenes.count(name), 1u);
        EXPECT_TRUE(roundEngine.scenes.find(name)->second.build);
        EXPECT_TRUE(roundEngine.scenes.find(name)->second.install);
    }

    std::unique_ptr<Di::Context> context = Di::Context::CreateRoot("Overlay");
    // The bindings up to InstallBindings stand in for services that other parts of the program
    // supply; the installer under test adds its own to the same container.
    Di::Container& container = context->Container();
    auto inventory = std::make_shared<Framework::FakeInventoryViewModel>();
    container.Bind<Framework::IInventoryViewModel>().FromInstance(
        std::static_pointer_cast<Framework::IInventoryViewModel>(inventory));
    container.Bind<Application::ICrmTriggerService>().To<Application::FakeCrmTriggerService>().AsSingle();
    // This is the real store and not a fake, so it gets a file in the temporary directory. The
    // directory is declared before the context and therefore destroyed after it, which keeps the
    // folder in place as long as the container lives.
    container.Bind<Engine::PreferencesStore>().FromInstance(
        std::make_shared<Engine::PreferencesStore>(directory / "preferences.json"));
    container.Bind<Framework::IKeyValueStorage>().To<Framework::FakeKeyValueStorage>().AsSingle();
    container.Bind<Framework::IApplicationService>().To<Framework::FakeApplicationService>().AsSingle();
    container.Bind<Framework::IGenericPopUpViewModel>().To<Framework::FakeGenericPopUpViewModel>().AsSingle();
    roundEngine.sessionInstaller->InstallBindings(container);
    context->Start();

    const auto autoDaub = container.Resolve<BingoClient::IAutoDaubViewModel>();
    // Resolving the interface shows just that something is bound. The cast is null for any other
    // class, so it shows that the real service is.
    EXPECT_NE(std::dynamic_pointer_cast<BingoClient::AutoDaubService>(autoDaub), nullptr);
    const auto lucky = container.Resolve<BingoClient::ILuckyDaubService>();
    const auto luckyViews = container.Resolve<BingoClient::ILuckyDaubViewModel>();
    EXPECT_NE(std::dynamic_pointer_cast<BingoClient::LuckyDaubService>(lucky), nullptr);
    // The service and its view model are two interfaces of one object. Pointers to different bases
    // cannot be compared directly, so both are cast to the common class first. With two instances,
    // the views would watch one object while the game changed the other.
    EXPECT_EQ(dynamic_cast<BingoClient::LuckyDaubService*>(luckyViews.get()),
              dynamic_cast<BingoClient::LuckyDaubService*>(lucky.get()));
    const auto multipliers = container.Resolve<BingoClient::IMultiplierCardsService>();
    EXPECT_NE(std::dynamic_pointer_cast<BingoClient::MultiplierCardsService>(multipliers), nullptr);
    EXPECT_EQ(multipliers->CurrentMultiplier().multiplier(), 1);
    // The offer's price follows the session's multiplier.
    EXPECT_EQ(lucky->LuckyDaubPrice(), multipliers->CurrentMultiplier().lucky_rocket_price());
}

// The lobby: the session's room-code check and the two lobby scenes, the placeholder screen unless the
// program hands in its own.
TEST(GameFeaturesTests, TheLobbyBindsTheRoomCodeCheckAndBuildsBothLobbyScenes) {
    Core::TestDriver driver;
    int built = 0;
    Application::LobbyFeatureOptions options;
    // The builder merely counts its calls. It captures the counter by reference, so built has to
    // outlive the features that hold the builder.
    options.buildLobbyScreen = [&built](Engine::Scene&) { ++built; };
    const Application::Features features = GameFeatures({}, options);
    const Application::Feature& lobby = Named(features, "lobby");
    EXPECT_EQ(lobby.name, "lobby");
    EXPECT_EQ(lobby.applicationInstaller, nullptr);
    ASSERT_NE(lobby.sessionInstaller, nullptr);
    ASSERT_EQ(lobby.scenes.size(), 2u);
    for (const char* name : {"Lobby", "Lobby_v4"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(lobby.scenes.count(name), 1u);
        EXPECT_TRUE(lobby.scenes.find(name)->second.install);
    }
    Engine::World world(driver.Loop());
    // The builder is called directly, without the scene's installer. A count of exactly 1 shows
    // that the screen handed in was used, and used once.
    lobby.scenes.find("Lobby_v4")->second.build(world.CreateScene("Lobby_v4"));
    EXPECT_EQ(built, 1);
    // With no options given there must still be a builder, but it is not run here. The temporary
    // feature list lives to the end of the statement, long enough for the reference from Named.
    EXPECT_TRUE(Named(GameFeatures(), "lobby").scenes.find("Lobby")->second.build) << "the placeholder";

    std::unique_ptr<Di::Context> context = Di::Context::CreateRoot("Overlay");
    // Nothing is bound beforehand, in contrast to the round engine: the lobby's installer has to
    // get by on an otherwise empty container, at least for the token service resolved below.
    lobby.sessionInstaller->InstallBindings(context->Container());
    context->Start();
    const auto tokens = context->Container().Resolve<Application::ITokenLobbyService>();
    EXPECT_NE(std::dynamic_pointer_cast<Application::TokenLobbyService>(tokens), nullptr);
}

// The program's lobby screen carries the tutorial's join pop-ups on its pop-up layer, and its tutorial scene
// the gift pop-up around the live room's picker and the reward pop-up, both waiting closed.
TEST(GameFeaturesTests, TheLobbyAndTheTutorialScenePlaceTheTutorialsPopUps) {
    {
        // The inner block ends this fixture before the next one is made, so the lobby and the
        // tutorial are built in separate worlds of their own.
        Engine::Testing::SceneFixture f;
        LobbyScreenOptions().buildLobbyScreen(f.scene);
        Engine::SceneObject* popUps = Application::Views::LobbyScreen::FindPopUps(f.scene);
        ASSERT_NE(popUps, nullptr);
        const auto* join = popUps->GetComponentInChildren<Application::Views::TutorialPopupsView>(true);
        ASSERT_NE(join, nullptr);
        // The component alone is not enough: its links to the online and the offline view must be
        // set as well, or the pop-up would have nothing to show for that case.
        EXPECT_NE(join->_onlineView.Get(), nullptr);
        EXPECT_NE(join->_offlineView.Get(), nullptr);
    }
    Engine::Testing::SceneFixture f;
    const Application::Features features = GameFeatures();
    Named(features, "onboarding").scenes.find("Tutorial")->second.build(f.scene);
    const Application::Views::TutorialGiftPopUpView* gifts = Application::Views::FindTutorialGiftPopUp(f.scene);
    ASSERT_NE(gifts, nullptr);
    // The cast is null for any other kind of picker, so this holds the tutorial to the live room's
    // own GiftView.
    EXPECT_NE(dynamic_cast<const Application::Views::GiftView*>(gifts->_giftView.Get()), nullptr);
    // Checked straight after the build, before anything could have opened or closed the pop-up:
    // closed is the state it is built in.
    EXPECT_TRUE(gifts->IsClosed());
    const Application::Views::TutorialRewardPopupView* rewards = Application::Views::FindTutorialRewardPopUp(f.scene);
    ASSERT_NE(rewards, nullptr);
    EXPECT_TRUE(rewards->IsClosed());
}

// Both room scenes build the round screen with the live room's video behind it, on the round camera, and
// the follow toggle over it; the live room binds its show services for the session.
TEST(GameFeaturesTests, TheRoomScenesCarryTheLiveRoomsPartsAndTheLiveRoomItsSessionServices) {
    const Application::Features features = GameFeatures();
    EXPECT_NE(Named(features, "live room").sessionInstaller, nullptr);
    for (const char* name : {"Game", "Game_SpeedBingo"}) {
        SCOPED_TRACE(name);
        Engine::Testing::SceneFixture f;
        // The round engine owns both room scenes, yet the parts checked below belong to the live
        // room. They are there because the game's list joins the two, so a test of either feature
        // alone would not notice a lost link.
        features.front().scenes.find(name)->second.build(f.scene);
        const auto views = Application::Views::RoomScreenComposition::FindVideoViews(f.scene);
        EXPECT_NE(views.background, nullptr);
        EXPECT_NE(views.hostVideo, nullptr);
        EXPECT_NE(views.breakClip, nullptr);
        EXPECT_NE(Application::Views::RoomScreenComposition::FindHostFollowView(f.scene), nullptr);
        // The hint has a root canvas of its own in the room scene, so it is unloaded together with
        // the room.
        const Engine::SceneObject* hint = f.scene.FindRoot("Canvas_RoomClosingHint");
        ASSERT_NE(hint, nullptr) << name;
        EXPECT_NE(hint->GetComponentInChildren<Application::Views::MultipleRoomTopHudHint>(), nullptr)
            << "the closing room's hint goes with the room";
        EXPECT_NE(Application::Views::RoomScreenComposition::FindShowGameService(f.scene), nullptr);
        const auto* video = f.scene.FindRoot("Canvas_RoomVideo")->GetComponent<Engine::Canvas>();
        EXPECT_EQ(video->RenderMode(), Engine::CanvasRenderMode::ScreenSpaceCamera);
        // The video canvas is drawn through the same camera as the round screen. That is what lets
        // the sorting order checked next decide which of the two is in front.
        EXPECT_EQ(video->WorldCamera(), BingoClient::RoundScreenComposition::FindRoundCamera(f.scene));
        // A lower order is drawn earlier and so lies further back: -11 would pass, -10 would not.
        EXPECT_LT(video->SortingOrder(), -10) << "behind the round screen's backdrop";
        const auto* band =
            f.scene.FindRoot("Game_Bingo")->Find("Screen_Bingo/IMG_Band")->GetComponent<Engine::SpriteRenderer>();
        // The right order is not sufficient: with an alpha of 1 the band would hide the video
        // behind it completely.
        EXPECT_LT(band->Color().a, 1) << "the backdrop lets the video through";
    }
}

// The overlay scene carries the lobby views' top bar, whose counters and level view the flying tokens fly to
// and whose level view the overlay binds, the side menu and the host loading screen.
TEST(GameFeaturesTests, TheOverlayPlacesTheTopBarTheMenuAndTheHostLoadingScreen) {
    Engine::Testing::SceneFixture f;
    Application::OverlaySceneObjects& objects = Application::BuildOverlayScene(f.scene, GameFeatures());
    for (const char* canvas : {"TopHudCanvas", "MenuCanvas", "HostLoadingScreenCanvas"}) {
        EXPECT_NE(f.scene.FindRoot(canvas), nullptr) << canvas;
    }
    const auto* hud =
        f.scene.FindRoot("TopHudCanvas")->GetComponentInChildren<Application::Views::TopHudView>();
    ASSERT_NE(hud, nullptr);
    const Framework::FlyingTokenService& tokens = *objects._flyingTokenService;
    // Compares identity, not mere presence. Tokens must fly to the very counter the player sees; a
    // second view of the same type would pass a null check and still send them to the wrong place.
    EXPECT_EQ(tokens._coins.Get(), hud->_coins.Get());
    // Experience has no counter of its own here: its tokens fly to the level view, the same object
    // that the overlay hands out as playerLevelView below.
    EXPECT_EQ(tokens._xp.Get(), hud->_playerLevel.Get());
    EXPECT_EQ(objects.playerLevelView.get(), hud->_playerLevel.Get());
}

// The economy binds the platform store app-wide and the store for the session, and builds no scene (the
// bindings themselves: ProductionBindingsTests).
TEST(GameFeaturesTests, TheEconomyHandsInBothInstallers) {
    const Application::Features features = GameFeatures();
    const Application::Feature& economy = Named(features, "economy");
    // Two installers because the lifetimes differ: the application's bindings last as long as the
    // program, the session's as long as one session.
    EXPECT_NE(economy.applicationInstaller, nullptr);
    EXPECT_NE(economy.sessionInstaller, nullptr);
    EXPECT_TRUE(economy.scenes.empty());
}

// Live-ops binds the timed events for the session and builds no scene of its own (the binding itself:
// ProductionBindingsTests).
TEST(GameFeaturesTests, LiveOpsHandsInItsSessionInstaller) {
    const Application::Features features = GameFeatures();
    const Application::Feature& liveOps = Named(features, "live-ops");
    EXPECT_NE(liveOps.sessionInstaller, nullptr);
    // No app-wide installer is expected, in contrast to the economy: nothing of live-ops is to
    // outlast the session.
    EXPECT_EQ(liveOps.applicationInstaller, nullptr);
    EXPECT_TRUE(liveOps.scenes.empty());
}

// No IMultiplierCardsService is bound, so LuckyDaubService has to start with that dependency
// missing and fall back to a price of 1. If the dependency became required, this test would fail
// before it reached the price.
TEST(GameFeaturesTests, WithoutTheMultipliersTheLuckyDaubOfferCostsOne) {
    Core::TestDriver driver;
    Core::TempDirectory directory;
    std::unique_ptr<Di::Context> context = Di::Context::CreateRoot("Overlay");
    Di::Container& container = context->Container();
    container.Bind<Framework::IInventoryViewModel>().To<Framework::FakeInventoryViewModel>().AsSingle();
    // Binds the class under the interfaces it implements, which is why it can be resolved as
    // ILuckyDaubService below.
    container.BindInterfacesTo<BingoClient::LuckyDaubService>().AsSingle();
    context->Start();
    EXPECT_EQ(container.Resolve<BingoClient::ILuckyDaubService>()->LuckyDaubPrice(), 1);
}

}  // namespace
}  // namespace Tovak::Apps
