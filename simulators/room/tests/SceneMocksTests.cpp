// The small services a stand-alone slot-room scene binds in place of the overlay scene's, and its installer.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/contracts/IMenuViewModel.h"
#include "app/contracts/ITopHudViewModel.h"
#include "collections/contracts/CollectionSpriteCollectionsData.h"
#include "economy/contracts/IRewardViewModel.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/flyingtokens/IFlyingTokenViewModel.h"
#include "framework/ui/ViewKit.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/assets/AssetSystem.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/testing/HeadlessScreen.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/testing/ScreenshotFolder.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/rx/testing/Recorder.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/Collection.pb.h"
#include "room/contracts/IChatService.h"
#include "room/contracts/IChatViewModel.h"
#include "simulators/games/ZodiacItemDraw.h"
#include "simulators/room/MockApplicationService.h"
#include "simulators/room/MockCollectionsService.h"
#include "simulators/room/MockImageService.h"
#include "simulators/room/MockOrchardmaniaContainerService.h"
#include "simulators/room/MockOverlayService.h"
#include "simulators/room/MockRewardService.h"
#include "simulators/room/MockSlotGameContainerMonoInstaller.h"
#include "simulators/room/SlotSceneCollectionArt.h"

namespace Tovak::SlotClient {
namespace {

using Application::CollectionSpriteCollectionsData;
using Rx::Testing::Recorder;

// Members are built in the order they are declared, and the asset system takes the scene driver's
// loop and the type registry, so both must stand above it. Destruction runs backwards, which lets
// the asset system go before the loop it was given.
struct AssetsFixture {
    Engine::Testing::SceneFixture scene;
    std::shared_ptr<Engine::AssetTypeRegistry> types = std::make_shared<Engine::AssetTypeRegistry>();
    Engine::AssetSystem assets{scene.driver.Loop(), types};
    std::shared_ptr<Engine::AssetCatalog> catalog = std::make_shared<Engine::AssetCatalog>();

    // The catalog is registered while still empty and shared with the test. Entries a test adds
    // later through catalog are still found, so a case can begin with missing art and supply it
    // halfway.
    AssetsFixture() { assets.AddCatalog(catalog); }
    void Run(double seconds) { scene.driver.RunFor(Core::TimeSpan::FromSeconds(seconds)); }
};

TEST(MockCollectionsServiceTest, FetchConfigRaisesInitCompleteThenKeepsTheGeneralArtAndYieldsOnce) {
    AssetsFixture f;
    auto art = std::make_shared<CollectionSpriteCollectionsData>();
    f.catalog->Add<CollectionSpriteCollectionsData>(MockCollectionsService::GeneralDataAddress, art)
        .Frames(2);
    MockCollectionsService collections;
    collections.Initialize();
    int initCompletes = 0;
    // It starts as true so that the check below proves two things at once: the handler ran, and it
    // saw no general data. With a start value of false, a handler that never ran would pass as
    // well.
    bool loadedAtInit = true;
    [[maybe_unused]] const Core::EventHandlerId handler = collections.OnInitComplete().Add([&] {
        ++initCompletes;
        loadedAtInit = collections.GeneralData() != nullptr;
    });

    Recorder<Rx::Unit> fetch;
    // Subscribing is what raises OnInitComplete, and it does so before Watch returns: the count is
    // already 1 with no loop time run. A handler added after this line would miss the event.
    fetch.Watch(collections.FetchConfig());
    EXPECT_EQ(initCompletes, 1);
    EXPECT_FALSE(loadedAtInit) << "OnInitComplete comes before the art is loaded";
    f.Run(0.5);
    EXPECT_EQ(fetch.values.size(), 1u);
    EXPECT_EQ(fetch.completions, 1);
    EXPECT_EQ(collections.GeneralData(), art);
    // The count is read again after the load, because a fetch that succeeds must not raise the
    // event a second time.
    EXPECT_EQ(initCompletes, 1);
}

// The fetch retries a missing art without end while the mock lives, and ends with it: a retry due after
// the mock is gone touches nothing and completes the stream without a value.
TEST(MockCollectionsServiceTest, AFailedFetchRetriesEveryDelayWhileTheMockLivesAndEndsWithIt) {
    // Both ways of ending the mock are tried, since each must stop the pending retry by itself.
    // The mock sits in a unique_ptr so that it can be destroyed while the recorder is still
    // subscribed to its stream.
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "destroyed" : "disposed");
        AssetsFixture f;
        f.catalog->AddFailure(MockCollectionsService::GeneralDataAddress, "the bundle is damaged");
        auto collections = std::make_unique<MockCollectionsService>();
        collections->Initialize();
        int initCompletes = 0;
        // The event count doubles as a count of attempts, because each try raises OnInitComplete
        // again. A listener must therefore stand being called more than once before any art is
        // there.
        [[maybe_unused]] const Core::EventHandlerId handler =
            collections->OnInitComplete().Add([&] { ++initCompletes; });
        Recorder<Rx::Unit> fetch;
        fetch.Watch(collections->FetchConfig());
        // Attempts fall at about 0, 2, 4 and 6 s, which makes four within 7 s. The next is due at
        // about 8 s, so it is still pending when the mock ends below.
        f.Run(7);
        EXPECT_EQ(initCompletes, 4) << "once, then after each 2 s retry delay";
        EXPECT_FALSE(fetch.Ended());

