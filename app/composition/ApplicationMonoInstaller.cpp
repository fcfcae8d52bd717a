/*
 * Builds the app-wide dependency container from an ApplicationComposition. InstallBindings
 * prepares the object that survives scene loads, starts error reporting, binds the outside layers
 * and the shared services, then takes one of three branches: hosts, production or mock. The
 * features' installers follow, and the contract nulls come last. Many bindings are factories that
 * run when a service is requested, so they carry copies of the settings they need and look up
 * their collaborators at that moment.
 */
#include "app/composition/ApplicationMonoInstaller.h"

#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/ApplicationService.h"
#include "app/SceneLoader.h"
#include "app/analytics/AnalyticsAppenders.h"
#include "app/analytics/AwsAnalyticsService.h"
#include "app/analytics/FirebaseAnalyticsService.h"
#include "app/attribution/AppsFlyerService.h"
#include "app/composition/ContractNulls.h"
#include "app/composition/HttpWebPoster.h"
#include "app/composition/ProjectContextSettings.h"
#include "app/crash/CrashlyticsService.h"
#include "app/crash/IEngineOnlineServices.h"
#include "app/crash/OnlineServicesService.h"
#include "app/crash/SentryInstaller.h"
#include "app/inventory/InventoryService.h"
#include "app/loading/LoadingScreenService.h"
#include "app/loading/TransparentLoadingScreenService.h"
#include "app/loading/TransparentLoadingScreenViewModelDecorator.h"
#include "app/native/NativeBackButtonService.h"
#include "app/player/PlayerService.h"
#include "app/popups/GenericPopUpService.h"
#include "app/popups/GenericPopUpsTemplate.h"
#include "app/signin/FacebookService.h"
#include "app/signin/GoogleSignInService.h"
#include "app/support/ZendeskSupportService.h"
#include "app/unlockables/DefaultUnlockables.h"
#include "app/unlockables/UnlockablesService.h"
#include "framework/Config.h"
#include "framework/audio/AudioManagerMonoInstaller.h"
#include "framework/cameras/CameraLocatorInstaller.h"
#include "framework/contracts/IAudioViewModel.h"
#include "framework/layout/DeviceAspectRatio.h"
#include "framework/logging/Log.h"
#include "framework/logging/StdOutToGameConsole.h"
#include "framework/logging/Trace.h"
#include "framework/storage/FileStorage.h"
#include "framework/storage/JsonSerializer.h"
#include "framework/storage/PreferencesKeyValueStorage.h"
#include "net/ApplicationApiService.h"
#include "net/HttpApiRequestService.h"
#include "platform/ads/IRewardedAdsSdk.h"
#include "platform/analytics/IAnalyticsSdk.h"
#include "platform/analytics/IDependencyCheck.h"
#include "platform/attribution/IAttributionSdk.h"
#include "platform/crash/ICrashReporter.h"
#include "platform/crash/IErrorReporter.h"
#include "platform/di/Instantiator.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/device/Device.h"
#include "platform/engine/events/EventSystem.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/Instantiate.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/storage/DataPaths.h"
#include "platform/engine/storage/PreferencesStore.h"
#include "platform/native/IAdvertisingId.h"
#include "platform/native/IClipboard.h"
#include "platform/native/IKeystore.h"
#include "platform/native/INativeShare.h"
#include "platform/native/IPermissions.h"
#include "platform/native/IUrlOpener.h"
#include "platform/native/IVibrator.h"
#include "platform/notifications/ILocalNotifications.h"
#include "platform/purchasing/IPurchasingSdk.h"
#include "platform/push/IPushMessaging.h"
#include "platform/signin/IFacebookSdk.h"
#include "platform/signin/IGoogleSignInSdk.h"
#include "platform/video/IVideoEngine.h"
#include "platform/webshop/LocalWebShopSdk.h"

