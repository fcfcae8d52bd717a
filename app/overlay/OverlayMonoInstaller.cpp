#include "app/overlay/OverlayMonoInstaller.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "app/ads/AdvertisementApiService.h"
#include "app/ads/RewardedVideoService.h"
#include "app/contracts/IHostLoadingScreenService.h"
#include "app/contracts/IPlayerViewModel.h"
#include "app/deeplinks/DeepLinkService.h"
#include "app/loading/HostLoadingScreenService.h"
#include "app/native/NativeShareService.h"
#include "app/notifications/NotificationsService.h"
#include "app/overlay/OverlaySceneObjects.h"
#include "app/overlay/OverlayService.h"
#include "app/player/PlayerProfileService.h"
#include "collections/contracts/NullCollectionsServices.h"
#include "collections/contracts/fakes/FakeEggsViewModel.h"
#include "collections/contracts/fakes/FakeMomentsAlbumLoader.h"
#include "collections/contracts/fakes/FakeMomentsShadowService.h"
#include "economy/contracts/NullEconomyServices.h"
#include "economy/contracts/fakes/FakeChainOfferViewModel.h"
#include "economy/contracts/fakes/FakeDailyBonusService.h"
#include "economy/contracts/fakes/FakePremiumBoostViewModel.h"
#include "economy/contracts/fakes/FakePurchaseService.h"
#include "economy/contracts/fakes/FakeStoreService.h"
#include "economy/contracts/fakes/FakeStoreViewModel.h"
#include "framework/CommandService.h"
#include "framework/Config.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IAppsFlyerService.h"
#include "framework/contracts/IAudioViewModel.h"
#include "framework/contracts/ILoadingScreenService.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "framework/contracts/fakes/FakeFlyingTokenHud.h"
#include "framework/flyingtokens/FlyingTokenView.h"
#include "framework/flyingtokens/FlyingTokenVolley.h"
#include "framework/haptics/HapticService.h"
#include "framework/time/TimeService.h"
#include "liveops/contracts/NullLiveOpsServices.h"
#include "liveops/contracts/fakes/FakeBingoHallViewModel.h"
#include "liveops/contracts/fakes/FakeGoldenBallDropRewardViewModel.h"
#include "lobby/contracts/fakes/FakeTokenLobbyService.h"
#include "net/EventStatusService.h"
#include "net/IApplicationApiService.h"
#include "onboarding/contracts/NullOnboardingServices.h"
#include "onboarding/contracts/fakes/FakeFeaturesUnlockService.h"
#include "onboarding/contracts/fakes/FakeTutorialViewModel.h"
#include "partners/contracts/fakes/FakePartnersViewModel.h"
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
#include "room/contracts/NullRoomServices.h"
#include "room/contracts/fakes/FakeLeaderboardService.h"
#include "room/contracts/fakes/FakeShowService.h"
#include "social/contracts/fakes/FakeFriendInviteService.h"
#include "social/contracts/fakes/FakeFriendInviteViewModel.h"
#include "social/contracts/fakes/FakeInboxService.h"
#include "social/contracts/fakes/FakePlayerMessageService.h"
#include "social/contracts/fakes/FakeReferralCodeService.h"

