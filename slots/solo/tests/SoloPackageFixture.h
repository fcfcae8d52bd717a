#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/contracts/IAudioService.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "framework/ui/ViewKit.h"
#include "platform/core/Random.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/di/Instantiator.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/testing/HeadlessScreen.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"
#include "slots/contracts/ISlotLimitService.h"
#include "slots/contracts/testing/FakeSlotGameContainerService.h"
#include "slots/contracts/testing/FakeSlotViewModel.h"
#include "slots/solo/ABaseSlotGameService.h"
#include "slots/solo/SymbolViewPool.h"

namespace Tovak::Slots::Testing {

// Goldvale's kind of strip: symbols alternating with blank cells, an even length.
inline ISlotGameContainerService::Strip StepperStrip() {
    return {"High1",   "Blocker", "Low1",    "Blocker", "Wild",    "Blocker", "Low2",
            "Blocker", "WildX10", "Blocker", "Low3",    "Blocker", "High2",   "Blocker",
            "Low4",    "Blocker", "High3",   "Blocker", "WildX20", "Blocker"};
}

// Sunqueen's ten strips (five base, five free-spin), each 20 cells of its symbols in its own order.
inline std::vector<ISlotGameContainerService::Strip> SunqueenStrips() {
    const ISlotGameContainerService::Strip codes = {"Low1",  "Low2",  "Low3",  "Low4", "Low5",   "Low6",
                                                    "High1", "High2", "High3", "Wild", "Scatter"};
    std::vector<ISlotGameContainerService::Strip> strips;
    for (int reel = 0; reel < 10; ++reel) {
        ISlotGameContainerService::Strip strip;
        for (int cell = 0; cell < 20; ++cell) {
            strip.push_back(codes[static_cast<std::size_t>((cell * 7 + reel * 3) % 11)]);
        }
        strips.push_back(strip);
    }
    return strips;
}

// A game's host as a package sees it: a context that binds the host's fakes (the container, audio, storage,
// the spin limit) and the symbol pools' factory; Copy instantiates a package under a parent, injected, as the
// host does, and gives its game service.
struct SoloGameHost {
    explicit SoloGameHost(std::vector<ISlotGameContainerService::Strip> reels) {
        host->reels = std::move(reels);
        host->betsPerLine = {10, 20, 50};
        host->calls = calls;
        Di::Container& room = context->Container();
        room.Bind<ISlotGameContainerService>().FromInstance(
            std::static_pointer_cast<ISlotGameContainerService>(host));
        room.Bind<Framework::IAudioService>().FromInstance(
            std::static_pointer_cast<Framework::IAudioService>(audio));
        room.Bind<Framework::IKeyValueStorage>().FromInstance(
            std::static_pointer_cast<Framework::IKeyValueStorage>(storage));
        room.Bind<SlotClient::ISlotLimitService>().FromInstance(
            std::static_pointer_cast<SlotClient::ISlotLimitService>(limit));
        room.Bind<ISymbolViewPoolFactory>().FromInstance(std::static_pointer_cast<ISymbolViewPoolFactory>(
            std::make_shared<SymbolViewPoolFactory>(room.Resolve<Di::Instantiator>())));
    }
    ABaseSlotGameService* Copy(Engine::SceneTemplate& package, Engine::SceneObject& parent) {
        (void)context->Container().Resolve<Di::Instantiator>()->InstantiateTemplate(package, &parent);
        return parent.Children().back()->GetComponent<ABaseSlotGameService>();
    }