namespace Tovak::Application {

namespace {

using Framework::Log;

// The fallback for a composition without an audio template: a single object carrying the audio
// installer, which the audio binding in BindServices uses as its sub-context.
std::shared_ptr<Engine::SceneTemplate> StandardAudioContext() {
    return Engine::SceneTemplate::Build("AudioContext", [](Engine::SceneObject& root) {
        root.AddComponent<Framework::AudioManagerMonoInstaller>();
    });
}

// The fallback for a composition without an event-system template; CreateEventSystem copies it
// into the start scene just as it would copy a supplied one.
std::shared_ptr<Engine::SceneTemplate> StandardEventSystem() {
    return Engine::SceneTemplate::Build(
        "EventSystem", [](Engine::SceneObject& root) { root.AddComponent<Engine::EventSystem>(); });
}

// Copies the loading screens under the app-wide object once the app-wide context starts, injected from it.
class LoadingScreensMaker final : public Di::IInitializable {
public:
    // The parent is held by reference and the instantiator works on the given container, so both
    // have to be alive when Initialize runs.
    LoadingScreensMaker(std::shared_ptr<Engine::SceneTemplate> source, Engine::SceneObject& parent,
                        Di::Container& container)
        : source_(std::move(source)), parent_(parent), instantiator_(container) {}