        if (destroyed) {
            collections.reset();
        } else {
            collections->Dispose();
        }
        // This run goes from 7 to 12 s and so passes the retry due at about 8 s. Had that retry
        // still reached the mock, the count would rise to 5.
        f.Run(5);
        EXPECT_EQ(initCompletes, 4);
        EXPECT_TRUE(fetch.values.empty());
        // Completion without a value is how a caller tells an abandoned fetch from a finished one,
        // which gives one value first. Code that treats completion alone as loaded would go on
        // without the art.
        EXPECT_EQ(fetch.completions, 1);
        EXPECT_TRUE(fetch.errors.empty());
    }
}

TEST(MockCollectionsServiceTest, ItemsAreZodiacPiscesForAnyIdAndNoneIsAStreamThatNeverEmits) {
    AssetsFixture f;
    MockCollectionsService collections;
    collections.Initialize();
    EXPECT_EQ(collections.FindCollectionIdByItemId("anything"), "zodiac");
    std::shared_ptr<const Api::CollectionItem> first = collections.FindItemByItemId("zodiac_leo");
    std::shared_ptr<const Api::CollectionItem> second = collections.FindItemByItemId("other");
    // Each call builds a new message, so callers must not compare items by pointer. Protobuf
    // messages have no equality operator, hence the comparison of the serialized bytes, which
    // shows that the id asked for has no effect on the content.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->SerializeAsString(), second->SerializeAsString());
    EXPECT_EQ(first->name(), "Zodiac pisces");
    EXPECT_EQ(first->collection_item_id(), "zodiac_pisces");
    ASSERT_EQ(first->item_rarities_size(), 2);
    EXPECT_EQ(first->item_rarities(0).rarity(), Api::rarity_silver);
    EXPECT_EQ(first->item_rarities(1).rarity(), Api::rarity_gold);
    EXPECT_EQ(collections.GetCollectionPrizeRarity("x"), Api::rarity_plain);
    EXPECT_TRUE(collections.IsFeatureEnabled());
    EXPECT_FALSE(collections.IsCollectionsRunning().Value());

    Recorder<std::shared_ptr<const Api::Collection>> collection;
    // The stream is watched here but judged only at the end of the test, after a second of loop
    // time, so that a late value or completion would be caught too.
    collection.Watch(collections.GetCollectionById("zodiac"));
    Recorder<std::shared_ptr<const Application::CollectionSpriteCollectionItemData>> unknownArt;
    // The collection counts as unknown here only because the catalog has no entry for it yet. The
    // answer comes without running the loop: one null value, then completion, so a caller must
    // check the value before using it.
    unknownArt.Watch(collections.LoadCollectionData("zodiac", true));
    ASSERT_EQ(unknownArt.values.size(), 1u) << "an unknown collection's art is none, at once";
    EXPECT_EQ(unknownArt.values[0], nullptr);
    EXPECT_EQ(unknownArt.completions, 1);

    auto zodiacArt = std::make_shared<Application::CollectionSpriteCollectionItemData>();
    // The address is the collection id behind "Collections/", so the id "zodiac" loads
    // "Collections/zodiac". Asking again for the same id now finds the art, which shows that the
    // earlier null was not remembered.
    f.catalog->Add<Application::CollectionSpriteCollectionItemData>("Collections/zodiac", zodiacArt);
    Recorder<std::shared_ptr<const Application::CollectionSpriteCollectionItemData>> knownArt;
    knownArt.Watch(collections.LoadCollectionData("zodiac", true));
    f.Run(1);
    ASSERT_EQ(knownArt.values.size(), 1u);
    EXPECT_EQ(knownArt.values[0], zodiacArt);
    EXPECT_FALSE(collection.Ended());
    EXPECT_TRUE(collection.values.empty());
}

