/*
 * Fills the overlay scene's dependency container. InstallBindings binds the shell's own services
 * first, then the pop-ups and session installer of each feature in list order, and the contract
 * nulls last. Objects that already stand in the scene come from one OverlaySceneObjects component
 * and are bound as instances. The other services are single bindings, and several of them are
 * built by lambdas that resolve their collaborators from the container when it calls them. The
 * helper functions above the class methods hold the longer lambdas.
 */
#include "app/overlay/OverlayMonoInstaller.h"

#include <stdexcept>
#include <utility>

#include "app/ads/AdvertisementApiService.h"
#include "app/ads/RewardedVideoService.h"
#include "app/composition/ContractNulls.h"
#include "app/contracts/IHostLoadingScreenService.h"
#include "app/contracts/IPlayerViewModel.h"
#include "app/contracts/popups/IShellPopUps.h"
#include "app/deeplinks/DeepLinkService.h"
#include "app/loading/HostLoadingScreenService.h"
#include "app/native/NativeShareService.h"
#include "app/notifications/NotificationsService.h"
#include "app/overlay/OverlaySceneObjects.h"
#include "app/overlay/OverlayService.h"
#include "app/player/PlayerProfileService.h"
#include "economy/contracts/ICrmViewModel.h"
#include "economy/contracts/IRewardViewModel.h"
#include "economy/contracts/IStoreViewModel.h"
#include "framework/CommandService.h"
#include "framework/Config.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IAppsFlyerService.h"
#include "framework/contracts/IAudioViewModel.h"
#include "framework/contracts/ILoadingScreenService.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "framework/flyingtokens/FlyingTokenView.h"
#include "framework/flyingtokens/FlyingTokenVolley.h"
#include "framework/haptics/HapticService.h"
#include "framework/time/TimeService.h"
#include "net/EventStatusService.h"
#include "net/IApplicationApiService.h"
#include "platform/ads/IRewardedAdsSdk.h"
#include "platform/attribution/IAttributionSdk.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/device/Device.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/World.h"
#include "platform/native/INativeShare.h"
#include "platform/native/IPermissions.h"
#include "platform/native/IVibrator.h"
#include "platform/notifications/ILocalNotifications.h"
#include "platform/push/IPushMessaging.h"
#include "room/contracts/IShowApiService.h"