    void Initialize() override {
        // Copying through the instantiator, not with a plain Engine::Instantiate as
        // CreateEventSystem does, is what ties the new objects to the container.
        instantiator_.InstantiateTemplate(*source_, Engine::HandleOf(parent_).get());
    }

private:
    std::shared_ptr<Engine::SceneTemplate> source_;
    Engine::SceneObject& parent_;
    Di::Instantiator instantiator_;
};

// The object that carries what the app-wide context keeps in the scenes: it survives every scene load.
Engine::SceneObject& ProjectObject(Engine::Scene& scene) {
    // An existing root of that name is reused, because several steps ask for this object: the
    // camera installer, the audio sub-context, the pop-ups and the loading screens. Creating one
    // without looking first would scatter them over separate objects.
    if (Engine::SceneObject* found = scene.FindRoot("ProjectContext")) {
        return *found;
    }
    Engine::SceneObject& object = scene.CreateObject("ProjectContext");
    object.DontDestroyOnLoad();
    return object;
}

// An outside layer the program handed in, bound for the services that stand on it.
template <class T>
void BindGiven(Di::Container& container, const std::shared_ptr<T>& given) {
    // A layer the program left out stays unbound instead of being bound as a null instance, so
    // HasBinding and TryResolve can still tell that it is missing.
    if (given != nullptr) {
        container.Bind<T>().FromInstance(given);
    }
}

// Binding does not check that a layer is present. An absent one matters only to the factories that
// ask for it: the session service looks up the advertising id with TryResolve and so treats it as
// optional, while the Facebook factory uses Resolve for its SDK.
void BindOutsideServices(Di::Container& container, const OutsideServices& outside) {
    BindGiven(container, outside.device);
    BindGiven(container, outside.urlOpener);
    BindGiven(container, outside.advertisingId);
    BindGiven(container, outside.nativeShare);
    BindGiven(container, outside.clipboard);
    BindGiven(container, outside.permissions);
    BindGiven(container, outside.crashReporter);
    BindGiven(container, outside.errorReporter);
    BindGiven(container, outside.dependencyCheck);
    BindGiven(container, outside.analyticsSdk);
    BindGiven(container, outside.engineOnlineServices);
    BindGiven(container, outside.facebookSdk);
    BindGiven(container, outside.googleSignInSdk);
    BindGiven(container, outside.attributionSdk);
    BindGiven(container, outside.pushMessaging);
    BindGiven(container, outside.localNotifications);
    BindGiven(container, outside.rewardedAds);
    BindGiven(container, outside.videoSdk);
    BindGiven(container, outside.purchasing);
    BindGiven(container, outside.webShop);
}

// The web shop's layer, unless the program handed one in: the vendor's token service and the web-store site
// as the configuration names them when it is first asked for (a test environment's stand-ins, or the build's
// settings), posting over an HTTPS transport with the connection's trusted certificates.
void BindLocalWebShop(Di::Container& container, const ApplicationComposition& composition) {
    // BindOutsideServices has already bound a layer the program supplied, so going on would give
    // IWebShopSdk a second binding.
    if (composition.outside.webShop != nullptr) {
        return;
    }
    // The transport options and the URL opener are captured by value, so the factory does not
    // refer back to the composition. The two addresses are read from Config inside the factory,
    // which means that changes made to them before the first request still count.
    container.Bind<WebShop::IWebShopSdk>()
        .FromMethod([transport = composition.httpTransportOptions,
                     urlOpener = composition.outside.urlOpener] {
            WebShop::WebShopSettings settings;
            settings.tokenServiceUrl = Framework::Config::WebShopTokenServiceUri;
            settings.siteUrl = Framework::Config::WebShopSiteUri;
            return std::make_shared<WebShop::LocalWebShopSdk>(std::move(settings),
                                                              std::make_shared<HttpWebPoster>(transport), urlOpener);
        })
        .AsSingle();
}

// The frame catalogue over the inventory, where there is one app-wide, and the images.
void BindUnlockables(Di::Container& container) {
    using namespace Framework;
    container.Bind<IUnlockablesService, Di::IInitializable, Core::IDisposable>()
        .FromMethod([](const Di::InjectContext& request) {
            // The inventory is looked up with TryResolve because the hosts' branch binds none,
            // while the image service is required and is bound in every branch by BindServices.
            Di::Container& from = *request.container;
            return std::make_shared<UnlockablesService>(std::string(DefaultUnlockables::Address),
                                                        from.TryResolve<IInventoryViewModel>(),
                                                        from.Resolve<IImageViewModel>());
        })
        .AsSingle();
}

}  // namespace

ApplicationMonoInstaller::ApplicationMonoInstaller(ApplicationComposition composition)
    : composition_(std::move(composition)) {
    // These five pointers are dereferenced or passed on as references later, some of them only
    // inside factories. Checking them here makes an incomplete composition fail at construction
    // instead of at a service's first use.
    if (composition_.world == nullptr || composition_.scenes == nullptr || composition_.registry == nullptr ||
        composition_.startScene == nullptr || composition_.clock == nullptr) {
        throw std::invalid_argument("The app-wide composition needs the world, its scenes and a clock");
    }
}

void ApplicationMonoInstaller::InstallBindings(Di::Container& container) {
    // Made first, since the camera installer on the next line is added to it as a component.
    Engine::SceneObject& project = ProjectObject(*composition_.startScene);
    project.AddComponent<Framework::CameraLocatorInstaller>().InstallBindings(container);
    // Error reporting starts here, before any service is bound.
    if (composition_.outside.errorReporter == nullptr) {
        throw std::invalid_argument("The app-wide composition needs the error reporter");
    }
    SentryInstaller(composition_.outside.errorReporter).InstallBindings(container);
    BindOutsideServices(container, composition_.outside);
    BindLocalWebShop(container, composition_);

    // A start scene without the settings object gives null, which counts as "not production" on
    // the line after next. Depending on the composition, that leads to the mock branch, the hosts'
    // branch or the release check below.
    const ProjectContextSettings* settings =
        composition_.world->FindObjectOfType<ProjectContextSettings>(true);
    const bool production = settings != nullptr && settings->IsProductionProjectContextRequired();
    BindServices(container, production);
    // Logging is configured after the shared bindings and before the release check, so the error
    // written by that check reaches the configured log.
    if (composition_.configureLogging) {
        ConfigureLogging();
    }
    BindLoadingScreens(container);

    // For a release build with no settings object, production is false and, unless this is the
    // hosts' program, start-up ends here. The test stands before the branches, so no mock service
    // is bound and no event system is created first. The reason is both logged and thrown, and the
    // two texts tell a missing object from one that asks for the mocks.
    if (!production && !composition_.hostApplication && composition_.releaseBuild) {
        const std::string reason = settings == nullptr ? "The start scene has no ProjectContextSettings"
                                                       : "A release build cannot run the mock services";
        Log::Error(reason + "; the application cannot start");
        throw std::runtime_error(reason);
    }

    // The hosts' program is tested first, so it takes this branch even when the scene's settings
    // ask for production. The support desk is optional here, whereas the mock branch insists on
    // it.
    if (composition_.hostApplication) {
        CreateEventSystem();
        if (composition_.mockSupportDesk) {
            composition_.mockSupportDesk(container);
        }
    } else if (production) {
        CreateEventSystem();
        BindProductionServices(container);
    } else {
        // This branch creates no event system; only the two branches above call CreateEventSystem.
        BindMockServices(container);
    }
    // Features are installed in the order the program lists them, after the shell's own bindings,
    // so an installer can see what the shell has bound. A feature without an app-wide part has a
    // null installer and is passed over.
    for (const Feature& feature : composition_.features) {
        if (feature.applicationInstaller != nullptr) {
            feature.applicationInstaller->InstallBindings(container);
        }
    }
    // This has to stay behind the features: run earlier, it would not see the interfaces they
    // bind.
    BindContractNullsOfApplication(container);
}

// Binds what the branches share; the production flag only decides whether the frame catalogue is
// added. The factories capture copies of the settings instead of the reference c, because they run
// after this method has returned.
void ApplicationMonoInstaller::BindServices(Di::Container& container, bool production) {
    using namespace Framework;
    const ApplicationComposition& c = composition_;
    // The HTTP layer.
    container.Bind<IHttpApiRequestService>()
        .FromMethod([settings = c.httpSettings, transport = c.httpTransportOptions] {
            return std::make_shared<Net::HttpApiRequestService>(settings, transport);
        })
        .AsSingle();
    // Images, downloaded and cached.
    container.BindInterfacesTo<ImageService>()
        .FromMethod(
            [assets = c.assetCollection, settings = c.imageSettings](const Di::InjectContext& request) {
                // The HTTP service is required. Facebook is looked up with TryResolve, so the
                // image service can also be built in a context where no Facebook service is bound.
                return std::make_shared<ImageService>(request.container->Resolve<IHttpApiRequestService>(),
                                                      request.container->TryResolve<IFacebookService>(),
                                                      assets, settings);
            })
        .AsSingle();
    // The frame catalogue, over the production inventory; the hosts' branch has no inventory app-wide, so no
    // frame reads as unlocked there, but its chat and player rows show every player's frame. The mock branch
    // keeps the null object.
    if (production || c.hostApplication) {
        BindUnlockables(container);
    }
    // The engine's application, resources and preferences, and the audio sub-context.
    if (c.application != nullptr) {
        // The program owns the application object. The empty deleter lets the container hold it as
        // a shared_ptr without destroying it when the last reference goes.
        container.Bind<Engine::Application>().FromInstance(
            std::shared_ptr<Engine::Application>(c.application, [](Engine::Application*) {}));
    }
    if (c.resources != nullptr) {
        container.Bind<Engine::Resources>().FromInstance(c.resources);
    }
    if (c.preferences != nullptr) {
        container.Bind<Engine::PreferencesStore>().FromInstance(c.preferences);
    }
    // Both audio contracts come from one sub-context, whose parent is the surviving project
    // object, so the audio objects are not tied to a single scene. The parent is looked up now,
    // during installation, not when audio is first requested.
    container.Bind<IAudioService, IAudioViewModel>()
        .FromSubContextTemplate(
            c.audioContextTemplate != nullptr ? c.audioContextTemplate : StandardAudioContext(),
            Engine::HandleOf(ProjectObject(*c.startScene)))
        .AsSingle();
    // The generic pop-ups: a canvas over every scene, kept with the app-wide objects.
    container.Bind<IGenericPopUpViewModel, Di::IInitializable, Core::IDisposable>()
        .FromMethod([scene = c.startScene](const Di::InjectContext& request) {
            // The project object is looked up when the pop-ups are made, and the requesting
            // container is handed over so that they can obtain their services from it.
            return Application::MakeGenericPopUps(ProjectObject(*scene), *request.container);
        })
        .AsSingle();
    container.BindInterfacesTo<JsonSerializer>().AsSingle();
    // The key-value storage: the session token and the device secret are sealed with the keystore.
    container.Bind<IKeyValueStorage>()
        .FromMethod([preferences = c.preferences, keystore = c.keystore, session = c.sessionSettings] {
            // The set names the keys whose values are sealed. Both names come from the same
            // SessionSettings the session service is given, so renaming a key there changes the
            // two sides together; a name written out here could drift apart and leave a secret
            // unsealed.
            return std::make_shared<PreferencesKeyValueStorage>(
                preferences, keystore,
                std::set<std::string, std::less<>>{session.tokenKey, session.deviceSecretKey});
        })
        .AsSingle();
    // The data paths, file storage and the vibrator.
    if (c.dataPaths != nullptr) {
        container.Bind<Engine::DataPaths>().FromInstance(c.dataPaths);
    }
    container.BindInterfacesTo<FileStorage>().AsSingle();
    if (c.vibrator != nullptr) {
        container.Bind<Native::IVibrator>().FromInstance(c.vibrator);
    }
}

void ApplicationMonoInstaller::ConfigureLogging() {
    // Logging is configured from a resource, so without resources there is nothing to read. A
    // program that has none must turn configureLogging off.
    if (composition_.resources == nullptr) {
        throw std::runtime_error("Logging cannot be configured without the resources");
    }
    // Without data paths the persistent path is passed on empty; unlike missing resources, that
    // does not stop the start-up.
    const std::filesystem::path persistent = composition_.dataPaths != nullptr
                                                 ? composition_.dataPaths->PersistentDataPath()
                                                 : std::filesystem::path();
    // The analytics sinks the configuration names stand on the attribution and analytics layers.
    const OutsideServices& outside = composition_.outside;
    // The appenders are registered before the configuration is read, because the configuration
    // refers to them by name. Registration takes both SDKs, so with only one of them present
    // neither sink is registered.
    if (outside.attributionSdk != nullptr && outside.analyticsSdk != nullptr) {
        RegisterAnalyticsAppenders(outside.attributionSdk, outside.analyticsSdk);
    }
    // No shutdown at quitting: the services still send their last events while the contexts end after the
    // loop, so the project context shuts logging down once its app-wide context has ended.
    Log::ConfigureFromResources(*composition_.resources, "LogConfigRelease", persistent, nullptr,
                                composition_.clock);
    // These redirections belong to the logging set-up, so a program that turns configureLogging
    // off does not get them either.
    Framework::StdOutToGameConsole::Redirect();
    Framework::TraceToGameConsole::Redirect();
}

// Called before a branch is chosen, so the back button and the transparent loading screen exist in
// the hosts', production and mock contexts alike.
void ApplicationMonoInstaller::BindLoadingScreens(Di::Container& container) {
    using namespace Framework;
    container.BindInterfacesTo<NativeBackButtonService>().AsSingle();
    if (composition_.loadingScreenTemplate != nullptr) {
        // Bound as an IInitializable so that the copy is made when the context starts, not during
        // installation, when later bindings the screens may ask for are not there yet. Without a
        // template nothing is bound and no screens are made.
        container.Bind<Di::IInitializable>()
            .FromMethod([source = composition_.loadingScreenTemplate,
                         scene = composition_.startScene](const Di::InjectContext& request) {
                return std::make_shared<LoadingScreensMaker>(source, ProjectObject(*scene),
                                                             *request.container);
            })
            .AsSingle();
    }
    // The transparent loading screen: reachable only through its two contracts, each wrapped by its
    // decorator.
    container
        .Bind<Di::IInitializable, Core::IDisposable, ITransparentLoadingScreenViewModel,
              ITransparentLoadingScreenService>()
        .To<TransparentLoadingScreenService>()
        .AsSingle();
    // The service is bound once for four contracts, and only the two decorated here are wrapped.
    // The context's start and end calls go through the undecorated IInitializable and IDisposable.
    // Decorating one contract does not cover the other, so each needs its own line.
    container.Decorate<ITransparentLoadingScreenViewModel>()
        .With<TransparentLoadingScreenViewModelDecorator>();
    container.Decorate<ITransparentLoadingScreenService>().With<TransparentLoadingScreenServiceDecorator>();
}

void ApplicationMonoInstaller::BindMockServices(Di::Container& container) {
    // Both functions are checked before either is called, so a missing one stops the start-up
    // without leaving half of the mock services bound.
    if (!composition_.mockSupportDesk || !composition_.mockFacebook) {
        throw std::logic_error("The mock branch needs the mock support desk and Facebook");
    }
    composition_.mockSupportDesk(container);
    composition_.mockFacebook(container);
}

void ApplicationMonoInstaller::CreateEventSystem() {
    // The local pointer keeps the template alive while its root is being copied; the standard one
    // has no other owner here.
    auto source = composition_.eventSystemTemplate != nullptr ? composition_.eventSystemTemplate
                                                              : StandardEventSystem();
    Engine::SceneObject& copy = Engine::Instantiate(source->Root(), *composition_.startScene);
    // The copy is made in the start scene, and without this call it would be destroyed when that
    // scene is unloaded.
    copy.DontDestroyOnLoad();
}

// Registration order is free for the services built by factories, since they resolve their
// collaborators only on request: the inventory is bound before the player and the session service
// it needs. What must be avoided is a cycle, with two factories each resolving the other while
// they build.
void ApplicationMonoInstaller::BindProductionServices(Di::Container& container) {
    using namespace Framework;
    const ApplicationComposition& c = composition_;
    // Facebook sign-in.
    container.Bind<IFacebookService, IFacebookViewModel, Di::IInitializable, Core::IDisposable>()
        .FromMethod([loop = c.loop](const Di::InjectContext& request) {
            Di::Container& from = *request.container;
            // The loop is dereferenced when the service is built, as it is for the player below,
            // so a production composition has to supply one.
            return std::make_shared<FacebookService>(
                from.Resolve<SignIn::IFacebookSdk>(), from.Resolve<IKeyValueStorage>(),
                from.Resolve<Native::IUrlOpener>(), FacebookSettings{}, *loop);
        })
        .AsSingle();
    // Attribution.
    container.Bind<IAppsFlyerService, Di::IInitializable, Core::IDisposable>()
        .FromMethod([](const Di::InjectContext& request) {
            Di::Container& from = *request.container;
            return std::make_shared<AppsFlyerService>(from.Resolve<Attribution::IAttributionSdk>(),
                                                      from.Resolve<IKeyValueStorage>());
        })
        .AsSingle();
    // Crash reporting: it initialises last, order 100.
    container.BindInterfacesTo<CrashlyticsService>().AsSingle().WithExecutionOrder(
        CrashReportingExecutionOrder);
    // The scene loader and the navigator.
    container.Bind<ISceneLoader>()
        .FromMethod([scenes = c.scenes, registry = c.registry](const Di::InjectContext& request) {
            return std::make_shared<SceneLoader>(*scenes, *registry, request.container->Owner());
        })
        .AsSingle();
    ApplicationServiceSettings navigation;
    navigation.application = c.application;
    // A function is passed instead of a number, so the aspect ratio is worked out whenever the
    // navigator asks and follows a change of the screen after start-up.
    navigation.aspectRatio = [world = c.world] { return DeviceAspectRatio::CurrentAspectRatio(*world); };
    container.BindInterfacesTo<ApplicationService>().AsSingle().WithArguments(navigation);
    // The inventory.
    container.Bind<IInventoryViewModel, IInventoryService, Di::IInitializable, Core::IDisposable>()
        .FromMethod([clock = c.clock, session = c.sessionSettings](const Di::InjectContext& request) {
            Di::Container& from = *request.container;
            // The device id and platform are taken from the session settings, so the inventory and
            // the server session describe the same device.
            return std::make_shared<InventoryService>(
                from.Resolve<Net::IApplicationApiService>(), from.Resolve<IPlayerService>(),
                from.Resolve<IPlayerViewModel>(), from.Resolve<IKeyValueStorage>(), *clock,
                InventorySettings{session.deviceId, session.platform});
        })
        .AsSingle();
    // The player.
    container.Bind<IPlayerService, IPlayerViewModel, Di::IInitializable, Core::IDisposable>()
        .FromMethod([loop = c.loop, clock = c.clock](const Di::InjectContext& request) {
            Di::Container& from = *request.container;
            // The player service does not resolve the session service here, while the session
            // factory below looks up the player; resolving in both directions would close a cycle.
            return std::make_shared<PlayerService>(from.Resolve<IKeyValueStorage>(),
                                                   from.Resolve<IImageViewModel>(), *loop, *clock);
        })
        .AsSingle();
    // The server session: each log-in reply switches the analytics sink's posts to the backend.
    Net::SessionSettings session = c.sessionSettings;
    // This works on a local copy, so the composition itself is not changed. A hook the program
    // supplied is kept, and the default applies only to an empty one; the same holds for the two
    // settings that follow.
    if (!session.setSendAnalyticsToBackend) {
        session.setSendAnalyticsToBackend = &AwsAnalyticsService::SetSendAnalyticsToBackend;
    }
    // The server's key and the use of each log-in's client configuration (the room socket's address among
    // it) come from Config unless the program hands in its own.
    if (session.devicePublicKey.empty()) {
        // The key is read from Config now, during installation, and travels with the copied
        // settings. A later change in Config does not reach the session service, unlike the web
        // shop's addresses, which are read on first use.
        session.devicePublicKey = Framework::Config::DevicePublicKey;
    }
    if (!session.setClientConfig) {
        session.setClientConfig = [](const Api::ClientConfig& config) {
            Framework::Config::SetClientConfig(&config);
        };
    }
    container
        .Bind<Net::IApplicationApiService, Net::ICollectionApiService, Net::IStoreApiService,
              Net::IMomentsApiService, Net::IEggsApiService, Net::IPartnersApiService,
              Net::IBingoHallApiService, Net::IGoldenBallDropApiService, Di::IInitializable,
              Core::IDisposable>()
        .FromMethod([settings = session, clock = c.clock](const Di::InjectContext& request) {
            Di::Container& from = *request.container;
            Net::SessionCollaborators collaborators;
            // The collaborators are looked up with TryResolve, so the session service can be built
            // where some of them are not bound. The request and storage services it cannot do
            // without are fetched with Resolve below.
            collaborators.playerService = from.TryResolve<IPlayerService>();
            collaborators.attribution = from.TryResolve<IAppsFlyerService>();
            collaborators.crashReporter = from.TryResolve<ICrashlyticsService>();
            collaborators.facebook = from.TryResolve<IFacebookService>();
            collaborators.googleSignIn = from.TryResolve<IGoogleSignInService>();
            collaborators.advertisingId = from.TryResolve<Native::IAdvertisingId>();
            collaborators.application = from.TryResolve<IApplicationService>();
            collaborators.loadingScreen = from.TryResolve<ILoadingScreenService>();
            collaborators.closableManager = from.TryResolve<IClosableManagerViewModel>();
            auto service = std::make_shared<Net::ApplicationApiService>(
                from.Resolve<IHttpApiRequestService>(), from.Resolve<IKeyValueStorage>(), settings, *clock,
                std::move(collaborators));
            // The factory constructs the service itself, so it asks the container explicitly to
            // inject it, and does so before anyone receives the pointer.
            from.Inject(*service);
            return service;
        })
        .AsSingle();
    // Google sign-in.
    container.Bind<IGoogleSignInService, Di::IInitializable, Core::IDisposable>()
        .FromMethod([](const Di::InjectContext& request) {
            return std::make_shared<GoogleSignInService>(
                request.container->Resolve<SignIn::IGoogleSignInSdk>());
        })
        .AsSingle();
    // The engine's online services.
    container.BindInterfacesTo<OnlineServicesService>().AsSingle();
    // The analytics sinks, lifetime only.
    container.Bind<Di::IInitializable, Core::IDisposable>()
        .FromMethod([](const Di::InjectContext& request) {
            // Only the lifetime contracts are bound, so no other service can ask for this sink by
            // a contract of its own; the context creates it to start and end it.
            return std::make_shared<FirebaseAnalyticsService>(
                request.container->Resolve<Analytics::IAnalyticsSdk>());
        })
        .AsSingle();
    container.Bind<Di::IInitializable, Core::IDisposable>()
        .FromMethod([](const Di::InjectContext& request) {
            // This sink stands on the session service, and its static switch is the default hook
            // given to that service above. The switch being static lets the hook work without
            // resolving the sink, which would otherwise make the two depend on each other.
            return std::make_shared<AwsAnalyticsService>(
                request.container->Resolve<Net::IApplicationApiService>());
        })
        .AsSingle();
    container.BindInterfacesTo<LoadingScreenService>().AsSingle();
    // The support desk: the generic pop-ups open support themselves, so the desk reaches them only when it
    // needs them.
    container.Bind<ISupportService, Di::IInitializable, Core::IDisposable>()
        .FromMethod([resources = c.resources, preferences = c.preferences,
                     clock = c.clock](const Di::InjectContext& request) {
            // Held as a pointer so that the lambda below can copy it and resolve later. The lambda
            // does not keep the container alive, so the desk may ask for the pop-ups only while
            // the app-wide context exists.
            Di::Container* from = request.container;
            ZendeskSupportCollaborators collaborators;
            collaborators.resources = resources;
            collaborators.preferences = preferences;
            collaborators.device = from->Resolve<Engine::Device>();
            collaborators.clock = clock;
            // Resolving the pop-ups right here would build them while the support desk is still
            // being built, and they lead back to the desk. Handing over a function puts the lookup
            // off until a pop-up is needed.
            collaborators.genericPopUps = [from] { return from->Resolve<IGenericPopUpViewModel>(); };
            return std::make_shared<ZendeskSupportService>(std::move(collaborators));
        })
        .AsSingle();
}

}  // namespace Tovak::Application