TEST(SlotSceneMocksTest, RewardsImagesMenuAndNavigatorAnswerAsAStandAloneSceneNeeds) {
    Engine::Testing::SceneFixture scene;
    MockRewardService rewards;
    rewards.Initialize();
    Application::IRewardViewModel::Reward first = rewards.GetPendingSlotRoomBonusRoundReward();
    Application::IRewardViewModel::Reward second = rewards.GetPendingSlotRoomBonusRoundReward();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    // A size of zero bytes means that no field is set: the pending reward is an empty message and
    // not null, so a caller may read its fields and gets their defaults.
    EXPECT_EQ(first->ByteSizeLong(), 0u);
    EXPECT_EQ(rewards.PendingRewardsCount().Value(), 0);
    Recorder<Rx::Unit> shown;
    // Showing the reward gives its value and completes within the subscription, so a room that
    // waits for the reward to be closed goes on at once.
    shown.Watch(rewards.ShowPendingSlotRoomBonusRoundReward());
    EXPECT_EQ(shown.values.size(), 1u);
    EXPECT_EQ(shown.completions, 1);
    rewards.Dispose();

    MockImageService images;
    // The id cast from 0 gets the same opaque white as the named frame, so the color does not
    // depend on the player's frame.
    for (const Api::ItemId frame : {Api::PlayerFrameBlue, static_cast<Api::ItemId>(0)}) {
        const Engine::Color color = images.GetProfileFrameColor(frame);
        EXPECT_EQ(color, Engine::Color(1, 1, 1, 1));
    }
    EXPECT_EQ(images.RequestImageByHandle("profile://1"), nullptr);
    // The exception leaves the call itself, before there is a stream to subscribe to, so an error
    // handler on the stream would never see it. RequestImageByHandle differs: it returns null,
    // which its caller has to check.
    EXPECT_THROW(images.RequestImage("profile://1", false), std::logic_error) << "at the call, no stream";
    EXPECT_THROW(images.GetItemIcon(Api::PlayerFrameBlue), std::logic_error);

    MockOverlayService overlay;
    Recorder<bool> menu;
    // The recorder subscribes before SetMenuActive so that a change would be noticed. None
    // arrives, and the stream does not end either, so nothing may wait for this mock to report a
    // menu change.
    menu.Watch(overlay.MenuStateChanged());
    overlay.SetMenuActive(true);
    EXPECT_FALSE(menu.Ended());
    EXPECT_TRUE(menu.values.empty());
    Recorder<Rx::Unit> linked;
    linked.Watch(overlay.LogInProviderLinked());
    EXPECT_EQ(linked.values.size(), 1u);
    EXPECT_EQ(linked.completions, 1);

    MockApplicationService application;
    ASSERT_TRUE(application.CurrentRoomGame().has_value());
    EXPECT_EQ(application.CurrentRoomGame()->GameId, "1");
    EXPECT_EQ(application.CurrentRoomGame()->AgoraRoomId, "test");
    // Only GameId is set, so AgoraRoomId keeps its empty default. PlayGame replaces the whole
    // current game: the "test" room id from the start is gone afterwards and not merged into the
    // new model.
    Framework::ShowGameModel room;
    room.GameId = "7";
    application.PlayGame(room);
    EXPECT_EQ(application.CurrentRoomGame()->GameId, "7");
    EXPECT_EQ(application.CurrentRoomGame()->AgoraRoomId, "");
    EXPECT_EQ(application.State(), Framework::ApplicationState::Start);
    EXPECT_EQ(application.GameType(), Api::game_type_regular);
}

