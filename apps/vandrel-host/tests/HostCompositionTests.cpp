// The hosts' composition on the local back end and the real HTTP layer: the program's as it starts, row by
// row, and the host scene's over a small app-wide one, for its credentials.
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
#include "apps/vandrel-host/tests/HostStartFixture.h"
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
#include "framework/contracts/IAudioService.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/contracts/IHttpApiRequestService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/contracts/IMiniGameContainerService.h"
#include "framework/contracts/IOverlayPopUpViewModel.h"
#include "framework/contracts/IPlayerService.h"
#include "framework/contracts/IUnlockablesService.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakeLoadingScreens.h"
#include "framework/contracts/testing/FakeUnlockablesService.h"
#include "framework/images/IImageService.h"
#include "framework/images/IImageViewModel.h"
#include "framework/storage/IJsonSerializer.h"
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

// Reads the raw text on disk, past any preferences store, so a test sees what was really written.
// A file that can't be opened gives an empty string, not an error.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The app-wide context is built by hand here, with the real HTTP service against the local back
// end and fakes for the pictures and pop-ups. A test first puts what it needs into the stores,
// then calls StartScene, then pumps the driver until the join is through.
struct HostCompositionTest : HostTestFixture, ::testing::Test {
    Backend::LocalBackend backend;
    // Declared ahead of the stores because members are initialised in the order of their
    // declaration, and both paths below are built from folder.Path().
    Core::TempDirectory folder;
    // The app-wide preferences (the plain ones for the host) and the credentials' own file, in its own folder
    // (a preferences store holds its folder's lock).
    std::shared_ptr<Engine::PreferencesStore> preferences =
        std::make_shared<Engine::PreferencesStore>(folder.Path() / "preferences.json");
    std::filesystem::path credentialsFile = folder.Path() / "credentials" / "credentials.json";
    // Null until the constructor body has made the file's folder; an initialiser here would run
    // before that folder exists.
    std::shared_ptr<Engine::PreferencesStore> credentials;
    std::shared_ptr<Native::FakeKeystore> keystore = std::make_shared<Native::FakeKeystore>();
    std::unique_ptr<Di::Context> project = Di::Context::CreateRoot("Project");
    // Null until a test opens the host scene, which the destructor has to allow for.
    std::unique_ptr<Di::Context> scene;
    // The scene indexes the host scene asked to load, in order. Nothing is loaded, so an empty
    // list means it never asked to leave.
    std::vector<int> scenes;

    HostCompositionTest() {
        // The same device id goes into Composition() below. The log-in test relies on the pair:
        // the device logs in and the player id becomes "h1".
        backend.Area<Backend::HostArea>().AllowHostDevice("host-device-1", "h1", "Anna Host");
        std::filesystem::create_directories(credentialsFile.parent_path());
        credentials = std::make_shared<Engine::PreferencesStore>(credentialsFile);
        Di::Container& c = project->Container();
        // The end point is passed as a function, so the service asks the back end for its address
        // at the time of the call. The function holds this, so it must not be called once the
        // fixture is gone. The back end's own certificate goes along for the transport.
        c.Bind<Framework::IHttpApiRequestService>().FromInstance(std::make_shared<Net::HttpApiRequestService>(
            Net::HttpApiSettings{[this] { return backend.Environment().ApiEndpointUri; }},
            Net::HttpTransportOptions{backend.CertificatePem()}));
        // This very store is bound both by itself and, below, as the base of the app-wide storage.
        // The credentials' store is deliberately left out of the container and reaches the host
        // scene through its composition.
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
        // Started only once every app-wide binding is in place, and before any host scene is made
        // as its child.
        project->Start();
    }
    // The child context goes before its parent, since the scene's services use what the project
    // binds. The flag on Config is static and would outlive this test, so it is put back to false
    // for the next one in the same process.
    ~HostCompositionTest() override {
        if (scene) {
            scene->Dispose();
        }
        project->Dispose();
        Framework::Config::IsHostApplication = false;
    }

