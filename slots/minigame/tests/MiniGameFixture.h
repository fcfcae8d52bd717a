/*
 * Runs the mini game in a test scene with fakes in place of its services, so that a test can drive
 * it step by step and read back what it did. The fixture builds the canvas, the camera and the
 * service, hands the service the fakes it also keeps as members, and runs the first frame. From
 * there a test normally sends a configuration with Configure, changes the round with State,
 * presses the button with Press and answers the resulting spin through the scripted API. Scene
 * time moves through the fixture's driver, so nothing advances between these calls unless one of
 * them runs frames.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/contracts/testing/FakeLoadingScreens.h"
#include "framework/contracts/testing/FakeMiniGameContainerService.h"
#include "framework/flyingtokens/testing/FakeFlyingTokens.h"
#include "framework/images/NullImageViewModel.h"
#include "framework/ui/ViewKit.h"
#include "net/IMiniGameApiService.h"
#include "net/MiniGameConfiguration.h"
#include "platform/core/Random.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/render/DrawnSprites.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/rx/Subject.h"
#include "protocol/api/MiniGameResponse.pb.h"
#include "slots/contracts/ISlotLimitService.h"
#include "slots/minigame/MiniGameReelData.h"
#include "slots/minigame/MiniGameService.h"
#include "slots/minigame/MiniGameTemplates.h"

namespace Tovak::MiniGame::Testing {

// The mini-game API with a reply a test gives: each spin waits for Reply or Fail.
class ScriptedMiniGameApi final : public Net::IMiniGameApiService {
public:
    Core::Event<const std::shared_ptr<const Net::MiniGameConfiguration>&>& MiniGameConfigReceived() override {
        return configReceived;
    }
    Net::ApiReply<Api::MiniGameResponse> SpinMiniGame() override {
        // Counted when the spin is asked for, so a spin that later fails or gets no reply counts
        // too.
        ++spins;
        // Each spin gets a fresh subject, because Reply and Fail end the one they use. After two
        // spins with no answer between them, pending belongs to the second, and a reply given
        // before a spin is lost when that spin replaces the subject.
        pending = Rx::Subject<std::shared_ptr<Api::MiniGameResponse>>();
        return pending;
    }
    bool IsMiniGameEnabled() const override { return enabled; }

    // The slots go into the response as given, with no range check, so a test picks values that
    // fit the configuration it sent.
    void Reply(int multiplierSlot, int rewardSlot) {
        auto response = std::make_shared<Api::MiniGameResponse>();
        response->set_multiplier_win_slot(multiplierSlot);
        response->set_reward_winning_slot(rewardSlot);
        pending.EmitAndComplete(response);
    }
    void Fail(std::exception_ptr error) { pending.OnError(std::move(error)); }

    Core::Event<const std::shared_ptr<const Net::MiniGameConfiguration>&> configReceived;
    Rx::Subject<std::shared_ptr<Api::MiniGameResponse>> pending;
    int spins = 0;
    bool enabled = true;
};

using Framework::FakeFlyingTokens;

// The round screen's top bar and chat band around the cards' place, for the pictures.
inline void AddRoomChrome(Engine::SceneObject& canvas) {
    namespace Kit = Framework::ViewKit;
    // The sizes are meant for a canvas 1080 units wide: the top bar and the chat band each take
    // its whole width.
    Kit::AddImage(Kit::PlaceFromTop(canvas, "TopBar", {0, 0}, {1080, 160}), "UI/Panel", Kit::Palette::Panel);
    Kit::AddLabel(Kit::PlaceFromTop(canvas, "TMP_Room", {0, 50}, {900, 70}), "BINGO ROOM", 52,
                  Kit::Palette::Gold);
    Kit::AddImage(Kit::PlaceFromTop(canvas, "ChatBand", {0, 1600}, {1080, 120}), "UI/Panel",
                  Kit::Palette::Purple);
    Kit::AddLabel(Kit::PlaceFromTop(canvas, "TMP_Chat", {0, 1635}, {900, 50}), "Chat: good luck everyone!",
                  36, Kit::Palette::Soft);
}

// Ten multiplier entries X1..X5 twice and ten reward entries of 100 × (i + 1) coins, bet 50, ten auto-spins.
inline std::shared_ptr<Net::MiniGameConfiguration> TenByTen() {
    // Each call makes a new object and returns it non-const, so a test can change one field before
    // handing it to Configure without touching other tests.
    auto config = std::make_shared<Net::MiniGameConfiguration>();
    config->Bet = 50;
    config->AutoSpinCount = 10;
    for (int i = 0; i < 10; ++i) {
        // The remainder repeats the multipliers: i = 0 and i = 5 both give 1, i = 4 and i = 9 both
        // give 5. A multiplier therefore does not tell which entry won, while the reward amounts,
        // 100 to 1000, are all different.
        config->MultiplierReelDatas.push_back(
            MakeMultiplierReelData(static_cast<MiniGameMultiplier>(i % 5 + 1), 1, ReelItemVisualType::Small));
        config->RewardReelDatas.push_back(
            MakeRewardReelData(Api::Coins, 100 * (i + 1), 1, ReelItemVisualType::Medium));
    }
    return config;
}

// The mini game built from its templates on a 1080 x 1920 canvas and a camera of a hundred layout units a
// world unit, over fakes; started at the next frame. The shared generator (the reels' starts, the spins'
// lengths) is seeded, so that a picture is the same from run to run.
// Every item's icon is the drawn coin, so the cells show their icons beside their counts.
struct DrawnItemIcons : Framework::NullImageViewModel {
    std::shared_ptr<Engine::Sprite> GetItemIcon(Api::ItemId) const override {
        return Engine::DrawnSprites::Find("Icons/Coin");
    }
};

struct MiniGameFixture {
    static constexpr std::uint64_t Seed = 23;

    explicit MiniGameFixture(std::shared_ptr<SlotClient::ISlotLimitService> limit = nullptr) {
        // Reseeded before anything is built, so draws made by an earlier test do not shift this
        // one's.
        Core::Random::Shared().Reseed(Seed);
        f.world.SetScreenSize(1080, 1920);
        Engine::SceneObject& cameraObject = f.scene.CreateObject("Main Camera");
        cameraObject.SetTag(Engine::Camera::MainCameraTag);
        cameraObject.Transform().SetLocalPosition({0, 0, -10});
        auto& camera = cameraObject.AddComponent<Engine::Camera>();
        camera.SetOrthographic(true);
        // The orthographic size is half the view's height: 2 × 9.6 = 19.2 world units for 1920
        // pixels, which is 100 pixels a unit and 10.8 units across the 1080 width.
        camera.SetOrthographicSize(9.6f);
        camera.SetBackgroundColor(Engine::Color::FromBytes(0x24, 0x10, 0x4A));
        // The canvas is drawn by the camera, so that the reels' sprites draw over its panel.
        auto& screen = canvas.AddComponent<Engine::Canvas>();
        screen.SetRenderMode(Engine::CanvasRenderMode::ScreenSpaceCamera);
        screen.SetWorldCamera(&camera);
        screen.SetPlaneDistance(5);
        canvas.AddComponent<Engine::CanvasScaler>();
        Engine::SceneObject& world = f.scene.CreateObject("World");
        service = &MiniGameTemplates::Build(Panel(), Controls(), world, 1.0f);
        // Enough for twenty bets of TenByTen's 50. A test that needs a poorer player sets the
        // coins again afterwards.
        inventory->coins.SetValue(1000);
        // The service shares these fakes with the fixture, so a value set or a call recorded on a
        // member is the one the service sees or makes. Init comes before Initialize, and no
        // configuration is sent here: a test calls Configure itself.
        service->Init(MiniGameService::Container(container), inventory, api, popUps, {},
                      std::shared_ptr<Framework::IAudioService>(audio),
                      std::shared_ptr<Framework::ITransparentLoadingScreenViewModel>(loading),
                      std::shared_ptr<Framework::IFlyingTokenViewModel>(tokens),
                      std::shared_ptr<Framework::IImageViewModel>(std::make_shared<DrawnItemIcons>()), {}, {},
                      {}, {}, std::move(limit), {});
        service->Initialize();
        f.driver.Step();
    }
    // Runs before the members are destroyed, so the service is disposed while its scene and fakes
    // still exist. The fixture does not delete the service.
    ~MiniGameFixture() { service->Dispose(); }

    // Creates a new child on each call rather than finding the old one; the constructor calls it
    // once. The stretched anchors with no size delta give it the canvas's size, and the offset
    // moves it down by 420.
    Engine::SceneObject& Panel() {
        auto& panel = canvas.CreateChild<Engine::RectTransform>("Cards");
        panel.SetAnchors({0, 0}, {1, 1});
        panel.SetSizeDelta({0, 0});
        panel.SetAnchoredPosition({0, -420});
        return panel.Object();
    }
    Engine::SceneObject& Controls() {
        auto& controls = canvas.CreateChild<Engine::RectTransform>("Controls");
        // Anchored to the middle of the bottom edge; 1000 of the 1080 units leaves 40 on each
        // side.
        controls.SetAnchors({0.5f, 0}, {0.5f, 0});
        controls.SetSizeDelta({1000, 110});
        controls.SetAnchoredPosition({0, 140});
        return controls.Object();
    }

    // The default is built anew for each call. Unlike State, this runs no frame after raising the
    // event.
    void Configure(std::shared_ptr<const Net::MiniGameConfiguration> config = TenByTen()) {
        api->configReceived.Raise(config);
    }
    void State(Framework::MiniGameState state) {
        container->miniGameStateChanged.Raise(state);
        f.driver.Step();
    }
    void Seconds(double seconds) { f.driver.RunFor(Core::TimeSpan::FromSeconds(seconds)); }
    // Press, then release after `held` seconds.
    void Press(double held) {
        // The hold starts here and the release is checked only after the driver has run the held
        // time, so the order of the three calls is what makes the press long or short.
        service->CalculateHoldTime();
        Seconds(held);
        service->CheckButtonClickType(false);
    }
    // Matches whole lines exactly and counts over the container's whole log, not since the last
    // call: a log of A, B, A gives 2 for A, and an unknown line gives 0.
    int Calls(const std::string& line) const {
        int count = 0;
        for (const std::string& call : *container->calls) {
            count += call == line ? 1 : 0;
        }
        return count;
    }

    // Must stay above canvas, whose initialiser creates an object in this scene: members are
    // initialised in the order they are declared. Being first, it is also destroyed last.
    Engine::Testing::SceneFixture f;
    Engine::SceneObject& canvas = f.scene.CreateObject<Engine::RectTransform>("Canvas").Object();
    // Null until the constructor's body builds the mini game.
    MiniGameService* service = nullptr;
    std::shared_ptr<Framework::FakeMiniGameContainerService> container =
        std::make_shared<Framework::FakeMiniGameContainerService>();
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<ScriptedMiniGameApi> api = std::make_shared<ScriptedMiniGameApi>();
    std::shared_ptr<Framework::FakeGenericPopUpViewModel> popUps =
        std::make_shared<Framework::FakeGenericPopUpViewModel>();
    std::shared_ptr<Framework::FakeAudioService> audio = std::make_shared<Framework::FakeAudioService>();
    std::shared_ptr<Framework::FakeTransparentLoadingScreenViewModel> loading =
        std::make_shared<Framework::FakeTransparentLoadingScreenViewModel>();
    std::shared_ptr<FakeFlyingTokens> tokens = std::make_shared<FakeFlyingTokens>();
};

}  // namespace Tovak::MiniGame::Testing
