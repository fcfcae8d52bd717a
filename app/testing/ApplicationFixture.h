/*
 * Gives a test the application's start-up with fakes in place of the outside services. The fixture
 * owns the loop, world, registry and data folder; Composition hands them out together with the
 * fakes, and Start registers the scenes, lets the test adjust the composition and runs a
 * ProjectContext on it. The accessors at the end read that running project, so they need Start
 * first. Time moves through the driver, whose loop and clock the parts share.
 */
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/composition/ApplicationComposition.h"
#include "app/composition/ProjectContext.h"
#include "app/testing/FakeEngineOnlineServices.h"
#include "app/scenes/ApplicationScenes.h"
#include "app/unlockables/DefaultUnlockables.h"
#include "framework/assets/DefaultAssetCollections.h"
#include "platform/ads/testing/FakeRewardedAdsSdk.h"
#include "platform/analytics/testing/FakeAnalyticsSdk.h"
#include "platform/analytics/testing/FakeDependencyCheck.h"
#include "platform/attribution/testing/FakeAttributionSdk.h"
#include "platform/core/TestDriver.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/crash/testing/FakeCrashReporter.h"
#include "platform/di/Context.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/assets/AssetSystem.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/device/Device.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/scenes/SceneLoader.h"
#include "platform/engine/scenes/SceneRegistry.h"
#include "platform/engine/storage/DataPaths.h"
#include "platform/engine/storage/PreferencesStore.h"
#include "platform/native/testing/FakeAdvertisingId.h"
#include "platform/native/testing/FakeClipboard.h"
#include "platform/native/testing/FakeKeystore.h"
#include "platform/native/testing/FakeNativeShare.h"
#include "platform/native/testing/FakePermissions.h"
#include "platform/native/testing/FakeUrlOpener.h"
#include "platform/native/testing/FakeVibrator.h"
#include "platform/notifications/testing/FakeLocalNotifications.h"
#include "platform/purchasing/testing/FakePurchasingSdk.h"
#include "platform/push/testing/FakePushMessaging.h"
#include "platform/signin/testing/FakeFacebookSdk.h"
#include "platform/signin/testing/FakeGoogleSignInSdk.h"
#include "platform/video/testing/FakeVideoSdk.h"

namespace Tovak::Application::Testing {

// The whole start-up on the manual clock: the application's scenes in a world, the app-wide composition over
// the outside services' fakes, in a data folder of its own. The mock branch's services are the test's own.
struct ApplicationFixture {
    // Declared first because the world, the application and the asset system are built on its
    // loop. Members are destroyed in reverse order, so the loop also outlives them.
    Core::TestDriver driver;
    Engine::World world{driver.Loop()};
    Engine::Application application{driver.Loop()};
    // Must stand before `assets`, which takes it when constructed. Composition gives the same
    // registry to the resources, so both know the same asset types.
    std::shared_ptr<Engine::AssetTypeRegistry> types = std::make_shared<Engine::AssetTypeRegistry>();
    Engine::AssetSystem assets{driver.Loop(), types};
    // One catalog serves both the asset system and the asset collection that Composition builds.
    // An asset a test wants in that collection has to be added before Start.
    std::shared_ptr<Engine::AssetCatalog> catalog = std::make_shared<Engine::AssetCatalog>();
    Engine::SceneRegistry registry;
    // Holds the preferences file, the streaming folder and the persistent data, so nothing a test
    // stores lands outside it.
    Core::TempDirectory data;

    // The outside layers' fakes, for a test to script and read.
    std::shared_ptr<Native::FakeUrlOpener> urlOpener = std::make_shared<Native::FakeUrlOpener>();
    // Fills two places in the composition, the crash reporter and the error reporter, so a test
    // reads both kinds of report from this one object.
    std::shared_ptr<Crash::FakeCrashReporter> crashReporter = std::make_shared<Crash::FakeCrashReporter>();
    std::shared_ptr<SignIn::FakeFacebookSdk> facebookSdk = std::make_shared<SignIn::FakeFacebookSdk>();
    std::shared_ptr<SignIn::FakeGoogleSignInSdk> googleSignInSdk =
        std::make_shared<SignIn::FakeGoogleSignInSdk>();
    std::shared_ptr<Attribution::FakeAttributionSdk> attributionSdk =
        std::make_shared<Attribution::FakeAttributionSdk>();
    std::shared_ptr<Push::FakePushMessaging> pushMessaging = std::make_shared<Push::FakePushMessaging>();
    std::shared_ptr<Analytics::FakeAnalyticsSdk> analyticsSdk =
        std::make_shared<Analytics::FakeAnalyticsSdk>();
    std::shared_ptr<Ads::FakeRewardedAdsSdk> rewardedAds = std::make_shared<Ads::FakeRewardedAdsSdk>();
    std::shared_ptr<Video::Testing::FakeVideoSdk> videoSdk = std::make_shared<Video::Testing::FakeVideoSdk>();
    std::shared_ptr<Purchasing::FakePurchasingSdk> purchasing =
        std::make_shared<Purchasing::FakePurchasingSdk>();

    // Off by default: the navigator's tests log in by hand, so no log-in service races them.
    bool logInService = false;

