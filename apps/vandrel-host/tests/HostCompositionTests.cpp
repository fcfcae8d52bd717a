// The hosts' scene composition over a small app-wide one, on the local back end and the real HTTP layer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "app/contracts/IHostLoadingScreenService.h"
#include "app/contracts/IPlayerViewModel.h"
#include "apps/vandrel-host/HostApplicationMonoInstaller.h"
#include "apps/vandrel-host/tests/ResolvedClass.h"
#include "backend/LocalBackend.h"
#include "backend/areas/HostArea.h"
#include "bingo/contracts/IBingoStatisticsViewModel.h"
#include "bingo/contracts/IBingoViewModel.h"
#include "bingo/contracts/ILuckyDaubService.h"
#include "bingo/contracts/ILuckyDaubViewModel.h"
#include "collections/contracts/ICellTransformRequester.h"
#include "collections/contracts/ICollectionsHostService.h"
#include "collections/contracts/ICollectionsService.h"
#include "economy/contracts/IStoreService.h"
#include "economy/contracts/IStoreViewModel.h"
#include "framework/Config.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IMiniGameContainerService.h"
#include "framework/contracts/IOverlayPopUpViewModel.h"
#include "framework/contracts/IPlayerService.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakeLoadingScreens.h"
#include "framework/contracts/testing/FakeUnlockablesService.h"
#include "framework/images/IImageViewModel.h"
#include "framework/storage/PreferencesKeyValueStorage.h"
#include "host/HostApiService.h"
#include "host/contracts/IHostApplicationViewModel.h"
#include "host/tests/HostTestFixture.h"
#include "host/tests/StartUpImages.h"
#include "liveops/contracts/IEventService.h"
#include "net/BingoApiService.h"
#include "net/HttpApiRequestService.h"
#include "net/IApplicationApiService.h"
#include "net/ICollectionApiService.h"
#include "net/SecurityUtils.h"
#include "onboarding/contracts/IFeaturesUnlockService.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "onboarding/contracts/ITutorialViewModel.h"
#include "onboarding/contracts/IWaitingFlowsService.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/engine/storage/PreferencesStore.h"
#include "platform/native/testing/FakeKeystore.h"
#include "protocol/common/ClientConfig.pb.h"
#include "protocol/common/Round.pb.h"
#include "room/contracts/IChatViewModel.h"
#include "room/contracts/IGiftService.h"
#include "room/contracts/IGiftViewModel.h"
#include "room/contracts/IShowApiService.h"
#include "room/contracts/IShowService.h"
#include "room/tests/FakeHostImages.h"