    std::shared_ptr<Di::Context> context = Di::Context::CreateRoot("Room");
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<FakeSlotGameContainerService> host = std::make_shared<FakeSlotGameContainerService>();
    std::shared_ptr<Framework::FakeAudioService> audio = std::make_shared<Framework::FakeAudioService>();
    std::shared_ptr<Framework::FakeKeyValueStorage> storage =
        std::make_shared<Framework::FakeKeyValueStorage>();
    std::shared_ptr<SlotClient::FakeSlotLimitService> limit =
        std::make_shared<SlotClient::FakeSlotLimitService>(1000);
};

// A game's package copied as its host copies it: under a place scaled as the bingo room's cards' place
// (0.56), on a 1080 x 1920 canvas drawn by a camera, from the host above. Open initialises it before its
// first frame, as its host does, and runs the opening wait. The shared generator (random starts, blank
// fills) is seeded, so that a picture is the same from run to run.
struct SoloPackageFixture {
    static constexpr std::uint64_t Seed = 115;
    static constexpr float PlaceScale = 0.56F;
    static constexpr float PlaceTop = 818;

    SoloPackageFixture(const std::shared_ptr<Engine::SceneTemplate>& package,
                       std::vector<ISlotGameContainerService::Strip> reels)
        : owner(std::move(reels)) {
        Core::Random::Shared().Reseed(Seed);
        f.world.SetScreenSize(1080, 1920);
        Engine::SceneObject& cameraObject = f.scene.CreateObject("Main Camera");
        cameraObject.SetTag(Engine::Camera::MainCameraTag);
        cameraObject.Transform().SetLocalPosition({0, 0, -10});
        auto& camera = cameraObject.AddComponent<Engine::Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(9.6F);
        camera.SetBackgroundColor(Framework::ViewKit::Palette::Background);
        Engine::SceneObject& canvas = f.scene.CreateObject<Engine::RectTransform>("Canvas").Object();
        auto& screen = canvas.AddComponent<Engine::Canvas>();
        screen.SetRenderMode(Engine::CanvasRenderMode::ScreenSpaceCamera);
        screen.SetWorldCamera(&camera);
        screen.SetPlaneDistance(5);
        canvas.AddComponent<Engine::CanvasScaler>();
        Engine::RectTransform& place = Framework::ViewKit::PlaceFromTop(
            canvas, "GRP_CardsPlace", {0, PlaceTop}, {1080 / PlaceScale, 1920});
        place.SetLocalScale({PlaceScale, PlaceScale, 1});
        game = owner.Copy(*package, place.Object());
        root = place.Object().Children().back();
    }
    ~SoloPackageFixture() {
        if (game != nullptr) {
            game->Dispose();
        }
    }
    SoloPackageFixture(const SoloPackageFixture&) = delete;
    SoloPackageFixture& operator=(const SoloPackageFixture&) = delete;

    void Open() {
        game->Initialize();
        Run(0.6);
    }
    void Run(double seconds) { f.driver.RunFor(Core::TimeSpan::FromSeconds(seconds)); }
    template <class T>
    T* Find(const std::string& path) const {
        Engine::SceneObject* object = root->Find(path);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
    // The frame as drawn now: RGBA rows from the top.
    std::vector<std::uint8_t> Pixels() { return Engine::Testing::HeadlessScreen(f.world).Pixels(); }
    void Shoot(const std::string& name) {
        EXPECT_TRUE(Engine::Testing::HeadlessScreen(f.world).Shoot(
            Engine::Testing::ScreenshotFolder("slots") / (name + ".png")));
    }

    Engine::Testing::SceneFixture f;
    SoloGameHost owner;
    std::shared_ptr<Di::Context>& context = owner.context;
    std::shared_ptr<std::vector<std::string>>& calls = owner.calls;
    std::shared_ptr<FakeSlotGameContainerService>& host = owner.host;
    std::shared_ptr<Framework::FakeAudioService>& audio = owner.audio;
    std::shared_ptr<Framework::FakeKeyValueStorage>& storage = owner.storage;
    std::shared_ptr<SlotClient::FakeSlotLimitService>& limit = owner.limit;
    Engine::SceneObject* root = nullptr;
    ABaseSlotGameService* game = nullptr;
};

}  // namespace Tovak::Slots::Testing