    ApplicationFixture() {
        assets.AddCatalog(catalog);
        // Done at construction so that the unlockables are in the catalog when Composition builds
        // the asset collection from it.
        DefaultUnlockables::AddTo(*catalog);
    }
    // Null until Start. Declared after what it uses, because the composition it is given holds
    // plain pointers to the world, registry, application, loop and clock above.
    std::unique_ptr<ProjectContext> project;

    // May be called without Start to get a composition alone, but the fixture must outlive the
    // result. The fakes kept as fields are the same objects in each call; the others, such as the
    // keystore and the clipboard, are made anew here. To script one of those, a test sets its own
    // through Start's `adjust`.
    ApplicationComposition Composition() {
        ApplicationComposition composition;
        composition.world = &world;
        composition.registry = &registry;
        composition.application = &application;
        composition.loop = &driver.Loop();
        composition.clock = &driver.Clock();
        composition.resources = std::make_shared<Engine::Resources>(types, VANDREL_SHIPPED_ASSETS);
        composition.assetCollection = Framework::DefaultAssetCollections::Build(*catalog);
        // Two compositions of one fixture name the same file, so preferences saved under one can
        // be found by the next.
        composition.preferences = std::make_shared<Engine::PreferencesStore>(data / "preferences.json");
        composition.dataPaths = std::make_shared<Engine::DataPaths>(data.Path(), data / "streaming");
        composition.keystore = std::make_shared<Native::FakeKeystore>();
        composition.vibrator = std::make_shared<Native::FakeVibrator>();
        OutsideServices& outside = composition.outside;
        outside.device =
            std::make_shared<Engine::Device>(world, std::filesystem::path(), Engine::DeviceFacts{});
        outside.urlOpener = urlOpener;
        outside.advertisingId = std::make_shared<Native::FakeAdvertisingId>();
        outside.nativeShare = std::make_shared<Native::FakeNativeShare>();
        outside.clipboard = std::make_shared<Native::FakeClipboard>();
        outside.permissions = std::make_shared<Native::FakePermissions>();
        outside.crashReporter = crashReporter;
        outside.errorReporter = crashReporter;
        outside.dependencyCheck = std::make_shared<Analytics::FakeDependencyCheck>();
        outside.analyticsSdk = analyticsSdk;
        outside.engineOnlineServices = std::make_shared<FakeEngineOnlineServices>();
        outside.facebookSdk = facebookSdk;
        outside.googleSignInSdk = googleSignInSdk;
        outside.attributionSdk = attributionSdk;
        outside.pushMessaging = pushMessaging;
        outside.localNotifications = std::make_shared<Notifications::FakeLocalNotifications>();
        outside.rewardedAds = rewardedAds;
        outside.videoSdk = videoSdk;
        outside.purchasing = purchasing;
        // The same folder that the data paths above get as their first argument; the two should
        // change together.
        composition.imageSettings.persistentDataPath = data.Path();
        // Names under the reserved "invalid" domain do not resolve, so a request that is not
        // answered inside the test cannot reach a real server.
        composition.httpSettings.apiEndpointUri = [] { return std::string("https://api.invalid/"); };
        // Start-up is told to leave logging alone, which keeps it in the test's hands, for example
        // through AppLogCapture.
        composition.configureLogging = false;
        return composition;
    }

    // Registers the scenes and starts the program's first scene, with the features handed in.
    void Start(bool production, std::function<void(ApplicationComposition&)> adjust = {},
               Features features = {}) {
        ApplicationSceneOptions scenes;
        scenes.productionServices = production;
        // Copied here and moved only further down, since the scenes and the composition each need
        // the features.
        scenes.features = features;
        // Read at this point, so a test that wants the log-in service sets the flag before it
        // calls Start.
        scenes.logInService = logInService;
        // The scenes must be registered before the project starts, as it loads its first scene
        // from this registry.
        RegisterApplicationScenes(registry, scenes);
        ApplicationComposition composition = Composition();
        composition.features = std::move(features);
        // Runs after the defaults are filled in, so what the test sets wins. The scenes are
        // registered by then: features changed here reach the composition but not the scene
        // options.
        if (adjust) {
            adjust(composition);
        }
        // Stored before it is started, so Container and the scene accessors can already be used by
        // code that runs during Start.
        project = std::make_unique<ProjectContext>(std::move(composition));
        project->Start();
    }

    // The app-wide container, not a scene's own. The reference holds as long as the project does.
    Di::Container& Container() { return project->Context()->Container(); }

    // The loaded scenes' names in load order.
    std::vector<std::string> LoadedScenes() const {
        // The names are gathered into a list of their own, so a test can compare it with a later
        // one after scenes have come and gone.
        std::vector<std::string> names;
        for (Engine::Scene* scene : project->Scenes().LoadedScenes()) {
            names.push_back(scene->Name());
        }
        return names;
    }

    // The parent of the scene's context, or null.
    Di::Context* ParentOf(const std::string& scene) const {
        // Null has three causes: no scene of that name is found, the scene has no context, or its
        // context has no parent. A test that expects null should also check LoadedScenes to tell
        // them apart.
        Engine::Scene* found = project->Scenes().GetSceneByName(scene);
        Di::Context* context = found != nullptr ? project->Scenes().ContextOf(*found) : nullptr;
        return context != nullptr ? context->Parent() : nullptr;
    }

    // Ends the project while the world, loop, clock and data folder it works on still stand. Keep
    // this first if more is added here.
    ~ApplicationFixture() { project.reset(); }
};

}  // namespace Tovak::Application::Testing
