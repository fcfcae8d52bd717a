/*
 * Puts the game together and sets it running: the connection first, then the scenes and their
 * templates, then the app-wide composition, and last the project context built from it. StartGame
 * runs that whole sequence, while AddGameScenes, ConnectComposition and AddGameViews are parts of
 * it that can also be called by themselves. The registry, the catalogue and the asset system live
 * in one GameRuntime, into which the composition points, so app.held takes a share of it before
 * the project starts. The two adjust callbacks run after the defaults they may change and before
 * those defaults are used.
 */
#include "apps/vandrel/GameStart.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/composition/ProjectContext.h"
#include "app/crash/LocalEngineOnlineServices.h"
#include "app/scenes/ApplicationScenes.h"
#include "app/support/ZendeskMain.h"
#include "app/support/ZendeskSupportService.h"
#include "apps/vandrel/Borrowed.h"
#include "apps/vandrel/GameFeatures.h"
#include "apps/vandrel/ProjectEnd.h"
#ifdef VANDREL_AIMED_PLACEMENT
#include "bingo/aimed/AimedBoosterPlacement.h"
#endif
#include "framework/Config.h"
#include "framework/assets/DefaultAssetCollections.h"
#include "framework/images/IImageService.h"
#include "lobby/views/loading/LoadingScreenTemplate.h"
#include "lobby/views/login/LogInScreenTemplate.h"
#include "mocks/MockFacebookService.h"
#include "mocks/MockSupportService.h"
#ifdef VANDREL_MOCK_SCENES
#include "mocks/scenes/boostertokens/BoosterTokensScene.h"
#include "mocks/scenes/environment/ConfigSelectionScene.h"
#include "mocks/scenes/flyingtokens/FlyingTokenScene.h"
#include "mocks/scenes/game/MockScenes.h"
#include "mocks/scenes/goldenball/GoldenBallScene.h"
#include "mocks/scenes/manual/ManualTestScenes.h"
#include "mocks/scenes/partners/PartnersScene.h"
#include "mocks/scenes/pulltab/PullTabPartyScene.h"
#include "mocks/scenes/showgames/MockShowGameScenes.h"
#include "mocks/scenes/slotroom/SlotRoomScene.h"
#include "mocks/scenes/solo/SoloSlotScenes.h"
#include "mocks/scenes/testviews/TestViewsScene.h"
#endif
#include "platform/ads/LocalRewardedAdsSdk.h"
#include "platform/analytics/AnalyticsJournal.h"
#include "platform/analytics/LocalAnalyticsSdk.h"
#include "platform/analytics/LocalDependencyCheck.h"
#include "platform/attribution/LocalAttributionSdk.h"
#include "platform/core/FrameLoop.h"
#include "platform/crash/LocalCrashReporter.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/assets/AssetSystem.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/device/Device.h"
#include "platform/engine/graphics/GraphicsAssets.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scenes/SceneRegistry.h"
#include "platform/engine/storage/DataPaths.h"
#include "platform/engine/storage/PreferencesStore.h"
#include "platform/native/LocalAdvertisingId.h"
#include "platform/native/LocalClipboard.h"
#include "platform/native/LocalKeystore.h"
#include "platform/native/LocalNativeShare.h"
#include "platform/native/LocalPermissions.h"
#include "platform/native/LocalUrlOpener.h"
#include "platform/native/LocalVibrator.h"
#include "platform/notifications/LocalNotifications.h"
#include "platform/purchasing/LocalPurchasingSdk.h"
#include "platform/push/LocalPushMessaging.h"
#include "platform/signin/LocalFacebookSdk.h"
#include "platform/signin/LocalGoogleSignInSdk.h"
#include "platform/support/LocalSupportDeskSdk.h"
#include "platform/video/LocalVideoSdk.h"