namespace Tovak::Application {

namespace {

// A null object for its contracts, one instance for the context.
template <class Null, class... Contracts>
void BindNull(Di::Container& container) {
    container.Bind<Contracts...>().template To<Null>().AsSingle();
}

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
    container
        .Bind<Framework::IPushNotificationService, Framework::ILocalNotificationService, Di::IInitializable,
              Core::IDisposable>()
        .FromMethod([](const Di::InjectContext& request) {
            Di::Container& from = *request.container;
            NotificationsCollaborators collaborators;
            collaborators.messaging = from.Resolve<Push::IPushMessaging>();
            collaborators.localNotifications = from.Resolve<Notifications::ILocalNotifications>();
            collaborators.permissions = from.Resolve<Native::IPermissions>();
            collaborators.attribution = from.Resolve<Attribution::IAttributionSdk>();
            collaborators.api = from.Resolve<Net::IApplicationApiService>();
            collaborators.deepLinks = from.Resolve<IDeepLinkService>();
            collaborators.playerService = from.Resolve<Framework::IPlayerService>();
            collaborators.inventory = from.Resolve<Framework::IInventoryViewModel>();
            collaborators.crm = from.Resolve<ICrmViewModel>();
            NotificationsSettings settings;
            settings.installBonusLinkId = Framework::Config::InstallBonusLinkId;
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
            collaborators.attribution = from.Resolve<Framework::IAppsFlyerService>();
            collaborators.rewards = from.Resolve<IRewardViewModel>();
            collaborators.crm = from.Resolve<ICrmViewModel>();
            collaborators.shows = from.Resolve<IShowApiService>();
            collaborators.application = from.Resolve<Framework::IApplicationService>();
            collaborators.loadingScreen = from.Resolve<Framework::ILoadingScreenService>();
            collaborators.hostLoadingScreen = from.Resolve<IHostLoadingScreenService>();
            collaborators.device = from.Resolve<Engine::Device>();
            collaborators.engineApplication = from.Resolve<Engine::Application>().get();
            collaborators.world = world;
            collaborators.showDeepLinkExpiredPopUp = [popUps =
                                                          from.Resolve<Framework::IOverlayPopUpViewModel>()] {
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
            settings.playerId = Framework::Config::PlayerId();
            return std::make_shared<AdvertisementApiService>(
                from.Resolve<Ads::IRewardedAdsSdk>(), from.Resolve<IPlayerViewModel>(),
                from.Resolve<Framework::IAudioService>(), from.Resolve<Framework::IAudioViewModel>(),
                std::move(settings));
        })
        .AsSingle();
}

}  // namespace

OverlayMonoInstaller::OverlayMonoInstaller(Engine::Scene& scene, std::map<int, OverlayRow> handedIn)
    : scene_(scene), handedIn_(std::move(handedIn)) {}

void OverlayMonoInstaller::InstallBindings(Di::Container& container) {
    for (int row = 1; row <= RowCount; ++row) {
        auto handed = handedIn_.find(row);
        if (handed != handedIn_.end()) {
            handed->second(container);
        } else {
            InstallRow(row, container);
        }
    }
}

void OverlayMonoInstaller::InstallRow(int row, Di::Container& container) {
    using namespace Framework;
    switch (row) {
        case 1: {
            OverlaySceneObjects& objects = SceneObjectsOf(scene_);
            container.BindInterfacesTo<FlyingTokenService>().FromInstance(
                Engine::Shared(objects._flyingTokenService.Get()));
            // The HUD's token targets; the lobby's top bar binds its own views once it lands.
            BindNull<FakeCollectionTopHudView, ICollectionTopHudView>(container);
            BindNull<FakeFlyingTokenLeaderboardIconView, IFlyingTokenLeaderboardIconView>(container);
            BindNull<FakePlayerLevelView, IPlayerLevelView>(container);
            return;
        }
        case 2: {
            OverlaySceneObjects& objects = SceneObjectsOf(scene_);
            container.BindMemoryPool<FlyingTokenView::Pool>()
                .WithInitialSize(FlyingTokenPoolSize)
                .FromComponentInNewTemplate(objects.flyingTokenViewTemplate,
                                            Engine::HandleOf(*objects._flyingTokenViewPoolRoot.Get()));
            return;
        }
        case 3:
            return BindNull<NullCrmTriggerService, ICrmTriggerService>(container);
        case 4:
            return BindNull<FakePurchaseService, IPurchaseService>(container);
        case 5:
            return;  // The factory of the live-ops event views comes with those views.
        case 6:
            return BindNull<FakeMomentsAlbumLoader, IMomentsAlbumLoader>(container);
        case 7:
            container.BindInterfacesTo<OverlayPopUpService>().FromInstance(
                Engine::Shared(SceneObjectsOf(scene_)._overlayPopUpService.Get()));
            return;
        case 8:
            container.BindFactory<FlyingTokenVolley::Factory>();
            return;
        case 9:
            container
                .Bind<Di::IInitializable, Core::IDisposable, IHostLoadingScreenViewModel,
                      IHostLoadingScreenService>()
                .To<HostLoadingScreenService>()
                .AsSingle();
            return;
        case 10:
            container.BindInterfacesTo<HandService>().FromInstance(
                Engine::Shared(SceneObjectsOf(scene_).handService.Get()));
            return;
        case 11:
            return;  // EggsNotificationService (lifetime only) lands with collections.
        case 12:
            return;  // DailyBonusNotificationService (lifetime only) lands with the economy.
        case 13:
            return BindNull<FakeInboxService, IInboxService>(container);
        case 14:
            return BindNull<NullShowApiService, IShowApiService>(container);
        case 15:
            BindNull<FakeFriendInviteViewModel, IFriendInviteViewModel>(container);
            BindNull<FakeFriendInviteService, IFriendInviteService>(container);
            return;
        case 16:
            container.BindInterfacesTo<NativeShareService>().AsSingle();
            return;
        case 17:
            return BindNull<NullRewardViewModel, IRewardViewModel>(container);
        case 18:
            container.Bind<IPlayerProfileViewModel, Di::IInitializable, Core::IDisposable>()
                .FromMethod([](const Di::InjectContext& request) {
                    Di::Container& from = *request.container;
                    return std::make_shared<PlayerProfileService>(
                        from.Resolve<Net::IApplicationApiService>(), from.Resolve<IPlayerViewModel>(),
                        from.Resolve<IApplicationService>(), from.Resolve<IStoreViewModel>());
                })
                .AsSingle();
            return;
        case 19:
            return BindNull<FakeDailyBonusService, IDailyBonusService>(container);
        case 20:
            return BindNull<FakePremiumBoostViewModel, IPremiumBoostViewModel>(container);
        case 21:
            return BindNull<NullSpecialOfferViewModel, ISpecialOfferViewModel>(container);
        case 22:
            BindNull<FakeShowService, IShowService>(container);
            BindNull<NullShowViewModel, IShowViewModel>(container);
            return;
        case 23:
            return BindNull<FakeTutorialViewModel, ITutorialViewModel>(container);
        case 24:
            return BindNull<NullWaitingFlowsService, IWaitingFlowsService>(container);
        case 25:
            BindNull<FakeStoreService, IStoreService>(container);
            BindNull<FakeStoreViewModel, IStoreViewModel>(container);
            return;
        case 26:
            container.BindInterfacesTo<OverlayService>().AsSingle();
            return;
        case 27:
            return BindNull<NullCrmViewModel, ICrmViewModel>(container);
        case 28:
            return BindDeepLinks(container, scene_);
        case 29:
            return BindNotifications(container);
        case 30:
            return BindAdvertisements(container);
        case 31:
            container.Bind<IRewardedVideoService, Di::IInitializable, Core::IDisposable>()
                .FromMethod([](const Di::InjectContext& request) {
                    Di::Container& from = *request.container;
                    auto service = std::make_shared<RewardedVideoService>(
                        from.Resolve<Net::IApplicationApiService>(),
                        from.Resolve<ITransparentLoadingScreenViewModel>(),
                        from.Resolve<IAdvertisementApiService>(), from.Resolve<IInventoryViewModel>(),
                        from.Resolve<IPlayerViewModel>());
                    from.Inject(*service);
                    return service;
                })
                .AsSingle();
            return;
        case 32:
            return BindNull<NullPostTutorialService, IPostTutorialService>(container);
        case 33:
            return;  // MultiplierCardsService: handed in by the round engine.
        case 34:
            return BindNull<FakeFeaturesUnlockService, IFeaturesUnlockService>(container);
        case 35:
            return BindNull<NullCollectionsService, ICollectionsService>(container);
        case 36:
            return BindNull<FakeMomentsShadowService, IMomentsShadowService>(container);
        case 37:
            return BindNull<NullMomentsViewModel, IMomentsViewModel>(container);
        case 38:
            return BindNull<FakeEggsViewModel, IEggsViewModel>(container);
        case 39:
            return BindNull<FakeBingoHallViewModel, IBingoHallViewModel>(container);
        case 40:
            return BindNull<NullCellTransformRequester, ICellTransformRequester>(container);
        case 41:
            return;  // AutoDaubService (the round engine): handed in by the program.
        case 42:
            container.BindInterfacesTo<HapticService>().AsSingle();
            return;
        case 43:
            container.BindInterfacesTo<CommandService>().AsSingle();
            return;
        case 44:
            container.BindInterfacesTo<TimeService>().AsSingle();
            return;
        case 45:
            return BindNull<FakeChainOfferViewModel, IChainOfferViewModel>(container);
        case 46:
            return BindNull<NullEventService, IEventService>(container);
        case 47:
            return BindNull<FakeLeaderboardService, ILeaderboardService>(container);
        case 48:
            return;  // The leaderboard's place-item pools come with the live room's views.
        case 49:
            return;
        case 50:
            return BindNull<FakeReferralCodeService, IReferralCodeService>(container);
        case 51:
            return BindNull<NullEmailCollectionViewModel, IEmailCollectionViewModel>(container);
        case 52:
            return BindNull<FakeTokenLobbyService, ITokenLobbyService>(container);
        // The server connection's status cache.
        case 53:
            container.Bind<Net::IEventStatusService, Di::IInitializable, Core::IDisposable>()
                .FromMethod([](const Di::InjectContext& request) {
                    auto service = std::make_shared<Net::EventStatusService>();
                    request.container->Inject(*service);
                    service->Init(request.container->Resolve<Net::IApplicationApiService>());
                    return service;
                })
                .AsSingle();
            return;
        case 54:
            return BindNull<FakePartnersViewModel, IPartnersViewModel>(container);
        case 55:
            return;  // The partners tutorial decorator lands with the partners event.
        case 56:
            return BindNull<FakePlayerMessageService, IPlayerMessageService>(container);
        case 57:
            return BindNull<NullGoldenBallDropViewModel, IGoldenBallDropViewModel>(container);
        case 58:
            return BindNull<FakeGoldenBallDropRewardViewModel, IGoldenBallDropRewardViewModel>(container);
        case 59:
            return;  // LuckyDaubService (the round engine): handed in by the program.
        case 60:
            return BindNull<NullPullTabPartyViewModel, IPullTabPartyViewModel>(container);
        default:
            throw std::out_of_range("The overlay composition has no row " + std::to_string(row));
    }
}

}  // namespace Tovak::Application