    // Builds a new value at each call, so a test can spoil one field of its copy and leave the
    // others valid. The clock and the loop are plain pointers into the fixture's driver, which
    // therefore has to outlive the scene.
    HostApplicationComposition Composition() {
        HostApplicationComposition composition;
        composition.clock = &driver.Clock();
        composition.loop = &driver.Loop();
        composition.sessionSettings.devicePublicKey = backend.Environment().DevicePublicKey;
        // Has to be the id allowed in the constructor, or the back end would not know this device
        // as the host's.
        composition.sessionSettings.deviceId = "host-device-1";
        composition.sessionSettings.deviceModel = "Desktop";
        composition.sessionSettings.platform = "LinuxPlayer";
        composition.sessionSettings.version = "1.4.0";
        composition.sessionSettings.setClientConfig = [](const Api::ClientConfig& config) {
            Framework::Config::SetClientConfig(&config);
        };
        // The store is shared, not copied: the tests look at the same object that the host scene
        // writes its credentials to.
        composition.credentialsStore = credentials;
        composition.keystore = keystore;
        composition.environment.loadScene = [this](int index) { scenes.push_back(index); };
        return composition;
    }
    // Whatever the scene is to find at its start, such as older keys in the preferences, must be
    // stored before this call. The installer fills the child's container before the child starts.
    void StartScene() {
        scene = project->CreateChild("HostScene");
        scene->Container().Install<HostApplicationMonoInstaller>(Composition());
        scene->Start();
    }
};

// The hosts' program as it starts, on the local back end.
using HostProgramCompositionTest = Apps::Testing::HostStartTest;

// Whether the class is a stand-in: nothing, a null object, a fake or a mock.
bool IsStandIn(const std::string& boundClass) {
    // Cuts the name after its last "::". For "Tovak::Mock::MockStoreService" the last one is at
    // 11, so the name starts at 13 and is "MockStoreService". A name without any scope is taken
    // whole.
    const std::size_t scope = boundClass.rfind("::");
    const std::string name = scope == std::string::npos ? boundClass : boundClass.substr(scope + 2);
    // A find from the back that may only start at 0 is a test for a prefix, so "AnnulledThing"
    // doesn't count as a null object. The Testing namespace is looked for in the full name
    // instead, which catches a test class whatever its own name is.
    return boundClass == "nothing" || name.rfind("Null", 0) == 0 || name.rfind("Fake", 0) == 0 ||
           name.rfind("Mock", 0) == 0 || boundClass.find("::Testing::") != std::string::npos;
}

// One row of the hosts' composition: the contract, the class it resolves to in the host scene, and whether
// that class is one of the mocks the hosts' application runs on (its fixed application state, inventory,
// store, tutorials, feature steps, pop-ups, loading screen, waiting flows, statistics, lucky daub and
// events): those are its own behaviour, every other row binds a real service.
struct HostRow {
    // The number is the row's place in the host scene's composition. Contracts served by one
    // binding share it, as IStoreService and IStoreViewModel do with 3; "app" marks a row of the
    // app-wide context.
    std::string name;
    // Runs against the container it is given when the row is checked, so the table can be written
    // down without resolving anything.
    std::function<std::string(Di::Container&)> boundClass;
    std::string expected;
    // Also the answer expected from IsStandIn for the class found, in both directions.
    bool hostsOwnMock = false;
};

// The contract appears in no parameter, so it can't be deduced and each row has to name it.
template <class Contract>
HostRow Real(std::string name, std::string expected) {
    return {std::move(name), Apps::Testing::ResolvedClass<Contract>(), std::move(expected), false};
}

// Takes the class name alone and puts the mocks' namespace before it: "MockStoreService" is
// expected as "Tovak::Mock::MockStoreService". A real row gives its full name, as those classes
// live in several namespaces.
template <class Contract>
HostRow HostsMock(std::string name, std::string expected) {
    return {std::move(name), Apps::Testing::ResolvedClass<Contract>(), "Tovak::Mock::" + std::move(expected),
            true};
}