namespace Tovak::HostApplication::Testing {
namespace {

template <class Contract>
std::pair<std::string, std::function<std::string(Di::Container&)>> Row(std::string name) {
    return {std::move(name), Apps::Testing::ResolvedClass<Contract>()};
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct HostCompositionTest : HostTestFixture, ::testing::Test {
    Backend::LocalBackend backend;
    Core::TempDirectory folder;
    // The app-wide preferences (the plain ones for the host) and the credentials' own file, in its own folder
    // (a preferences store holds its folder's lock).
    std::shared_ptr<Engine::PreferencesStore> preferences =
        std::make_shared<Engine::PreferencesStore>(folder.Path() / "preferences.json");
    std::filesystem::path credentialsFile = folder.Path() / "credentials" / "credentials.json";
    std::shared_ptr<Engine::PreferencesStore> credentials;
    std::shared_ptr<Native::FakeKeystore> keystore = std::make_shared<Native::FakeKeystore>();
    std::unique_ptr<Di::Context> project = Di::Context::CreateRoot("Project");
    std::unique_ptr<Di::Context> scene;
    std::vector<int> scenes;

    HostCompositionTest() {
        backend.Area<Backend::HostArea>().AllowHostDevice("host-device-1", "h1", "Anna Host");
        std::filesystem::create_directories(credentialsFile.parent_path());
        credentials = std::make_shared<Engine::PreferencesStore>(credentialsFile);
        Di::Container& c = project->Container();
        c.Bind<Framework::IHttpApiRequestService>().FromInstance(std::make_shared<Net::HttpApiRequestService>(
            Net::HttpApiSettings{[this] { return backend.Environment().ApiEndpointUri; }},
            Net::HttpTransportOptions{backend.CertificatePem()}));
        c.Bind<Engine::PreferencesStore>().FromInstance(preferences);
        // The app-wide storage seals the player's keys only.
        c.Bind<Framework::IKeyValueStorage>().FromInstance(
            std::make_shared<Framework::PreferencesKeyValueStorage>(
                preferences, keystore, std::set<std::string, std::less<>>{"ProdToken", "ProdDeviceSecret"}));
        // The generic pop-ups the services report failures through.
        c.Bind<Framework::IGenericPopUpViewModel>().FromInstance(
            std::make_shared<Framework::FakeGenericPopUpViewModel>());
        auto images = std::make_shared<StartUpImages>();
        c.Bind<Framework::IImageService>().FromInstance(images);
        // The player's record and the show ask for pictures by handle.
        c.Bind<Framework::IImageViewModel>().FromInstance(
            std::make_shared<Application::Testing::FakeHostImages>());
        c.Bind<Framework::ITransparentLoadingScreenViewModel>().FromInstance(
            std::make_shared<Framework::FakeTransparentLoadingScreenViewModel>());
        c.Bind<Framework::IUnlockablesService>().FromInstance(
            std::make_shared<Framework::FakeUnlockablesService>());
        project->Start();
    }
    ~HostCompositionTest() override {
        if (scene) {
            scene->Dispose();
        }
        project->Dispose();
        Framework::Config::IsHostApplication = false;
    }

    HostApplicationComposition Composition() {
        HostApplicationComposition composition;
        composition.clock = &driver.Clock();
        composition.loop = &driver.Loop();
        composition.sessionSettings.devicePublicKey = backend.Environment().DevicePublicKey;
        composition.sessionSettings.deviceId = "host-device-1";
        composition.sessionSettings.deviceModel = "Desktop";
        composition.sessionSettings.platform = "LinuxPlayer";
        composition.sessionSettings.version = "1.4.0";
        composition.sessionSettings.setClientConfig = [](const Api::ClientConfig& config) {
            Framework::Config::SetClientConfig(&config);
        };
        composition.credentialsStore = credentials;
        composition.keystore = keystore;
        composition.environment.loadScene = [this](int index) { scenes.push_back(index); };
        return composition;
    }
    void StartScene() {
        scene = project->CreateChild("HostScene");
        scene->Container().Install<HostApplicationMonoInstaller>(Composition());
        scene->Start();
    }
};

TEST_F(HostCompositionTest, EachRowBindsTheHostsOwnClassNoneOfThePlayersSessionOrDecorator) {
    StartScene();
    const std::vector<std::pair<std::string, std::function<std::string(Di::Container&)>>> rows{
        Row<Framework::IApplicationService>("1 IApplicationService"),
        Row<Framework::IInventoryViewModel>("2 IInventoryViewModel"),
        Row<Application::IStoreService>("3 IStoreService"),
        Row<Application::IStoreViewModel>("3 IStoreViewModel"),
        Row<Application::ITutorialViewModel>("4 ITutorialViewModel"),
        Row<Application::IPostTutorialService>("5 IPostTutorialService"),
        Row<Application::IFeaturesUnlockService>("6 IFeaturesUnlockService"),
        Row<Framework::IOverlayPopUpViewModel>("7 IOverlayPopUpViewModel"),
        Row<Application::IHostLoadingScreenService>("8 IHostLoadingScreenService"),
        Row<Application::IWaitingFlowsService>("9 IWaitingFlowsService"),
        Row<BingoClient::IBingoStatisticsViewModel>("10 IBingoStatisticsViewModel"),
        Row<BingoClient::ILuckyDaubService>("11 ILuckyDaubService"),
        Row<BingoClient::ILuckyDaubViewModel>("11 ILuckyDaubViewModel"),
        Row<Application::IShowApiService>("12 IShowApiService"),
        Row<Application::IShowService>("13 IShowService"),
        Row<Framework::IPlayerService>("14 IPlayerService"),
        Row<Application::IPlayerViewModel>("14 IPlayerViewModel"),
        Row<Net::IApplicationApiService>("15 IApplicationApiService"),
        Row<Net::ICollectionApiService>("15 ICollectionApiService"),
        Row<Application::IEventService>("16 IEventService"),
        Row<Net::IBingoApiService>("17 IBingoApiService"),
        Row<Net::ILiveShowViewModel>("17 ILiveShowViewModel"),
        Row<Application::ICollectionsService>("18 ICollectionsService"),
        Row<Application::ICollectionsHostService>("19 ICollectionsHostService"),
        Row<Application::ICellTransformRequester>("20 ICellTransformRequester"),
        Row<Application::IChatViewModel>("21 IChatViewModel"),
        Row<Application::IGiftService>("22 IGiftService"),
        Row<Application::IGiftViewModel>("22 IGiftViewModel"),
        Row<IHostApplicationViewModel>("23 IHostApplicationViewModel"),
        Row<BingoClient::IBingoViewModel>("23 IBingoViewModel"),
        Row<Framework::IMiniGameContainerService>("23 IMiniGameContainerService"),
    };
    const std::vector<std::string> expected{
        "Tovak::Mock::MockApplicationService",
        "Tovak::Mock::MockInventoryService",
        "Tovak::Mock::MockStoreService",
        "Tovak::Mock::MockStoreService",
        "Tovak::Mock::MockTutorialService",
        "Tovak::Mock::MockPostTutorialService",
        "Tovak::Mock::MockFeaturesUnlockService",
        "Tovak::Mock::MockOverlayPopUpService",
        "Tovak::Mock::MockHostLoadingScreenService",
        "Tovak::Mock::MockWaitingFlowsService",
        "Tovak::Mock::MockBingoStatisticsService",
        "Tovak::Mock::MockLuckyDaubService",
        "Tovak::Mock::MockLuckyDaubService",
        "Tovak::Application::ShowApiService",
        "Tovak::Application::ShowService",
        "Tovak::Application::PlayerService",
        "Tovak::Application::PlayerService",
        "Tovak::HostApplication::HostApiService",
        "Tovak::HostApplication::HostApiService",
        "Tovak::Mock::MockEventService",
        "Tovak::Net::BingoApiService",
        "Tovak::Net::BingoApiService",
        "Tovak::Application::HostAppCollectionService",
        "Tovak::BingoClient::CollectionsHostService",
        "Tovak::Application::CellTransformRequester",
        "Tovak::Application::ChatService",
        "Tovak::HostApplication::HostGiftService",
        "Tovak::HostApplication::HostGiftService",
        "Tovak::HostApplication::HostApplicationService",
        "Tovak::HostApplication::HostApplicationService",
        "Tovak::HostApplication::HostApplicationService",
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::cout << "host row " << rows[i].first << ": " << rows[i].second(scene->Container()) << "\n";
        EXPECT_EQ(rows[i].second(scene->Container()), expected[i]) << rows[i].first;
    }
    EXPECT_EQ(
        scene->Container().Resolve<Net::IApplicationApiService>(),
        std::static_pointer_cast<Net::IApplicationApiService>(scene->Container().Resolve<HostApiService>()))
        << "one session under all its faces";
}

TEST_F(HostCompositionTest, TheHostLogsInAsItsDeviceJoinsTheFirstRoomAndKeepsItsCredentialsSealedApart) {
    // The plain copies an older install left in the app-wide preferences: an unreadable token and a secret.
    const std::string secret = Net::SecurityUtils::GenerateSecret();
    preferences->SetString(std::string(HostApiService::TokenKey), "not-a-token");
    preferences->SetString(std::string(HostApiService::DeviceSecretKey), secret);
    StartScene();
    auto monitor = scene->Container().Resolve<HostApplicationService>();
    ASSERT_TRUE(driver.PumpIoUntil([&] { return !monitor->Round().round_id().empty(); }));
    // The mock navigator keeps the room handed to it.
    EXPECT_EQ(scene->Container().Resolve<Framework::IApplicationService>()->CurrentRoomGame()->GameId,
              monitor->CurrentRoomId());
    auto session = scene->Container().Resolve<HostApiService>();
    EXPECT_EQ(session->Token(), "host-token-1");
    EXPECT_EQ(Framework::Config::PlayerId(), "h1");
    EXPECT_TRUE(scenes.empty());

    // The credentials sealed in their own file; the plain preferences hold neither key any more.
    EXPECT_TRUE(credentials->HasKey(std::string(HostApiService::TokenKey)));
    EXPECT_TRUE(credentials->HasKey(std::string(HostApiService::DeviceSecretKey)));
    EXPECT_FALSE(preferences->HasKey(std::string(HostApiService::TokenKey)));
    EXPECT_FALSE(preferences->HasKey(std::string(HostApiService::DeviceSecretKey)));
    const std::string sealed = ReadAll(credentialsFile);
    EXPECT_EQ(sealed.find("host-token-1"), std::string::npos) << "sealed, never plain";
    EXPECT_EQ(sealed.find(secret), std::string::npos);
    Framework::PreferencesKeyValueStorage opened(
        credentials, keystore,
        std::set<std::string, std::less<>>{std::string(HostApiService::TokenKey),
                                           std::string(HostApiService::DeviceSecretKey)});
    EXPECT_EQ(opened.LoadText(HostApiService::DeviceSecretKey), secret) << "the moved secret is the one kept";
    EXPECT_EQ(ReadAll(folder.Path() / "preferences.json").find("host-token-1"), std::string::npos);
    EXPECT_TRUE(backend.UnknownRequests().empty());
}

TEST_F(HostCompositionTest, TheCredentialsNeverShareTheAppWidePreferencesFile) {
    HostApplicationComposition same = Composition();
    same.credentialsStore = preferences;
    scene = project->CreateChild("HostScene");
    EXPECT_THROW(scene->Container().Install<HostApplicationMonoInstaller>(same), std::invalid_argument);
    HostApplicationComposition missing = Composition();
    missing.keystore = nullptr;
    EXPECT_THROW(HostApplicationMonoInstaller{missing}, std::invalid_argument);
}

}  // namespace
}  // namespace Tovak::HostApplication::Testing
