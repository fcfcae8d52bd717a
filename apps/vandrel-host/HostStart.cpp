#include "apps/vandrel-host/HostStart.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/composition/ApplicationComposition.h"
#include "app/composition/ProjectContext.h"
#include "app/unlockables/DefaultUnlockables.h"
#include "apps/vandrel-host/HostJoinWatch.h"
#include "apps/vandrel-host/HostScenes.h"
#include "apps/vandrel/Borrowed.h"
#include "apps/vandrel/ProjectEnd.h"
#include "apps/vandrel/StartScreen.h"
#include "framework/Config.h"
#include "framework/assets/DefaultAssetCollections.h"
#include "framework/ui/ViewKit.h"
#include "host/HostApplicationService.h"
#include "lobby/contracts/views/GameTitle.h"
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
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/scenes/SceneLoader.h"
#include "platform/engine/scenes/SceneRegistry.h"
#include "platform/engine/storage/DataPaths.h"
#include "platform/engine/storage/PreferencesStore.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/native/LocalClipboard.h"
#include "platform/native/LocalKeystore.h"
#include "platform/native/LocalUrlOpener.h"
#include "platform/native/LocalVibrator.h"
#include "platform/rx/Disposable.h"
#include "protocol/common/ClientConfig.pb.h"
#include "protocol/common/Round.pb.h"
#include "room/views/gifts/GiftTemplates.h"

namespace Tovak::Apps {

namespace {

// What the program keeps alive while the loop runs: the scene opener first, then the project context, so
// that both end before the scenes' registry and the assets.
struct HostRuntime {
    explicit HostRuntime(Engine::World& world) : world(world) {}
    ~HostRuntime() {
        opening.Dispose();
        joinWatch.Stop();
        EndProject(project, world);
    }
    HostRuntime(const HostRuntime&) = delete;
    HostRuntime& operator=(const HostRuntime&) = delete;

    // Whether the open host scene's room monitor has joined a room.
    bool HostSceneJoined() const {
        if (project == nullptr) {
            return false;
        }
        Engine::Scene* scene = project->Scenes().GetSceneByName("HostScene");
        Di::Context* context = scene != nullptr ? project->Scenes().ContextOf(*scene) : nullptr;
        const auto monitor = context != nullptr
                                 ? context->Container().TryResolve<HostApplication::HostApplicationService>()
                                 : nullptr;
        return monitor != nullptr && !monitor->Round().round_id().empty();
    }

