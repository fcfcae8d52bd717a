/*
 * Installs the live room's bindings into a container of fakes, starts the context and checks which
 * concrete class answers for which interface. The fixture binds what the rows expect from the app
 * and the session; a test adds the installer or rows under test, and what else they need, before
 * Start. Where one service has two interfaces, both are resolved and cast to the concrete class to
 * show that they lead to one object. The last test covers the stream scene, which takes rows as
 * functions and leaves some of them unused.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "app/contracts/testing/FakeHostLoadingScreenService.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeAudioViewModel.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakeHttpApiRequestService.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "framework/contracts/testing/FakeLoadingScreens.h"
#include "framework/contracts/testing/FakeNotificationServices.h"
#include "framework/contracts/testing/FakeOverlayPopUpViewModel.h"
#include "lobby/contracts/testing/FakeLobbyPopUps.h"
#include "net/testing/FakeApplicationApiService.h"
#include "net/testing/FakeLiveShowViewModel.h"
#include "platform/core/TestDriver.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/di/Context.h"
#include "platform/engine/storage/DataPaths.h"
#include "platform/engine/storage/PreferencesStore.h"
#include "platform/native/testing/FakePermissions.h"
#include "platform/video/testing/FakeVideoSdk.h"
#include "protocol/api/GetListOfGamesResponse.pb.h"
#include "room/LeaderboardService.h"
#include "room/chat/ChatService.h"
#include "room/composition/LiveRoomFeature.h"
#include "room/composition/RoomSceneRows.h"
#include "room/composition/StreamMonoInstaller.h"
#include "room/contracts/NullRoomServices.h"
#include "room/contracts/testing/FakeRoomServices.h"
#include "room/follow/HostFollowService.h"
#include "room/gifts/GiftService.h"
#include "room/show/ShowApiService.h"
#include "room/show/ShowService.h"
#include "room/tests/FakeChatApiService.h"
#include "room/tests/FakeGiftApiService.h"
#include "room/tests/FakeHostImages.h"
#include "room/video/StreamService.h"
#include "room/video/VideoBreakService.h"
#include "room/video/VideoClipCache.h"
#include "room/video/VideoService.h"

namespace Tovak::Application {
namespace {

using BingoClient::RoomFeature;

// A context over the fakes of what the live room's compositions resolve from the app and the session.
struct CompositionFixture {
    // The driver, the temporary folder and the SDK come before the context, so they are destroyed
    // after it and outlive the services the container made.
    Core::TestDriver driver;
    Core::TempDirectory data;
    std::shared_ptr<Video::Testing::FakeVideoSdk> sdk = std::make_shared<Video::Testing::FakeVideoSdk>();
    std::unique_ptr<Di::Context> context = Di::Context::CreateRoot("Room");
    // Refers into the context above, from which it is initialised; the order of the two members
    // must stay.
    Di::Container& c = context->Container();

    CompositionFixture() {
        // AsSingle gives one fake per contract, shared by whatever resolves it, so state set by
        // one service is seen by the others.
        c.Bind<Framework::IApplicationService>().To<Framework::FakeApplicationService>().AsSingle();
        c.Bind<Net::IApplicationApiService>().To<Net::Testing::FakeApplicationApiService>().AsSingle();
        c.Bind<Framework::IHttpApiRequestService>().To<Framework::FakeHttpApiRequestService>().AsSingle();
        c.Bind<Framework::IImageViewModel>().To<Testing::FakeHostImages>().AsSingle();
        c.Bind<Framework::ITransparentLoadingScreenViewModel>()
            .To<Framework::FakeTransparentLoadingScreenViewModel>()
            .AsSingle();
        c.Bind<Framework::ITransparentLoadingScreenService>()
            .To<Framework::FakeTransparentLoadingScreenService>()
            .AsSingle();
        c.Bind<Framework::IOverlayPopUpViewModel>().To<Framework::FakeOverlayPopUpViewModel>().AsSingle();
        c.Bind<ILobbyPopUps>().To<FakeLobbyPopUps>().AsSingle();
        c.Bind<IHostLoadingScreenService>().To<FakeHostLoadingScreenService>().AsSingle();
        c.Bind<Framework::IAudioService>().To<Framework::FakeAudioService>().AsSingle();
        c.Bind<Framework::IAudioViewModel>().To<Framework::FakeAudioViewModel>().AsSingle();
        c.Bind<Framework::IPushNotificationService>().To<Framework::FakePushNotificationService>().AsSingle();
        c.Bind<Net::ILiveShowViewModel>().To<Net::Testing::FakeLiveShowViewModel>().AsSingle();
        c.Bind<Native::IPermissions>().To<Native::FakePermissions>().AsSingle();
        // Bound as an existing instance, so that the test can look into the same SDK object the
        // services use.
        c.Bind<Video::IVideoSdk>().FromInstance(std::static_pointer_cast<Video::IVideoSdk>(sdk));
        // The preferences file lies in the temporary folder, so a run leaves the user's own
        // preferences untouched.
        c.Bind<Engine::PreferencesStore>().FromInstance(
            std::make_shared<Engine::PreferencesStore>(data / "preferences.json"));
        // The first path is the data root, under which the tests expect the clips in a folder
        // named videos.
        c.Bind<Engine::DataPaths>().FromInstance(
            std::make_shared<Engine::DataPaths>(data.Path(), data / "streaming"));
        c.Bind<Net::IChatApiService>().To<Testing::FakeChatApiService>().AsSingle();
        c.Bind<Framework::IInventoryViewModel>().To<Framework::FakeInventoryViewModel>().AsSingle();
        c.Bind<Framework::IKeyValueStorage>().To<Framework::FakeKeyValueStorage>().AsSingle();
        c.Bind<Framework::IGenericPopUpViewModel>().To<Framework::FakeGenericPopUpViewModel>().AsSingle();
    }

    // True when the object bound to Contract is a Concrete. Resolving may create the object, so a
    // test that wants to see what Start alone has made must look at that before calling this.
    template <class Concrete, class Contract>
    bool IsBoundTo() {
        return std::dynamic_pointer_cast<Concrete>(c.Resolve<Contract>()) != nullptr;
    }
};

// The live room's session services: one games list and one show over it, each under both its interfaces,
// started with the session, the show following the list.
TEST(RoomCompositionTests, TheSessionBindsOneShowApiAndOneShowServiceOverIt) {
    CompositionFixture f;
    const Feature feature = LiveRoomFeature();
    EXPECT_EQ(feature.name, "live room");
    // The feature adds nothing to the application and no scenes of its own; its bindings come
    // through the session installer alone.
    EXPECT_EQ(feature.applicationInstaller, nullptr);
    EXPECT_TRUE(feature.scenes.empty());
    ASSERT_NE(feature.sessionInstaller, nullptr);
    // Bindings go in before Start, as the context starts the services it finds bound at that
    // moment.
    feature.sessionInstaller->InstallBindings(f.c);
    f.context->Start();

    auto api = std::dynamic_pointer_cast<ShowApiService>(f.c.Resolve<IShowApiService>());
    ASSERT_NE(api, nullptr);
    // The two interfaces are different types, and their addresses can differ within one object.
    // Casting both to the concrete class gives pointers that can be compared.
    EXPECT_EQ(dynamic_cast<ShowApiService*>(f.c.Resolve<IShowApiViewModel>().get()), api.get());
    auto show = std::dynamic_pointer_cast<ShowService>(f.c.Resolve<IShowService>());
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(dynamic_cast<ShowService*>(f.c.Resolve<IShowViewModel>().get()), show.get());
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument in two.
    EXPECT_TRUE((f.IsBoundTo<LeaderboardService, ILeaderboardService>()));

    auto list = std::make_shared<Api::GetListOfGamesResponse>();
    list->add_games()->set_game_id("room-1");
    list->add_games()->set_game_id("room-2");
    // The list goes to the games service alone. That the show then has two rooms, in the same
    // order, proves that it was listening from the start.
    api->Apply(list);
    ASSERT_EQ(show->Rooms().size(), 2u);
    EXPECT_EQ(show->Rooms()[1].GameId, "room-2");
}

// The clips' cache is the session's, so that the overlay's pop-ups play clips; a room scene's breaks then
// use that one and bind none of their own.
TEST(RoomCompositionTests, TheSessionBindsTheClipsCacheThatTheBreaksThenUse) {
    CompositionFixture f;
    // The session's bindings come first: the video break row leaves the clip cache alone when one
    // is already bound, so it has to find the session's.
    LiveRoomFeature().sessionInstaller->InstallBindings(f.c);
    RoomSceneRows::BindVideo(f.c);
    RoomSceneRows::BindVideoBreak(f.c);
    f.context->Start();

    auto clips = std::dynamic_pointer_cast<VideoClipCache>(f.c.Resolve<IVideoClipCache>());
    ASSERT_NE(clips, nullptr);
    // Just the folder is compared, which leaves the naming of the cached file free to change.
    EXPECT_EQ(clips->FileOf("https://cdn.test/a.mp4").parent_path(), f.data / "videos");
    EXPECT_EQ(f.c.Resolve<IVideoClipCache>(), clips) << "one instance";
}

// A room scene's rows: the video and the breaks made with the scene, the clips cached under the player's
// data, the host follow on first use.
TEST(RoomCompositionTests, TheRoomSceneRowsBindTheVideoTheBreaksAndTheHostFollow) {
    CompositionFixture f;
    // No session installer here, so the clip cache resolved further down is the one the video
    // break row binds for itself.
    RoomSceneRows::BindVideo(f.c);
    RoomSceneRows::BindVideoBreak(f.c);
    RoomSceneRows::BindHostFollow(f.c);
    f.context->Start();

    // Looked at before anything is resolved: the engine must exist through Start alone. After the
    // checks below, it could as well have been made by resolving the video.
    EXPECT_NE(f.sdk->Engine(), nullptr) << "the viewer video is made with the scene";
    EXPECT_TRUE((f.IsBoundTo<VideoService, IVideoViewModel>()));
    EXPECT_TRUE((f.IsBoundTo<VideoBreakService, IVideoBreakViewModel>()));
    EXPECT_TRUE((f.IsBoundTo<HostFollowService, IHostFollowViewModel>()));
    auto clips = std::dynamic_pointer_cast<VideoClipCache>(f.c.Resolve<IVideoClipCache>());
    ASSERT_NE(clips, nullptr);
    EXPECT_EQ(clips->FileOf("https://cdn.test/a.mp4").parent_path(), f.data / "videos");
}

// The gifts' row: one service under both its faces, over the room's gift transport.
TEST(RoomCompositionTests, TheGiftsRowBindsOneServiceUnderBothFaces) {
    CompositionFixture f;
    // The gift transport is not among the fixture's bindings, so it is bound here; inventory and
    // pop-ups come from the fixture.
    f.c.Bind<Net::IGiftApiService>().To<Testing::FakeGiftApiService>().AsSingle();
    RoomSceneRows::BindGifts(f.c);
    f.context->Start();
    auto service = std::dynamic_pointer_cast<GiftService>(f.c.Resolve<IGiftService>());
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(dynamic_cast<GiftService*>(f.c.Resolve<IGiftViewModel>().get()), service.get());
}

// The stream scene: the rows the program handed in, the fallbacks of the others, always the inert viewer
// video and the broadcaster, never the video breaks; without the round engine's part it refuses.
TEST(RoomCompositionTests, TheStreamSceneTakesItsRowsAndBroadcasts) {
    {
        // A fixture of its own in its own scope, so that bindings made before the exception do not
        // reach the second half of the test. The settings are empty, hence without a round engine.
        CompositionFixture f;
        StreamMonoInstaller installer({});
        EXPECT_THROW(installer.InstallBindings(f.c), std::logic_error);
    }
    CompositionFixture f;
    std::vector<const char*> ran;
    // Held by the test so that the resolved service can be compared with this very object, not
    // just by type.
    auto gifts = std::make_shared<NullGiftService>();
    StreamMonoInstallerSettings settings;
    // A row is a function given the container. These note that they ran, in order; the gift row
    // also binds something, so its effect can be seen.
    settings.roundEngine = [&ran](Di::Container&) { ran.push_back("round engine"); };
    settings.features[RoomFeature::Gifts] = [&ran, gifts](Di::Container& container) {
        ran.push_back("gifts");
        container.Bind<IGiftService>().FromInstance(std::static_pointer_cast<IGiftService>(gifts));
    };
    // Both video rows are handed in although the stream scene must not run them; their names would
    // show up in the record if it did.
    settings.features[RoomFeature::Video] = [&ran](Di::Container&) { ran.push_back("viewer video"); };
    settings.features[RoomFeature::VideoBreak] = [&ran](Di::Container&) { ran.push_back("video break"); };
    // The session's games list, which the chat's moderation falls back on.
    f.c.Bind<IShowApiService>().To<FakeShowApiService>().AsSingle();
    // The installer takes the settings over, so they are not to be read after this line.
    f.c.Install<StreamMonoInstaller>(std::move(settings));
    f.context->Start();

    // The round engine's part runs ahead of the feature rows, and neither video row appears.
    EXPECT_EQ(ran, (std::vector<const char*>{"round engine", "gifts"}));
    EXPECT_EQ(f.c.Resolve<IGiftService>(), gifts);
    // The inert video is bound even though a viewer video row was supplied.
    EXPECT_TRUE((f.IsBoundTo<NullVideoViewModel, IVideoViewModel>()));
    // Asked through HasBinding, since resolving would need a binding to exist.
    EXPECT_FALSE(f.c.HasBinding<IVideoBreakViewModel>());
    // The broadcaster, the host follow and the chat are the real services here, although no row
    // was handed in for them.
    EXPECT_TRUE((f.IsBoundTo<StreamService, IStreamService>()));
    EXPECT_TRUE((f.IsBoundTo<HostFollowService, IHostFollowViewModel>()));
    EXPECT_TRUE((f.IsBoundTo<ChatService, IChatViewModel>()));
    // Two failed casts would be equal as null pointers; the check just above shows that the second
    // cast succeeds, so equality means one real chat.
    EXPECT_EQ(std::dynamic_pointer_cast<ChatService>(f.c.Resolve<IChatService>()),
              std::dynamic_pointer_cast<ChatService>(f.c.Resolve<IChatViewModel>()))
        << "one chat for both faces";
}

}  // namespace
}  // namespace Tovak::Application
