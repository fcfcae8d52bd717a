/*
 * Builds the slot lobby inside a mock-up of the room, checks which parts are showing and writes a
 * picture of each state. LobbyScene does all the setup in its constructor: configuration, canvas,
 * container, icons and, unless a round is playing, the two state changes that open the lobby.
 * Unlock steps must therefore be set on the fake before the scene is built. The pictures are only
 * written, not compared with anything, so the expectations beside them are what can fail on a
 * wrong state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/Config.h"
#include "framework/contracts/FeaturesUnlockSteps.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/contracts/testing/FakeMiniGameContainerService.h"
#include "framework/ui/ViewKit.h"
#include "onboarding/contracts/testing/FakeFeaturesUnlockService.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/testing/HeadlessScreen.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "protocol/common/ClientConfig.pb.h"
#include "protocol/common/SlotGameConfig.pb.h"
#include "protocol/common/SlotsConfig.pb.h"
#include "slots/minigame/SlotContainerService.h"
#include "slots/minigame/SlotContainerTemplates.h"
#include "slots/minigame/tests/MiniGameFixture.h"
#include "slots/minigame/tests/SlotsConfigFixture.h"
#include "slots/minigame/views/SlotLobbyGameIconView.h"
#include "slots/minigame/views/SlotLobbyIconTemplates.h"
#include "slots/minigame/views/SlotLobbyMiniGameIconView.h"

namespace Tovak::Application {
namespace {

namespace Kit = Framework::ViewKit;

// The slot lobby in the cards' place, between the room's top bar and its chat band, with its three icons:
// Goldvale and Sunqueen (unlocked at levels 1 and 3) and the mini game, for a player of level 2. Opened by
// the round's Forced state, then Optional, unless the round is still playing; the slots' unlock steps are the
// given fake's.
struct LobbyScene {
    // With no fake given the container receives a null unlock service, as in the plain lobby
    // picture.
    explicit LobbyScene(std::shared_ptr<FakeFeaturesUnlockService> unlocks = nullptr,
                        bool roundPlaying = false) {
        // The unlock animation is switched on only together with a playing round, and before
        // EnableSlots is given the configuration.
        config.set_feature_unlock_animation_enabled(roundPlaying);
        MiniGame::Testing::EnableSlots(config);
        // The sizes below are laid out for this screen: the top bar covers 0 to 160 from the top
        // and the chat band 1600 to 1720.
        f.world.SetScreenSize(1080, 1920);
        Engine::SceneObject& canvas = f.scene.CreateObject<Engine::RectTransform>("Canvas").Object();
        canvas.AddComponent<Engine::Canvas>();
        canvas.AddComponent<Engine::CanvasScaler>();
        auto& back = canvas.CreateChild<Engine::RectTransform>("Backdrop");
        // Anchors in opposite corners with a zero size delta make the rectangle as large as its
        // parent.
        back.SetAnchors({0, 0}, {1, 1});
        back.SetSizeDelta({0, 0});
        back.Object().AddComponent<Engine::Image>().SetColor(Kit::Palette::Background);
        Kit::AddImage(Kit::PlaceFromTop(canvas, "TopBar", {0, 0}, {1080, 160}), "UI/Panel",
                      Kit::Palette::Panel);
        Kit::AddLabel(Kit::PlaceFromTop(canvas, "TMP_Room", {0, 50}, {900, 70}), "BINGO ROOM", 52,
                      Kit::Palette::Gold);
        Kit::AddImage(Kit::PlaceFromTop(canvas, "ChatBand", {0, 1600}, {1080, 120}), "UI/Panel",
                      Kit::Palette::Purple);
        auto& cards = canvas.CreateChild<Engine::RectTransform>("Cards");
        cards.SetAnchors({0, 0}, {1, 1});
        cards.SetSizeDelta({0, 0});
        // As large as the canvas but shifted down by 420, which moves the lobby built inside it
        // below the top bar.
        cards.SetAnchoredPosition({0, -420});
        auto& controls = canvas.CreateChild<Engine::RectTransform>("Controls");
        controls.SetAnchors({0.5f, 0}, {0.5f, 0});
        controls.SetSizeDelta({1000, 110});
        controls.SetAnchoredPosition({0, 140});
        container = &SlotContainerTemplates::Build(cards.Object(), controls.Object());
        // Level 2 lies between the two unlock levels, so one picture holds both an unlocked game
        // and a locked one.
        inventory->level.SetValue(2);
        container->Init(roundEngine, api, {}, {}, {}, {}, std::shared_ptr<IFeaturesUnlockService>(unlocks),
                        {}, {});
        container->Initialize();

        // The row belongs to the lobby, so it can be looked up only once the container has been
        // built.
        Engine::SceneObject& row = *SlotContainerTemplates::FindIconRow(*container);
        // A child of the canvas, not of the row; the two game icons are given it, the mini game's
        // icon is not.
        Engine::SceneObject& bubbles = canvas.CreateChild<Engine::RectTransform>("Bubbles").Object();
        // Starts an icon in two steps, audio first, then the inventory and the container. The
        // base's Init is named in full because an Init declared in the icon class hides it.
        auto start = [&](Views::ASlotLobbyIconView& icon) {
            icon.Framework::ADisposableView::Init(std::shared_ptr<Framework::IAudioService>(audio));
            icon.Init(std::shared_ptr<Framework::IInventoryViewModel>(inventory),
                      std::shared_ptr<ISlotContainerViewModel>(Engine::Shared(container)));
        };
        start(Views::SlotLobbyIconTemplates::BuildGameIcon(row, Api::goldvale, {-330, 20}, bubbles));
        start(Views::SlotLobbyIconTemplates::BuildGameIcon(row, Api::sunqueen, {0, 20}, bubbles));
        start(Views::SlotLobbyIconTemplates::BuildMiniGameIcon(row, {330, 20}));
        // Raised after the icons have started, so they are already in place when the lobby opens.
        // With a round playing neither state is raised and the lobby stays closed.
        if (!roundPlaying) {
            roundEngine->miniGameStateChanged.Raise(Framework::MiniGameState::Forced);
            roundEngine->miniGameStateChanged.Raise(Framework::MiniGameState::Optional);
        }
        f.driver.StepFrames(3);
    }
    // The configuration is shared by the whole process, so it is reset for the next test, after
    // the container has been disposed.
    ~LobbyScene() {
        container->Dispose();
        Framework::Config::ResetToDefaults();
    }
    // A copy would hold the same container pointer and dispose it a second time.
    LobbyScene(const LobbyScene&) = delete;
    LobbyScene& operator=(const LobbyScene&) = delete;

    // The name comes without its extension: "slot-lobby" is written as slot-lobby.png in the
    // "slots" screenshot folder. A picture that cannot be written fails the test but does not stop
    // it.
    void Shoot(const std::string& name) {
        EXPECT_TRUE(Engine::Testing::HeadlessScreen(f.world).Shoot(
            Engine::Testing::ScreenshotFolder("slots") / (name + ".png")));
    }

    Engine::Testing::SceneFixture f;
    Api::ClientConfig config;
    // Points at the component Build made in the scene; the fixture disposes it but does not delete
    // it.
    SlotContainerService* container = nullptr;
    std::shared_ptr<Framework::FakeMiniGameContainerService> roundEngine =
        std::make_shared<Framework::FakeMiniGameContainerService>();
    std::shared_ptr<MiniGame::Testing::ScriptedMiniGameApi> api =
        std::make_shared<MiniGame::Testing::ScriptedMiniGameApi>();
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<Framework::FakeAudioService> audio = std::make_shared<Framework::FakeAudioService>();
};

TEST(SlotLobbyScreenshotTest, TheLobbyTakesTheCardsPlaceWithItsThreeIcons) {
    LobbyScene lobby;
    EXPECT_TRUE(lobby.container->IsLobbyActive());
    lobby.Shoot("slot-lobby");
}

// The slots just unlocked: the lobby's first opening plays the row's scroll, then asks the player to pick a
// game under the icons.
TEST(SlotLobbyScreenshotTest, AfterTheUnlocksScrollTheSelectHintShowsUnderTheIcons) {
    auto unlocks = std::make_shared<FakeFeaturesUnlockService>();
    // All three steps are active before the scene exists, because its constructor already opens
    // the lobby and sets the scroll going.
    for (const auto step :
         {Framework::FeaturesUnlockSteps::SlotsUnlock, Framework::FeaturesUnlockSteps::SlotsScroll,
          Framework::FeaturesUnlockSteps::SlotsSelect}) {
        unlocks->steps[step] = FeatureUnlockStepStates::Active;
    }
    LobbyScene lobby(unlocks);
    ASSERT_TRUE(lobby.container->IsLobbyActive());
    // Only the constructor's few frames have passed, so the scroll still runs and its screen hold
    // is up.
    EXPECT_TRUE(lobby.container->_featureUnlockScrollScreenHold->ActiveSelf());
    // Long enough for the scroll to end: the hold must then be gone and the hint in its place.
    lobby.f.driver.RunFor(Core::TimeSpan::FromSeconds(1.8));
    EXPECT_FALSE(lobby.container->_featureUnlockScrollScreenHold->ActiveSelf());
    EXPECT_TRUE(lobby.container->_featureSelectHint->ActiveSelf());
    lobby.Shoot("slot-lobby-unlock-select-hint");
}

// The slots unlocked during a round: the hint shows over the cards' place while the lobby is still closed.
TEST(SlotLobbyScreenshotTest, TheUnlockHintShowsOverTheCardsWhileTheLobbyIsClosed) {
    auto unlocks = std::make_shared<FakeFeaturesUnlockService>();
    // Only the unlock step is active, so neither the scroll nor the select hint is asked for.
    unlocks->steps[Framework::FeaturesUnlockSteps::SlotsUnlock] = FeatureUnlockStepStates::Active;
    LobbyScene lobby(unlocks, true);
    // An open lobby would make the rest pointless, so the test stops here.
    ASSERT_FALSE(lobby.container->IsLobbyActive());
    // Asks about the parents too: the hint must not hang under an object that is switched off with
    // the closed lobby.
    EXPECT_TRUE(lobby.container->_featureUnlockHint->ActiveInHierarchy());
    lobby.Shoot("slot-lobby-unlock-hint");
}

}  // namespace
}  // namespace Tovak::Application