    Engine::World& world;
    std::shared_ptr<Engine::AssetTypeRegistry> types = std::make_shared<Engine::AssetTypeRegistry>();
    std::unique_ptr<Engine::AssetSystem> assets;
    std::shared_ptr<Engine::AssetCatalog> catalog = std::make_shared<Engine::AssetCatalog>();
    Engine::SceneRegistry registry;
    std::shared_ptr<Engine::PreferencesStore> credentials;
    std::unique_ptr<Application::ProjectContext> project;
    Rx::Disposable opening;
    // Whether the last host scene joined a room: a start screen after one that never joined follows its last
    // failed try.
    HostJoinWatch joinWatch{[this] { return HostSceneJoined(); }};
};

// The start screen after the last failed try: the failure and what to do in place of "Connecting", no
// loading bar, and a "Try Again" button where the icons stand (none without a `tryAgain`).
void BuildConnectionFailedScreen(AppContext& app, Engine::Scene& scene, const std::string& backend,
                                 const std::string& text, std::function<void()> tryAgain) {
    BuildStartScreenInto(
        app, scene, {Application::Views::GameTitle, "The hosts' application", ConnectionFailedHeading, text},
        false, backend);
    Engine::SceneObject* canvas = scene.FindRoot("Canvas");
    if (canvas == nullptr) {
        return;
    }
    // Nothing loads on this screen any more: the loading bar goes with the icons of what is to come.
    for (const char* waiting : {"GRP_Icons", LoadingBarPath}) {
        if (Engine::SceneObject* shown = canvas->Find(waiting)) {
            shown->SetActive(false);
        }
    }
    if (!tryAgain) {
        return;
    }
    namespace Kit = Framework::ViewKit;
    Engine::RectTransform& rect = Kit::PlaceFromTop(*canvas, TryAgainButtonName, {0, 1480}, {560, 140});
    Engine::Image& back = Kit::AddImage(rect, "UI/Button", Kit::Palette::Green);
    Engine::Button& button = rect.Object().AddComponent<Engine::Button>();
    button.SetTargetGraphic(&back);
    Kit::AddLabel(Kit::Inset(rect.Object(), "TMP_Text", 16), std::string("<b>") + TryAgainText + "</b>", 54,
                  Engine::Color::White());
    // The handler goes with the button, which goes with the screen.
    (void)button.OnClick().Add([tryAgain = std::move(tryAgain)] { tryAgain(); });
}

}  // namespace

Application::ProjectContext& StartHostApplication(AppContext& app, const GameConnection& connection,
                                                  HostStartOptions options) {
    ApplyConnection(connection);
    auto runtime = std::make_shared<HostRuntime>(app.world);
    Engine::RegisterGraphicsAssets(*runtime->types);
    runtime->assets = std::make_unique<Engine::AssetSystem>(app.loop, runtime->types);
    runtime->assets->AddCatalog(runtime->catalog);
    // The gift view's animations and the gift column's graphics, as the game's room has them.
    Application::Views::GiftTemplates::AddTemplates(*runtime->catalog);
    // The unlockables (the players' frames) that the start loads, as the game's catalogue holds them.
    Application::DefaultUnlockables::AddTo(*runtime->catalog);
    const std::filesystem::path state = app.paths->PersistentDataPath();
    // A preferences store holds its folder's lock: the credentials have a folder of their own.
    std::filesystem::create_directories(state / "host");
    runtime->credentials = std::make_shared<Engine::PreferencesStore>(state / "host" / "credentials.json");
    auto keystore = std::make_shared<Native::LocalKeystore>(state / "keystore");

    // The status panel names the back end the program was started on: a local one by its own name.
    const std::string backend = connection.testEnvironment ? connection.testEnvironment->Name : std::string();
    HostSceneOptions scenes;
    scenes.startContent = [&app, backend, held = runtime.get(),
                           ended = std::move(options.backEndEnded)](Engine::Scene& scene) {
        if (const std::optional<std::string> endedText = ended ? ended() : std::nullopt) {
            BuildConnectionFailedScreen(app, scene, backend, *endedText, nullptr);
            return;
        }
        if (held->joinWatch.HostSceneOpenedOnce() && !held->joinWatch.Joined()) {
            BuildConnectionFailedScreen(app, scene, backend, ConnectionFailedText, [held] {
                if (held->project != nullptr) {
                    OpenHostScene(*held->project);
                }
            });
            return;
        }
        BuildStartScreenInto(app, scene,
                             {Application::Views::GameTitle, "The hosts' application", "Connecting",
                              "Logging in as a host device"},
                             false, backend);
        // Back here from a host scene that had joined (its go-back): log in again on the same back end.
        if (held->joinWatch.HostSceneOpenedOnce() && held->project != nullptr) {
            held->opening.Dispose();
            held->opening = OpenHostSceneWhenComposed(*held->project);
        }
    };
    // No host screen is built yet: the host scene shows the program's screen with what it is doing.
    scenes.hostContent = [&app, held = runtime.get()](Engine::Scene& scene) {
        held->joinWatch.HostSceneOpened();
        BuildStartScreenInto(app, scene,
                             {Application::Views::GameTitle, "The hosts' application", "Host scene",
                              "Following the first listed room; no host screens yet"},
                             false);
    };
    scenes.composition = [&app, keystore, held = runtime.get(), gone = options.backEndGone] {
        HostApplication::HostApplicationComposition composition;
        composition.clock = &app.loop.Clock();
        composition.loop = &app.loop;
        composition.sessionSettings = SessionSettingsFor(app.device, app.application, {});
        composition.sessionSettings.setClientConfig = [](const Api::ClientConfig& config) {
            Framework::Config::SetClientConfig(&config);
        };
        composition.credentialsStore = held->credentials;
        composition.keystore = keystore;
        composition.environment = HostEnvironment(app.application, [held] { return held->project.get(); });
        composition.environment.backEndEnded = gone;
        return composition;
    };
    AddHostScenes(runtime->registry, std::move(scenes));

    Application::ApplicationComposition composition;
    composition.world = &app.world;
    composition.registry = &runtime->registry;
    composition.application = &app.application;
    composition.loop = &app.loop;
    composition.clock = &app.loop.Clock();
    composition.resources = Borrowed(app.resources);
    composition.preferences = Borrowed(app.preferences);
    composition.dataPaths = std::make_shared<Engine::DataPaths>(*app.paths);
    composition.keystore = keystore;
    composition.vibrator = std::make_shared<Native::LocalVibrator>();
    auto crashReporter = std::make_shared<Crash::LocalCrashReporter>(state, app.application.Version());
    composition.outside.device = Borrowed(app.device);
    composition.outside.urlOpener = std::make_shared<Native::LocalUrlOpener>();
    // The menu's and the player panel's copy buttons.
    composition.outside.clipboard = std::make_shared<Native::LocalClipboard>();
    composition.outside.crashReporter = crashReporter;
    composition.outside.errorReporter = crashReporter;
    composition.assetCollection = Framework::DefaultAssetCollections::Build(*runtime->catalog);
    composition.imageSettings.persistentDataPath = state;
    composition.httpSettings.apiEndpointUri = [] { return Framework::Config::ApiEndpointUri; };
    composition.httpTransportOptions.extraTrustedCertificatePem = connection.extraTrustedCertificatePem;
    // The mock services reach no server: every request is refused where it would leave the machine.
    composition.httpTransportOptions.refuseEveryRequest = app.options.services == ServicesKind::Mock;
    composition.releaseBuild = app.options.releaseBuild;
    ComposeForHosts(composition);
    if (options.adjustComposition) {
        options.adjustComposition(composition);
    }
    runtime->project = std::make_unique<Application::ProjectContext>(std::move(composition));
    Application::ProjectContext& project = *runtime->project;
    app.held.push_back(runtime);
    project.Start();
    runtime->opening = OpenHostSceneWhenComposed(project);
    return project;
}

}  // namespace Tovak::Apps