namespace Tovak::Apps {

namespace {

// What the game keeps alive while the loop runs, the project context last so that it ends first.
struct GameRuntime {
    // Takes just the world; assets and project stay null until StartGame fills them. EndProject
    // returns at once on a null project, so a runtime dropped before that point simply frees its
    // members.
    explicit GameRuntime(Engine::World& world) : world(world) {}
    // A destructor's body runs before its members are destroyed, so the project and the scenes it
    // loaded end while the asset system, the catalogue and the registry still exist. Member order
    // alone would end the project first too, but would leave its scenes in the world.
    ~GameRuntime() { EndProject(project, world); }
    GameRuntime(const GameRuntime&) = delete;
    GameRuntime& operator=(const GameRuntime&) = delete;

    // Not owned: the destructor destroys scenes in this world, so the world must outlive the
    // runtime.
    Engine::World& world;
    // Shared with the asset system, which is built over it once StartGame has registered the
    // graphics types.
    std::shared_ptr<Engine::AssetTypeRegistry> types = std::make_shared<Engine::AssetTypeRegistry>();
    std::unique_ptr<Engine::AssetSystem> assets;
    std::shared_ptr<Engine::AssetCatalog> catalog = std::make_shared<Engine::AssetCatalog>();
    Engine::SceneRegistry registry;
    std::unique_ptr<Application::ProjectContext> project;
};

// The outside SDK layers' local implementations, keeping their state in the program's data folder.
Application::OutsideServices LocalOutsideServices(AppContext& app) {
    // The crash reporter and the journal work in this folder itself; purchasing gets a subfolder
    // of its own.
    const std::filesystem::path state = app.paths->PersistentDataPath();
    auto crashReporter = std::make_shared<Crash::LocalCrashReporter>(state, app.application.Version());
    // One journal serves both the analytics and the attribution SDK below, so the two record
    // through the same object instead of opening the folder twice.
    auto journal = std::make_shared<Analytics::AnalyticsJournal>(state, app.loop.Clock());
    Application::OutsideServices outside;
    // The device belongs to app, which therefore has to outlive these services.
    outside.device = Borrowed(app.device);
    outside.urlOpener = std::make_shared<Native::LocalUrlOpener>();
    outside.advertisingId = std::make_shared<Native::LocalAdvertisingId>();
    outside.nativeShare = std::make_shared<Native::LocalNativeShare>();
    outside.clipboard = std::make_shared<Native::LocalClipboard>();
    outside.permissions = std::make_shared<Native::LocalPermissions>();
    // The same object answers for crashes and for errors; replacing one of the two fields later
    // leaves the other on this reporter.
    outside.crashReporter = crashReporter;
    outside.errorReporter = crashReporter;
    outside.dependencyCheck = std::make_shared<Analytics::LocalDependencyCheck>();
    outside.analyticsSdk = std::make_shared<Analytics::LocalAnalyticsSdk>(journal);
    outside.engineOnlineServices = std::make_shared<Application::LocalEngineOnlineServices>();
    outside.facebookSdk = std::make_shared<SignIn::LocalFacebookSdk>();
    outside.googleSignInSdk = std::make_shared<SignIn::LocalGoogleSignInSdk>();
    outside.attributionSdk = std::make_shared<Attribution::LocalAttributionSdk>(journal);
    outside.pushMessaging = std::make_shared<Push::LocalPushMessaging>();
    outside.localNotifications = Notifications::LocalNotifications::Create(app.loop);
    outside.rewardedAds = std::make_shared<Ads::LocalRewardedAdsSdk>(app.world);
    outside.videoSdk = std::make_shared<Video::LocalVideoSdk>(app.world, app.resources.Directory() / "Video");
    // No platform store prices a product here: every one is unavailable, so the store shows no real-money
    // price and sells nothing for money. The play program prices the local back end's catalogue instead.
    outside.purchasing = std::make_shared<Purchasing::LocalPurchasingSdk>(
        app.world, state / "purchasing", std::map<std::string, Purchasing::LocalPrice, std::less<>>{});
    return outside;
}

// The support desk's interface object: each copy opens the desk by e-mail through the URL opener.
std::shared_ptr<Engine::SceneTemplate> SupportDeskTemplate(std::shared_ptr<Native::IUrlOpener> urlOpener) {
    // The build function and the makeSdk factory inside it capture the shared pointer by value, so
    // the opener lives as long as the template or any component made from it. The desk object
    // itself is made when makeSdk is called, a new one at each call.
    return Engine::SceneTemplate::Build(
        std::string(Application::ZendeskSupportService::TemplateName),
        [urlOpener](Engine::SceneObject& root) {
            root.AddComponent<Application::ZendeskMain>().makeSdk = [urlOpener] {
                return std::make_shared<Support::LocalSupportDeskSdk>(urlOpener,
                                                                      Framework::Config::TovakEmail);
            };
        });
}

#ifdef VANDREL_MOCK_SCENES
// The address of the test scene the mock services open.
std::string_view MockSceneAddress(MockScene scene) {
    // There is no default case, so a compiler that checks enum switches can point out an
    // enumerator added without a scene. A value outside the enumerators, such as one cast from a
    // number, falls through to the return below and opens the lobby.
    switch (scene) {
        case MockScene::Lobby:
            return Mock::MockLobbySceneName;
        case MockScene::Game:
            return Mock::MockGameSceneName;
        case MockScene::ShowTrivia:
            return Mock::MockShowTriviaSceneName;
        case MockScene::ShowWheel:
            return Mock::MockShowWheelSceneName;
        case MockScene::FlyingTokens:
            return Mock::FlyingTokenSceneName;
        case MockScene::BoosterTokens:
            return Mock::BoosterTokensSceneName;
        case MockScene::TestViews:
            return Mock::TestViewsSceneName;
        case MockScene::Partners:
            return Mock::PartnersSceneName;
        case MockScene::GoldenBall:
            return Mock::GoldenBallSceneName;
        case MockScene::GoldenBallSimulation:
            return Mock::GoldenBallSimulationSceneName;
        case MockScene::SlotRoom:
            return Mock::SlotRoomSceneName;
        case MockScene::HostMode:
            return Mock::MockHostModeSceneName;
        case MockScene::PullTab:
            return Mock::PullTabPartySceneName;
        case MockScene::Goldvale:
            return Mock::GoldvaleSceneName;
        case MockScene::Sunqueen:
            return Mock::SunqueenSceneName;
    }
    return Mock::MockLobbySceneName;
}
#endif

}  // namespace

Application::Features AddGameScenes(Engine::SceneRegistry& registry, Engine::AssetCatalog& catalog,
                                    GameSceneOptions options) {
    // Moves the rooms' and lobby's options out of the parameter; the fields read further down are
    // separate members and still hold their values.
    Application::Features features = GameFeatures(std::move(options.rooms), std::move(options.lobby));
    // The templates, the scenes and the caller all work from this one feature list. Building a
    // second list for any of them could let a scene ask for a template that was never added.
    Application::AddApplicationTemplates(catalog, features);
    Application::ApplicationSceneOptions scenes;
    scenes.productionServices = options.productionServices;
    scenes.features = features;
    scenes.logInContent = std::move(options.logInContent);
    scenes.developmentFirstScene = std::move(options.developmentFirstScene);
    Application::RegisterApplicationScenes(registry, scenes);
    return features;
}

void ConnectComposition(Application::ApplicationComposition& composition, const GameConnection& connection,
                        const Engine::Device& device, const Engine::Application& application,
                        const std::function<Application::ProjectContext*()>& project) {
    // Read from Config when the function is called, not when it is set, so the endpoint in force
    // at that moment is the one used.
    composition.httpSettings.apiEndpointUri = [] { return Framework::Config::ApiEndpointUri; };
    composition.httpTransportOptions.extraTrustedCertificatePem = connection.extraTrustedCertificatePem;
    // The key is looked up when the session asks for it, because the project that holds the image
    // service does not exist yet while the composition is being filled in.
    composition.sessionSettings = SessionSettingsFor(device, application, [project]() -> std::string {
        Application::ProjectContext* context = project();
        // Covers a call that comes too early: in StartGame the project pointer stays null until
        // the ProjectContext constructor has returned, and the project may not have its context
        // yet. The key is then the empty string and no service is resolved.
        if (context == nullptr || context->Context() == nullptr) {
            return {};
        }
        return context->Context()
            ->Container()
            .Resolve<Framework::IImageService>()
            ->GetRandomProfileImageKey();
    });
}

void AddGameViews(Application::ApplicationComposition& composition) {
    // StartGame calls this for the production services alone; without the call the template stays
    // as the composition had it.
    composition.loadingScreenTemplate = Application::Views::BuildLoadingScreenTemplate();
}

Application::ProjectContext& StartGame(AppContext& app, const GameConnection& connection,
                                       GameStartOptions options) {
    // Must come first: the endpoint and the session settings are later taken from Config, which
    // this call fills from the connection.
    ApplyConnection(connection);
    // Shared ownership lets app.held keep the runtime after this function returns. If something
    // throws before it is handed over, the runtime ends here and takes with it what was built so
    // far.
    auto runtime = std::make_shared<GameRuntime>(app.world);
    // The types are registered before the asset system is made over the same registry.
    Engine::RegisterGraphicsAssets(*runtime->types);
    runtime->assets = std::make_unique<Engine::AssetSystem>(app.loop, runtime->types);
    // The catalogue is still empty here. AddGameScenes and the default collections add to this
    // same object further down.
    runtime->assets->AddCatalog(runtime->catalog);

    GameSceneOptions scenes;
    // The same choice of services decides here which branch the start scene takes, and below
    // whether requests are refused and whether the loading screens are added.
    scenes.productionServices = app.options.services == ServicesKind::Production;
    scenes.lobby = LobbyScreenOptions();
    // Captures app by reference, so app must outlive the rooms that subscribe. What Connect
    // returns is passed back to the subscriber.
    scenes.rooms.subscribeToApplicationPause = [&app](std::function<void(bool)> handler) {
        return app.application.PauseChanged().Connect(std::move(handler));
    };
    // A development build on one of the build's environments opens on the environment panel; a back end on
    // this machine (tests, the play program) needs no choosing.
#ifdef VANDREL_MOCK_SCENES
    if (!app.options.releaseBuild && !connection.testEnvironment && scenes.productionServices) {
        scenes.developmentFirstScene = Mock::ConfigSelectionScene();
    }
#endif
#ifdef VANDREL_AIMED_PLACEMENT
    // A development build on the development backend aims its boosters at the cards' prizes.
    if (!app.options.releaseBuild) {
        // A factory rather than an object: each call makes a new placement, so no state is carried
        // over from an earlier one.
        scenes.rooms.developmentBoosterPlacement = [] {
            return std::make_shared<BingoClient::AimedBoosterPlacement>();
        };
    }
#endif
    scenes.logInContent = [](Engine::Scene& scene) { Application::Views::BuildLogInScreen(scene); };
    // Runs once the defaults above are set, so the callback can read, extend or replace them, the
    // log-in content included. After the next statement the scenes are registered and a change to
    // these options would come too late.
    if (options.adjustScenes) {
        options.adjustScenes(scenes);
    }
    // Scenes is moved from here and must not be read afterwards. The returned list is kept because
    // the composition needs the same features as the scenes.
    const Application::Features features =
        AddGameScenes(runtime->registry, *runtime->catalog, std::move(scenes));

    Application::ApplicationComposition composition;
    // These are plain pointers into app and the runtime, so both must outlive the project. Since
    // the registry is pointed to and not copied, scenes registered after the project starts are in
    // the registry the project was given.
    composition.world = &app.world;
    composition.registry = &runtime->registry;
    composition.application = &app.application;
    composition.loop = &app.loop;
    composition.clock = &app.loop.Clock();
    composition.resources = Borrowed(app.resources);
    composition.preferences = Borrowed(app.preferences);
    composition.dataPaths = std::make_shared<Engine::DataPaths>(*app.paths);
    composition.keystore =
        std::make_shared<Native::LocalKeystore>(app.paths->PersistentDataPath() / "keystore");
    composition.vibrator = std::make_shared<Native::LocalVibrator>();
    composition.outside = LocalOutsideServices(app);
    // Has to follow the outside services, because the template takes its URL opener from them.
    app.resources.Add<Engine::SceneTemplate>(std::string(Application::ZendeskSupportService::TemplateName),
                                             SupportDeskTemplate(composition.outside.urlOpener));
    composition.assetCollection = Framework::DefaultAssetCollections::Build(*runtime->catalog);
    composition.imageSettings.persistentDataPath = app.paths->PersistentDataPath();
    // The lambda holds a plain pointer on purpose. The composition is moved into the project,
    // which the runtime owns, so a shared pointer here could make the runtime keep itself alive
    // for ever. It reads held->project at each call and so finds the project once it has been
    // assigned.
    ConnectComposition(composition, connection, app.device, app.application,
                       [held = runtime.get()] { return held->project.get(); });
    // The mock services reach no server: every request is refused where it would leave the machine.
    composition.httpTransportOptions.refuseEveryRequest = app.options.services == ServicesKind::Mock;
    composition.releaseBuild = app.options.releaseBuild;
    composition.features = features;
    // The loading screens belong to the production road; the mock scenes open with none over them.
    if (app.options.services == ServicesKind::Production) {
        AddGameViews(composition);
    }
    // This and the next function just describe a binding; nothing is bound until they are run on a
    // container.
    composition.mockSupportDesk = [](Di::Container& container) {
        container.BindInterfacesTo<Mock::MockSupportService>().AsSingle();
    };
    composition.mockFacebook = [](Di::Container& container) {
        container.BindInterfacesTo<Mock::MockFacebookService>().AsSingle();
    };
    // The last step before the composition is moved away, so whatever the callback sets wins over
    // the values above.
    if (options.adjustComposition) {
        options.adjustComposition(composition);
    }
    // The pointer is assigned after the constructor has returned. Code that asks for the project
    // during construction gets null, which ConnectComposition's key function allows for.
    runtime->project = std::make_unique<Application::ProjectContext>(std::move(composition));
    Application::ProjectContext& project = *runtime->project;
    // Handed over before Start, so the runtime already has its lasting owner when the project
    // begins to work, and keeps it if Start throws.
    app.held.push_back(runtime);
    project.Start();
#ifdef VANDREL_MOCK_SCENES
    // The mock services open their test scene once the app-wide context is composed; nothing else navigates.
    // The opening ends before the project does.
    if (app.options.services == ServicesKind::Mock) {
        // The scenes must be in the registry before the opening below is set up, since it goes to
        // one of them by name.
        Mock::AddMockScenes(runtime->registry);
        Mock::AddManualTestScenes(runtime->registry);
        Mock::AddPullTabPartyScene(runtime->registry);
        Mock::AddSoloSlotScenes(runtime->registry);
        // The slot room's scene brings its own small collections' art, so it is added only when chosen.
        if (app.options.mockScene == MockScene::SlotRoom) {
            Mock::AddSlotRoomScene(runtime->registry, *runtime->catalog);
        }
        const std::string_view scene = MockSceneAddress(app.options.mockScene);
        // The subscription is moved to the heap so that app.held can own it like its other
        // entries. The deleter calls Dispose itself before freeing the object, which stops an
        // opening that has not happened yet.
        auto opening = std::shared_ptr<Rx::Disposable>(
            new Rx::Disposable(Mock::OpenMockSceneWhenComposed(project, scene)), [](Rx::Disposable* held) {
                held->Dispose();
                delete held;
            });
        // Placed in front of the runtime, which was added at the back; appending it here would
        // reverse the two.
        app.held.insert(app.held.begin(), opening);
    }
#endif
    return project;
}

}  // namespace Tovak::Apps
