#include "app/overlay/OverlayMonoInstaller.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "app/contracts/fakes/FakeDeepLinkService.h"
#include "app/contracts/fakes/FakeShareService.h"
#include "app/loading/HostLoadingScreenService.h"
#include "app/overlay/OverlaySceneObjects.h"
#include "app/overlay/OverlayService.h"
#include "collections/contracts/fakes/FakeCellTransformRequester.h"
#include "collections/contracts/fakes/FakeCollectionsService.h"
#include "collections/contracts/fakes/FakeEggsViewModel.h"
#include "collections/contracts/fakes/FakeMomentsAlbumLoader.h"
#include "collections/contracts/fakes/FakeMomentsShadowService.h"
#include "collections/contracts/fakes/FakeMomentsViewModel.h"
#include "economy/contracts/fakes/FakeChainOfferViewModel.h"
#include "economy/contracts/fakes/FakeCrmTriggerService.h"
#include "economy/contracts/fakes/FakeCrmViewModel.h"
#include "economy/contracts/fakes/FakeDailyBonusService.h"
#include "economy/contracts/fakes/FakePremiumBoostViewModel.h"
#include "economy/contracts/fakes/FakePurchaseService.h"
#include "economy/contracts/fakes/FakeRewardViewModel.h"
#include "economy/contracts/fakes/FakeSpecialOfferViewModel.h"
#include "economy/contracts/fakes/FakeStoreService.h"
#include "economy/contracts/fakes/FakeStoreViewModel.h"
#include "framework/CommandService.h"
#include "framework/contracts/fakes/FakeFlyingTokenHud.h"
#include "framework/contracts/fakes/FakeNotificationServices.h"
#include "framework/contracts/fakes/FakeOverlayPopUpViewModel.h"
#include "framework/flyingtokens/FlyingTokenView.h"
#include "framework/flyingtokens/FlyingTokenVolley.h"
#include "framework/haptics/HapticService.h"
#include "framework/time/TimeService.h"
#include "liveops/contracts/fakes/FakeBingoHallViewModel.h"
#include "liveops/contracts/fakes/FakeEventService.h"
#include "liveops/contracts/fakes/FakeGoldenBallDropRewardViewModel.h"
#include "liveops/contracts/fakes/FakeGoldenBallDropViewModel.h"
#include "liveops/contracts/fakes/FakePullTabPartyViewModel.h"
#include "lobby/contracts/fakes/FakeTokenLobbyService.h"
#include "net/EventStatusService.h"
#include "onboarding/contracts/fakes/FakeEmailCollectionViewModel.h"
#include "onboarding/contracts/fakes/FakeFeaturesUnlockService.h"
#include "onboarding/contracts/fakes/FakePostTutorialService.h"
#include "onboarding/contracts/fakes/FakeTutorialViewModel.h"
#include "onboarding/contracts/fakes/FakeWaitingFlowsService.h"
#include "partners/contracts/fakes/FakePartnersViewModel.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/Scene.h"
#include "platform/native/IVibrator.h"
#include "room/contracts/fakes/FakeLeaderboardService.h"
#include "room/contracts/fakes/FakeShowApiService.h"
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
            return BindNull<Economy::FakeCrmTriggerService, Economy::ICrmTriggerService>(container);
        case 4:
            return BindNull<Economy::FakePurchaseService, Economy::IPurchaseService>(container);
        case 5:
            return;  // The factory of the live-ops event views comes with those views.
        case 6:
            return BindNull<Collections::FakeMomentsAlbumLoader, Collections::IMomentsAlbumLoader>(container);
        // OverlayPopUpService replaces this row.
        case 7:
            return BindNull<FakeOverlayPopUpViewModel, IOverlayPopUpViewModel>(container);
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
            return BindNull<Social::FakeInboxService, Social::IInboxService>(container);
        case 14:
            return BindNull<Room::FakeShowApiService, Room::IShowApiService>(container);
        case 15:
            BindNull<Social::FakeFriendInviteViewModel, Social::IFriendInviteViewModel>(container);
            BindNull<Social::FakeFriendInviteService, Social::IFriendInviteService>(container);
            return;
        // NativeShareService replaces this row.
        case 16:
            return BindNull<FakeShareService, IShareService>(container);
        case 17:
            return BindNull<Economy::FakeRewardViewModel, Economy::IRewardViewModel>(container);
        case 18:
            return;  // PlayerProfileService lands with the player record.
        case 19:
            return BindNull<Economy::FakeDailyBonusService, Economy::IDailyBonusService>(container);
        case 20:
            return BindNull<Economy::FakePremiumBoostViewModel, Economy::IPremiumBoostViewModel>(container);
        case 21:
            return BindNull<Economy::FakeSpecialOfferViewModel, Economy::ISpecialOfferViewModel>(container);
        case 22:
            BindNull<Room::FakeShowService, Room::IShowService>(container);
            return;
        case 23:
            return BindNull<Onboarding::FakeTutorialViewModel, Onboarding::ITutorialViewModel>(container);
        case 24:
            return BindNull<Onboarding::FakeWaitingFlowsService, Onboarding::IWaitingFlowsService>(container);
        case 25:
            BindNull<Economy::FakeStoreService, Economy::IStoreService>(container);
            BindNull<Economy::FakeStoreViewModel, Economy::IStoreViewModel>(container);
            return;
        case 26:
            container.BindInterfacesTo<OverlayService>().AsSingle();
            return;
        case 27:
            return BindNull<Economy::FakeCrmViewModel, Economy::ICrmViewModel>(container);
        // DeepLinkService replaces this row.
        case 28:
            return BindNull<FakeDeepLinkService, IDeepLinkService>(container);
        // NotificationsService replaces this row.
        case 29:
            BindNull<FakePushNotificationService, IPushNotificationService>(container);
            BindNull<FakeLocalNotificationService, ILocalNotificationService>(container);
            return;
        case 30:
            return;  // AdvertisementApiService lands with the ads.
        case 31:
            return;  // RewardedVideoService lands with the ads.
        case 32:
            return BindNull<Onboarding::FakePostTutorialService, Onboarding::IPostTutorialService>(container);
        case 33:
            return;  // MultiplierCardsService: handed in by the round engine.
        case 34:
            return BindNull<Onboarding::FakeFeaturesUnlockService, Onboarding::IFeaturesUnlockService>(
                container);
        case 35:
            return BindNull<Collections::FakeCollectionsService, Collections::ICollectionsService>(container);
        case 36:
            return BindNull<Collections::FakeMomentsShadowService, Collections::IMomentsShadowService>(
                container);
        case 37:
            return BindNull<Collections::FakeMomentsViewModel, Collections::IMomentsViewModel>(container);
        case 38:
            return BindNull<Collections::FakeEggsViewModel, Collections::IEggsViewModel>(container);
        case 39:
            return BindNull<LiveOps::FakeBingoHallViewModel, LiveOps::IBingoHallViewModel>(container);
        case 40:
            return BindNull<Collections::FakeCellTransformRequester, Collections::ICellTransformRequester>(
                container);
        case 41:
            return;  // AutoDaubService: handed in by the round engine.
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
            return BindNull<Economy::FakeChainOfferViewModel, Economy::IChainOfferViewModel>(container);
        case 46:
            return BindNull<LiveOps::FakeEventService, LiveOps::IEventService>(container);
        case 47:
            return BindNull<Room::FakeLeaderboardService, Room::ILeaderboardService>(container);
        case 48:
            return;  // The leaderboard's place-item pools come with the live room's views.
        case 49:
            return;
        case 50:
            return BindNull<Social::FakeReferralCodeService, Social::IReferralCodeService>(container);
        case 51:
            return BindNull<Onboarding::FakeEmailCollectionViewModel, Onboarding::IEmailCollectionViewModel>(
                container);
        case 52:
            return BindNull<Lobby::FakeTokenLobbyService, Lobby::ITokenLobbyService>(container);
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
            return BindNull<Partners::FakePartnersViewModel, Partners::IPartnersViewModel>(container);
        case 55:
            return;  // The partners tutorial decorator lands with the partners event.
        case 56:
            return BindNull<Social::FakePlayerMessageService, Social::IPlayerMessageService>(container);
        case 57:
            return BindNull<LiveOps::FakeGoldenBallDropViewModel, LiveOps::IGoldenBallDropViewModel>(
                container);
        case 58:
            return BindNull<LiveOps::FakeGoldenBallDropRewardViewModel,
                            LiveOps::IGoldenBallDropRewardViewModel>(container);
        case 59:
            return;  // LuckyDaubService: handed in by the round engine.
        case 60:
            return BindNull<LiveOps::FakePullTabPartyViewModel, LiveOps::IPullTabPartyViewModel>(container);
        default:
            throw std::out_of_range("The overlay composition has no row " + std::to_string(row));
    }
}

}  // namespace Tovak::Application