// The app-wide rows the hosts' services stand on, then the host scene's 23 rows in their order, each the
// hosts' own class: none of the player's session or decorator, and no stand-in beyond the hosts' mocks.
TEST_F(HostProgramCompositionTest, EachRowBindsTheHostsOwnClassAndNoneBeyondTheHostsMocksIsAStandIn) {
    Start();
    // Has to stop the test on failure, because the next line dereferences the host scene's
    // container.
    ASSERT_NE(JoinedMonitor(), nullptr);
    Di::Container& hostScene = *HostScene();
    // The app-wide rows are asked of the host scene's container too, so what is checked is what a
    // service in that scene would be given, not merely what the project binds.
    const std::vector<HostRow> rows{
        Real<Framework::IHttpApiRequestService>("app IHttpApiRequestService",
                                                "Tovak::Net::HttpApiRequestService"),
        Real<Framework::IImageService>("app IImageService", "Tovak::Framework::ImageService"),
        Real<Framework::IUnlockablesService>("app IUnlockablesService",
                                             "Tovak::Application::UnlockablesService"),
        Real<Framework::IAudioService>("app IAudioService", "Tovak::Framework::AudioService"),
        Real<Framework::IGenericPopUpViewModel>("app IGenericPopUpViewModel",
                                                "Tovak::Application::GenericPopUpService"),
        Real<Framework::IJsonSerializer>("app IJsonSerializer", "Tovak::Framework::JsonSerializer"),
        Real<Framework::IKeyValueStorage>("app IKeyValueStorage",
                                          "Tovak::Framework::PreferencesKeyValueStorage"),
        HostsMock<Framework::IApplicationService>("1 IApplicationService", "MockApplicationService"),
        HostsMock<Framework::IInventoryViewModel>("2 IInventoryViewModel", "MockInventoryService"),
        HostsMock<Application::IStoreService>("3 IStoreService", "MockStoreService"),
        HostsMock<Application::IStoreViewModel>("3 IStoreViewModel", "MockStoreService"),
        HostsMock<Application::ITutorialViewModel>("4 ITutorialViewModel", "MockTutorialService"),
        HostsMock<Application::IPostTutorialService>("5 IPostTutorialService", "MockPostTutorialService"),
        HostsMock<Application::IFeaturesUnlockService>("6 IFeaturesUnlockService",
                                                       "MockFeaturesUnlockService"),
        HostsMock<Framework::IOverlayPopUpViewModel>("7 IOverlayPopUpViewModel", "MockOverlayPopUpService"),
        HostsMock<Application::IHostLoadingScreenService>("8 IHostLoadingScreenService",
                                                          "MockHostLoadingScreenService"),
        HostsMock<Application::IWaitingFlowsService>("9 IWaitingFlowsService", "MockWaitingFlowsService"),
        HostsMock<BingoClient::IBingoStatisticsViewModel>("10 IBingoStatisticsViewModel",
                                                          "MockBingoStatisticsService"),
        HostsMock<BingoClient::ILuckyDaubService>("11 ILuckyDaubService", "MockLuckyDaubService"),
        HostsMock<BingoClient::ILuckyDaubViewModel>("11 ILuckyDaubViewModel", "MockLuckyDaubService"),
        Real<Application::IShowApiService>("12 IShowApiService", "Tovak::Application::ShowApiService"),
        Real<Application::IShowService>("13 IShowService", "Tovak::Application::ShowService"),
        Real<Framework::IPlayerService>("14 IPlayerService", "Tovak::Application::PlayerService"),
        Real<Application::IPlayerViewModel>("14 IPlayerViewModel", "Tovak::Application::PlayerService"),
        Real<Net::IApplicationApiService>("15 IApplicationApiService",
                                          "Tovak::HostApplication::HostApiService"),
        Real<Net::ICollectionApiService>("15 ICollectionApiService",
                                         "Tovak::HostApplication::HostApiService"),
        HostsMock<Application::IEventService>("16 IEventService", "MockEventService"),
        Real<Net::IBingoApiService>("17 IBingoApiService", "Tovak::Net::BingoApiService"),
        Real<Net::ILiveShowViewModel>("17 ILiveShowViewModel", "Tovak::Net::BingoApiService"),
        Real<Application::ICollectionsService>("18 ICollectionsService",
                                               "Tovak::Application::HostAppCollectionService"),
        Real<Application::ICollectionsHostService>("19 ICollectionsHostService",
                                                   "Tovak::BingoClient::CollectionsHostService"),
        Real<Application::ICellTransformRequester>("20 ICellTransformRequester",
                                                   "Tovak::Application::CellTransformRequester"),
        Real<Application::IChatViewModel>("21 IChatViewModel", "Tovak::Application::ChatService"),
        Real<Application::IGiftService>("22 IGiftService", "Tovak::HostApplication::HostGiftService"),
        Real<Application::IGiftViewModel>("22 IGiftViewModel", "Tovak::HostApplication::HostGiftService"),
        Real<IHostApplicationViewModel>("23 IHostApplicationViewModel",
                                        "Tovak::HostApplication::HostApplicationService"),
        Real<BingoClient::IBingoViewModel>("23 IBingoViewModel",
                                           "Tovak::HostApplication::HostApplicationService"),
        Real<Framework::IMiniGameContainerService>("23 IMiniGameContainerService",
                                                   "Tovak::HostApplication::HostApplicationService"),
    };
    // Each check is an EXPECT, so one wrong row doesn't hide those after it, and the printed lines
    // give the whole composition as it was found.
    for (const HostRow& row : rows) {
        const std::string bound = row.boundClass(hostScene);
        std::cout << "host row " << row.name << ": " << bound
                  << (row.hostsOwnMock ? " (the hosts' mock)" : "") << "\n";
        EXPECT_EQ(bound, row.expected) << row.name;
        EXPECT_EQ(IsStandIn(bound), row.hostsOwnMock) << row.name << " binds " << bound;
    }
    // Class names can't tell one shared object from two of the same class, so this compares the
    // pointers. A second HostApiService behind the contract would pass the table above and fail
    // here.
    EXPECT_EQ(hostScene.Resolve<Net::IApplicationApiService>(),
              std::static_pointer_cast<Net::IApplicationApiService>(hostScene.Resolve<HostApiService>()))
        << "one session under all its faces";
}