TEST(SlotSceneMocksTest, TheInstallerBindsTheSevenMocksAndThenTheSimulatorOrNothing) {
    Engine::Testing::SceneFixture scene;
    auto& simulator = scene.scene.CreateObject("Simulator").AddComponent<MockOrchardmaniaContainerService>();
    auto& installer =
        scene.scene.CreateObject("Installer").AddComponent<MockSlotGameContainerMonoInstaller>();
    {
        // With _slotGameContainerService unset the installer binds nothing at all, not even the
        // chat mock. The check on IChatService would catch an installer that bound its mocks first
        // and only then noticed the missing simulator.
        std::unique_ptr<Di::Context> empty = Di::Context::CreateRoot("Empty");
        installer.InstallBindings(empty->Container());
        EXPECT_FALSE(empty->Container().HasBinding<Application::IChatService>());
        EXPECT_FALSE(empty->Container().HasBinding<ISlotViewModel>());
    }
    installer._slotGameContainerService = &simulator;
    std::unique_ptr<Di::Context> context = Di::Context::CreateRoot("Scene");
    installer.InstallBindings(context->Container());
    Di::Container& container = context->Container();
    // The test supplies these two fakes itself. They are bound after the installer ran here and
    // before it in the start test below, so either order works as long as both precede the first
    // Resolve or Start.
    container.Bind<Framework::IGenericPopUpViewModel>().To<Framework::FakeGenericPopUpViewModel>().AsSingle();
    container.Bind<Framework::IAudioService>().To<Framework::FakeAudioService>().AsSingle();
    // The simulator is bound as an existing instance: both interfaces lead to the component on the
    // scene object and no second one is created. Each comparison converts &simulator to the
    // interface in question, so differing base addresses do not matter.
    EXPECT_EQ(container.Resolve<ISlotViewModel>().get(), &simulator);
    EXPECT_EQ(container.Resolve<ISlotLimitService>().get(), &simulator);
    // The menu pointer is cast across to the HUD interface so that both sides have one type. Two
    // separate overlay mocks would give different addresses and fail here.
    EXPECT_EQ(
        container.Resolve<Application::ITopHudViewModel>().get(),
        dynamic_cast<Application::ITopHudViewModel*>(container.Resolve<Application::IMenuViewModel>().get()))
        << "one overlay mock under both interfaces";
    // The cast gives null for any other class, so this and the next three checks pin the concrete
    // mock behind each interface and not merely that something is bound.
    EXPECT_NE(std::dynamic_pointer_cast<MockCollectionsService>(
                  container.Resolve<Application::ICollectionsService>()),
              nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<MockImageService>(container.Resolve<Framework::IImageViewModel>()),
              nullptr);
    EXPECT_NE(
        std::dynamic_pointer_cast<MockRewardService>(container.Resolve<Application::IRewardViewModel>()),
        nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<MockApplicationService>(
                  container.Resolve<Framework::IApplicationService>()),
              nullptr);
    EXPECT_NE(container.Resolve<Framework::IFlyingTokenViewModel>(), nullptr);
    EXPECT_NE(container.Resolve<Application::IChatViewModel>(), nullptr);
}

// The scene's context as the installer fills it: the simulator starts on the collections mock, leaving
// Loading 0.3 s after the general art loaded; without the art it waits, retrying, until the scene ends.
TEST(SlotSceneMocksTest, TheSimulatorStartsOnTheCollectionsMockOnceTheGeneralArtLoads) {
    for (const bool artPresent : {true, false}) {
        SCOPED_TRACE(artPresent ? "art present" : "art missing");
        AssetsFixture f;
        if (artPresent) {
            f.catalog->Add<CollectionSpriteCollectionsData>(
                MockCollectionsService::GeneralDataAddress,
                std::make_shared<CollectionSpriteCollectionsData>());
        }
        auto& simulator =
            f.scene.scene.CreateObject("Simulator").AddComponent<MockOrchardmaniaContainerService>();
        auto& installer =
            f.scene.scene.CreateObject("Installer").AddComponent<MockSlotGameContainerMonoInstaller>();
        installer._slotGameContainerService = &simulator;
        std::unique_ptr<Di::Context> context = Di::Context::CreateRoot("Scene");
        Di::Container& container = context->Container();
        container.Bind<Framework::IGenericPopUpViewModel>()
            .To<Framework::FakeGenericPopUpViewModel>()
            .AsSingle();
        container.Bind<Framework::IAudioService>().To<Framework::FakeAudioService>().AsSingle();
        installer.InstallBindings(container);
        int initialized = 0;
        // The handler goes on before Start, so that no start-up event can be missed and the count
        // covers the whole life of the context.
        [[maybe_unused]] const Core::EventHandlerId handler =
            simulator.Initialized().Add([&initialized] { ++initialized; });
        context->Start();
        f.Run(0.2);
        EXPECT_EQ(initialized, 0) << "0.3 s after the configuration";
        // The total is now 5.2 s. That is well past the 0.3 s wait when the art is present, and
        // long enough for retries at about 2 and 4 s when it is missing.
        f.Run(5);
        EXPECT_EQ(initialized, artPresent ? 1 : 0);
        // In the run without art the simulator is still waiting at this point. The following 5 s
        // cover the retry due at about 6 s, which must not start it once the context is gone; with
        // art, the count must stay at 1.
        context->Dispose();
        context.reset();
        f.Run(5);
        EXPECT_EQ(initialized, artPresent ? 1 : 0);
    }
}