namespace Tovak::Application {

namespace {

// Searches the scene root by root and returns the first component found, so a second one in a
// later root would go unnoticed. A scene without one ends in a logic_error instead of a null. The
// result refers to the component in the scene and does not own it.
OverlaySceneObjects& SceneObjectsOf(Engine::Scene& scene) {
    for (Engine::SceneObject* root : scene.Roots()) {
        if (auto* objects = root->GetComponentInChildren<OverlaySceneObjects>(true)) {
            return *objects;
        }
    }
    throw std::logic_error("The overlay scene has no OverlaySceneObjects");
}

// Push and local notifications over the outside layers of the app-wide context.
void BindNotifications(Di::Container& container) {
    // Both notification contracts and the two lifecycle contracts share one single binding, so the
    // token, the registration state and the event connections exist once for all who ask.
    container
        .Bind<Framework::IPushNotificationService, Framework::ILocalNotificationService, Di::IInitializable,
              Core::IDisposable>()
        .FromMethod([](const Di::InjectContext& request) {
            // Collaborators are resolved when the container calls this lambda, not while the
            // bindings are being made. A contract that a feature binds later in InstallBindings
            // can therefore still be found.
            Di::Container& from = *request.container;
            NotificationsCollaborators collaborators;
            collaborators.messaging = from.Resolve<Push::IPushMessaging>();
            collaborators.localNotifications = from.Resolve<Notifications::ILocalNotifications>();
            collaborators.permissions = from.Resolve<Native::IPermissions>();
            collaborators.attribution = from.Resolve<Attribution::IAttributionSdk>();
            collaborators.api = from.Resolve<Net::IApplicationApiService>();
            // Building the notifications builds the deep links if they do not exist yet. The
            // deep-link lambda below asks for neither notification contract, which keeps the two
            // from waiting on each other; a new collaborator there must not break that.
            collaborators.deepLinks = from.Resolve<IDeepLinkService>();
            collaborators.playerService = from.Resolve<Framework::IPlayerService>();
            collaborators.inventory = from.Resolve<Framework::IInventoryViewModel>();
            collaborators.crm = from.Resolve<ICrmViewModel>();
            NotificationsSettings settings;
            settings.installBonusLinkId = Framework::Config::InstallBonusLinkId;
            // The service has to be created through a shared_ptr, because its messaging
            // subscription calls weak_from_this(). The collaborators are moved in and must not be
            // used after this line.
            auto service = std::make_shared<NotificationsService>(std::move(collaborators), settings);
            from.Inject(*service);
            return service;
        })
        .AsSingle();
}

// The app's own links from the system, the attribution SDK and tapped pushes.
void BindDeepLinks(Di::Container& container, Engine::Scene& scene) {
    container.Bind<IDeepLinkService, Di::IInitializable, Core::IDisposable>()
        .FromMethod([world = &scene.World()](const Di::InjectContext& request) {
            Di::Container& from = *request.container;
            DeepLinkCollaborators collaborators;
            collaborators.api = from.Resolve<Net::IApplicationApiService>();
            // This is the framework's IAppsFlyerService, while the field of the same name in
            // NotificationsCollaborators takes the platform's IAttributionSdk. The two are not
            // interchangeable.
            collaborators.attribution = from.Resolve<Framework::IAppsFlyerService>();
            collaborators.rewards = from.Resolve<IRewardViewModel>();
            collaborators.crm = from.Resolve<ICrmViewModel>();
            collaborators.shows = from.Resolve<IShowApiService>();
            collaborators.application = from.Resolve<Framework::IApplicationService>();
            collaborators.loadingScreen = from.Resolve<Framework::ILoadingScreenService>();
            collaborators.hostLoadingScreen = from.Resolve<IHostLoadingScreenService>();
            collaborators.device = from.Resolve<Engine::Device>();
            // Only the raw pointer is passed on, so the service gets no share in the application's
            // ownership and relies on it staying alive elsewhere.
            collaborators.engineApplication = from.Resolve<Engine::Application>().get();
            collaborators.world = world;
            // The pop-ups are resolved once, while the service is being built, and the callback
            // keeps its own shared pointer to them. The service can show this one pop-up without
            // knowing the rest of the contract.
            collaborators.showDeepLinkExpiredPopUp = [popUps = from.Resolve<IShellPopUps>()] {
                return popUps->ShowDeepLinkExpiredPopUp();
            };
            auto service = std::make_shared<DeepLinkService>(std::move(collaborators));
            from.Inject(*service);
            return service;
        })
        .AsSingle();
}

// Rewarded ads over the outside ads layer; the SDK key and the ad unit are build settings.
void BindAdvertisements(Di::Container& container) {
    container.Bind<IAdvertisementApiService, Di::IInitializable, Core::IDisposable>()
        .FromMethod([](const Di::InjectContext& request) {
            Di::Container& from = *request.container;
            AdvertisementSettings settings;
            settings.sdkKey = Framework::Config::AppLovinSdkKey;
            settings.rewardedAdUnitId = Framework::Config::RewardedVideoAdUnitId;
            // The player id is read when the lambda runs and stored in the settings, so a later
            // change of the id does not reach a service that is already built.
            settings.playerId = Framework::Config::PlayerId();
            return std::make_shared<AdvertisementApiService>(
                from.Resolve<Ads::IRewardedAdsSdk>(), from.Resolve<IPlayerViewModel>(),
                from.Resolve<Framework::IAudioService>(), from.Resolve<Framework::IAudioViewModel>(),
                std::move(settings));
        })
        .AsSingle();
}

}  // namespace

// The scene is not searched here but in InstallBindings, so it must still be alive and hold its
// OverlaySceneObjects by then.
OverlayMonoInstaller::OverlayMonoInstaller(Engine::Scene& scene, Features features)
    : scene_(scene), features_(std::move(features)) {}

void OverlayMonoInstaller::InstallBindings(Di::Container& container) {
    BindShellServices(container);
    for (const Feature& feature : features_) {
        // Either part of a feature may be absent: an empty popUps or a null sessionInstaller is
        // skipped. When both are there, the pop-ups are bound before the session.
        if (feature.popUps) {
            feature.popUps(container);
        }
        if (feature.sessionInstaller != nullptr) {
            feature.sessionInstaller->InstallBindings(container);
        }
    }
    // Comes after the shell and the features, so their bindings are already in the container when
    // it runs. A new binding step belongs above this line.
    BindContractNullsOfSession(container);
}

void OverlayMonoInstaller::BindShellServices(Di::Container& container) {
    using namespace Framework;
    // Looked up before the first binding, so a scene without these objects throws while the shell
    // has bound nothing.
    OverlaySceneObjects& objects = SceneObjectsOf(scene_);
    // The flying tokens, their pool and their volleys.
    container.BindInterfacesTo<FlyingTokenService>().FromInstance(
        Engine::Shared(objects._flyingTokenService.Get()));
    // The pool starts with FlyingTokenPoolSize views made from the scene's template and placed
    // under the pool root. The root is dereferenced right here, so the scene must have it
    // assigned.
    container.BindMemoryPool<FlyingTokenView::Pool>()
        .WithInitialSize(FlyingTokenPoolSize)
        .FromComponentInNewTemplate(objects.flyingTokenViewTemplate,
                                    Engine::HandleOf(*objects._flyingTokenViewPoolRoot.Get()));
    // The pop-ups' one gatekeeper, and the shell's own pop-ups, on the overlay's own canvas.
    container.BindInterfacesTo<OverlayPopUpService>().FromInstance(
        Engine::Shared(objects._overlayPopUpService.Get()));
    container.BindFactory<FlyingTokenVolley::Factory>();
    // The top bar's level view, which the flying tokens refresh.
    if (objects.playerLevelView) {
        // Bound only when the scene has this view. Otherwise this method leaves the contract
        // unbound, and code that asks for it has to allow for that.
        container.Bind<IPlayerLevelView>().FromInstance(objects.playerLevelView);
    }
    // The top bar's collection bar, where collected animals fly in.
    if (objects.collectionTopHudView) {
        container.Bind<ICollectionTopHudView>().FromInstance(objects.collectionTopHudView);
    }
    // The view model and the service contract lead to the same object, so what is set through one
    // is seen through the other.
    container
        .Bind<Di::IInitializable, Core::IDisposable, IHostLoadingScreenViewModel, IHostLoadingScreenService>()
        .To<HostLoadingScreenService>()
        .AsSingle();
    container.BindInterfacesTo<HandService>().FromInstance(Engine::Shared(objects.handService.Get()));
    container.BindInterfacesTo<NativeShareService>().AsSingle();
    // The player's profile: names, pictures and frames.
    container.Bind<IPlayerProfileViewModel, Di::IInitializable, Core::IDisposable>()
        .FromMethod([](const Di::InjectContext& request) {
            Di::Container& from = *request.container;
            return std::make_shared<PlayerProfileService>(
                from.Resolve<Net::IApplicationApiService>(), from.Resolve<IPlayerViewModel>(),
                from.Resolve<IApplicationService>(), from.Resolve<IStoreViewModel>());
        })
        .AsSingle();
    // The overlay's loading phase, the menu and the top bar.
    container.BindInterfacesTo<OverlayService>().AsSingle();
    BindDeepLinks(container, scene_);
    BindNotifications(container);
    BindAdvertisements(container);
    container.Bind<IRewardedVideoService, Di::IInitializable, Core::IDisposable>()
        .FromMethod([](const Di::InjectContext& request) {
            Di::Container& from = *request.container;
            // Resolving the advertisement service here means that the first request for rewarded
            // videos also builds the ads service and reads its settings, if nothing has done so
            // before.
            auto service = std::make_shared<RewardedVideoService>(
                from.Resolve<Net::IApplicationApiService>(),
                from.Resolve<ITransparentLoadingScreenViewModel>(), from.Resolve<IAdvertisementApiService>(),
                from.Resolve<IInventoryViewModel>(), from.Resolve<IPlayerViewModel>());
            from.Inject(*service);
            return service;
        })
        .AsSingle();
    container.BindInterfacesTo<HapticService>().AsSingle();
    container.BindInterfacesTo<CommandService>().AsSingle();
    container.BindInterfacesTo<TimeService>().AsSingle();
    // The server connection's status cache.
    container.Bind<Net::IEventStatusService, Di::IInitializable, Core::IDisposable>()
        .FromMethod([](const Di::InjectContext& request) {
            auto service = std::make_shared<Net::EventStatusService>();
            request.container->Inject(*service);
            // The API service is handed over after construction and injection but before the
            // return, so whoever resolves the status service gets it with Init already done.
            service->Init(request.container->Resolve<Net::IApplicationApiService>());
            return service;
        })
        .AsSingle();
}

}  // namespace Tovak::Application