// The check sees a stand-in by its name, whatever its namespace.
TEST(HostCompositionCheckTest, NullObjectsFakesAndMocksAreStandIns) {
    // The cases cover each way to match: the word "nothing", the three prefixes and the Testing
    // namespace, where FakeHostImages matches twice. The last two must not match; "AnnulledThing"
    // holds the letters of a null object's prefix, but in lower case and not at its start.
    for (const auto& [boundClass, standIn] : std::vector<std::pair<std::string, bool>>{
             {"nothing", true},
             {"Tovak::Application::NullInAppService", true},
             {"Tovak::Framework::FakeGenericPopUpViewModel", true},
             {"Tovak::Mock::MockStoreService", true},
             {"Tovak::Application::Testing::FakeHostImages", true},
             {"Tovak::HostApplication::HostGiftService", false},
             {"Tovak::Application::AnnulledThing", false},
         }) {
        EXPECT_EQ(IsStandIn(boundClass), standIn) << boundClass;
    }
}

// Follows one start from old plain credentials to a joined room, then looks at where the
// credentials ended up. The token and the secret fare differently: the unreadable token is
// replaced by a new one, while the secret is carried over.
TEST_F(HostCompositionTest, TheHostLogsInAsItsDeviceJoinsTheFirstRoomAndKeepsItsCredentialsSealedApart) {
    // The plain copies an older install left in the app-wide preferences: an unreadable token and a secret.
    const std::string secret = Net::SecurityUtils::GenerateSecret();
    // Both keys go in before the scene starts, since its session looks for them when it logs in.
    preferences->SetString(std::string(HostApiService::TokenKey), "not-a-token");
    preferences->SetString(std::string(HostApiService::DeviceSecretKey), secret);
    StartScene();
    auto monitor = scene->Container().Resolve<HostApplicationService>();
    // The traffic is real, so the test pumps until it is through. A round id on the monitor shows
    // that the log-in and the join are both done, which everything checked below depends on.
    ASSERT_TRUE(driver.PumpIoUntil([&] { return !monitor->Round().round_id().empty(); }));
    // The mock navigator keeps the room handed to it.
    EXPECT_EQ(scene->Container().Resolve<Framework::IApplicationService>()->CurrentRoomGame()->GameId,
              monitor->CurrentRoomId());
    auto session = scene->Container().Resolve<HostApiService>();
    // The token the back end issued, no longer the unreadable text stored above.
    EXPECT_EQ(session->Token(), "host-token-1");
    EXPECT_EQ(Framework::Config::PlayerId(), "h1");
    // The whole join happened without the host scene asking for another scene.
    EXPECT_TRUE(scenes.empty());

    // The credentials sealed in their own file; the plain preferences hold neither key any more.
    EXPECT_TRUE(credentials->HasKey(std::string(HostApiService::TokenKey)));
    // Together with the two checks below, this shows a move and not a copy: the keys are in the
    // new store and gone from the old one.
    EXPECT_TRUE(credentials->HasKey(std::string(HostApiService::DeviceSecretKey)));
    EXPECT_FALSE(preferences->HasKey(std::string(HostApiService::TokenKey)));
    EXPECT_FALSE(preferences->HasKey(std::string(HostApiService::DeviceSecretKey)));
    // Read from the file itself, because asking the storage for the value would give it back
    // opened and say nothing about how it is stored.
    const std::string sealed = ReadAll(credentialsFile);
    EXPECT_EQ(sealed.find("host-token-1"), std::string::npos) << "sealed, never plain";
    EXPECT_EQ(sealed.find(secret), std::string::npos);
    // A second storage over the same store, keystore and set of sealed keys. It can open what the
    // scene's storage sealed only because the keystore is the same object, and it shows that the
    // sealed text still holds a usable value.
    Framework::PreferencesKeyValueStorage opened(
        credentials, keystore,
        std::set<std::string, std::less<>>{std::string(HostApiService::TokenKey),
                                           std::string(HostApiService::DeviceSecretKey)});
    EXPECT_EQ(opened.LoadText(HostApiService::DeviceSecretKey), secret) << "the moved secret is the one kept";
    // The new token must not have passed through the app-wide file either.
    EXPECT_EQ(ReadAll(folder.Path() / "preferences.json").find("host-token-1"), std::string::npos);
    EXPECT_TRUE(backend.UnknownRequests().empty());
}

// Both refusals are std::invalid_argument, but they come at different points. A shared store shows
// only against the container, where the app-wide store is bound, so that case goes through
// Install. A missing keystore is refused while the installer is being built, with no container at
// all.
TEST_F(HostCompositionTest, TheCredentialsNeverShareTheAppWidePreferencesFile) {
    HostApplicationComposition same = Composition();
    same.credentialsStore = preferences;
    // This scene is never started; the fixture's destructor still disposes of it ahead of the
    // project.
    scene = project->CreateChild("HostScene");
    EXPECT_THROW(scene->Container().Install<HostApplicationMonoInstaller>(same), std::invalid_argument);
    HostApplicationComposition missing = Composition();
    missing.keystore = nullptr;
    EXPECT_THROW(HostApplicationMonoInstaller{missing}, std::invalid_argument);
}

}  // namespace
}  // namespace Tovak::HostApplication::Testing