// The art a stand-alone scene registers is what the collections mock loads: the general art with its unknown
// card, and a card picture for each of the six zodiac items, drawn by the program.
TEST(SlotSceneMocksTest, TheSceneArtGivesTheGeneralDataAndEveryZodiacCard) {
    AssetsFixture f;
    AddSlotSceneCollectionArt(*f.catalog);
    MockCollectionsService collections;
    collections.Initialize();
    Recorder<Rx::Unit> fetch;
    fetch.Watch(collections.FetchConfig());
    Recorder<std::shared_ptr<const Application::CollectionSpriteCollectionItemData>> zodiac;
    // The zodiac art is requested without waiting for the configuration fetch, since the two loads
    // do not depend on each other. Both must arrive within the half second below.
    zodiac.Watch(collections.LoadCollectionData("zodiac", true));
    f.Run(0.5);
    ASSERT_EQ(fetch.values.size(), 1u);
    ASSERT_NE(collections.GeneralData(), nullptr);
    ASSERT_NE(collections.GeneralData()->UnknownCardSprite(), nullptr);
    ASSERT_EQ(zodiac.values.size(), 1u);
    ASSERT_NE(zodiac.values[0], nullptr);
    EXPECT_EQ(zodiac.values[0]->CollectionId(), "zodiac");

    namespace Kit = Framework::ViewKit;
    Engine::Testing::HeadlessScreen screen(f.scene.world,
                                           Engine::Testing::HeadlessScreen::Drawing::EachFrame);
    Engine::SceneObject& canvas = f.scene.scene.CreateObject<Engine::RectTransform>("Canvas").Object();
    canvas.AddComponent<Engine::Canvas>();
    canvas.AddComponent<Engine::CanvasScaler>();
    auto& back = canvas.CreateChild<Engine::RectTransform>("Backdrop");
    // Anchors at opposite corners with a zero size delta stretch the backdrop over the whole
    // canvas. It is created before the title and cards so that they are drawn on top of it.
    back.SetAnchors({0, 0}, {1, 1});
    back.SetSizeDelta({0, 0});
    Kit::AddImage(back, "UI/Panel", Kit::Palette::Background);
    Kit::AddLabel(Kit::PlaceFromTop(canvas, "Title", {0, 120}, {1000, 90}), "ZODIAC", 64, Kit::Palette::Gold);
    int row = 0;
    for (const std::string_view itemId : ZodiacItemDraw::CollectionItemIds) {
        std::shared_ptr<Engine::Sprite> card = zodiac.values[0]->GetCardImageById(std::string(itemId));
        // A missing card is reported by its id and the loop goes on, so one run names all that are
        // absent.
        EXPECT_NE(card, nullptr) << itemId;
        // Integer division puts two cards in a row: cards 0 and 1 get y 300, 2 and 3 get 520, 4
        // and 5 get 740, with x at -250 for even and 250 for odd numbers. The unknown card at 1000
        // stays clear of the last row.
        const float y = 300.0F + 220.0F * static_cast<float>(row / 2);
        const float x = row % 2 == 0 ? -250.0F : 250.0F;
        Kit::AddImage(Kit::PlaceFromTop(canvas, std::string(itemId), {x, y}, {160, 160}), card,
                      Engine::Color::White(), Engine::ImageType::Simple);
        ++row;
    }
    Kit::AddImage(Kit::PlaceFromTop(canvas, "Unknown", {0, 1000}, {160, 160}),
                  collections.GeneralData()->UnknownCardSprite(), Engine::Color::White(),
                  Engine::ImageType::Simple);
    // One step must pass between building the canvas and writing the picture, because the screen
    // draws per frame.
    f.scene.driver.Step();
    // Only the writing of the file is checked. No pixel is compared, so a change in how the cards
    // look does not fail the test.
    EXPECT_TRUE(screen.Write(Engine::Testing::ScreenshotFolder("slot-scene") / "CollectionArt.png"));
}

}  // namespace
}  // namespace Tovak::SlotClient
