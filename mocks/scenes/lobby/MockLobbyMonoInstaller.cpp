/*
 * Wires the mock lobby scene's container: a few real services, mocks for the features the lobby
 * talks to, and null objects for the rest. The lobby's views are bound over the objects of the
 * scene given to the installer, so they meet these mocks through the same contracts as the live
 * services. Pictures are the exception to the scene standing on its own: they are resolved partly
 * from the parent container, so this container has to be a child of the application's.
 */
#include "mocks/scenes/lobby/MockLobbyMonoInstaller.h"
#include "mocks/scenes/common/MockBingoHallService.h"

#include "app/composition/ContractNulls.h"
#include "app/loading/HostLoadingScreenService.h"
#include "framework/images/IImageViewModel.h"
#include "framework/time/TimeService.h"
#include "lobby/views/LobbyScreen.h"
#include "lobby/views/LobbyViewFactories.h"
#include "mocks/MockApplicationService.h"
#include "mocks/MockEventService.h"
#include "mocks/MockInventoryService.h"
#include "mocks/MockLuckyDaubService.h"
#include "mocks/MockStoreService.h"
#include "mocks/scenes/api/MockApplicationApiService.h"
#include "mocks/scenes/cards/MockAutoDaubService.h"
#include "mocks/scenes/cards/MockMultiplierCardsService.h"
#include "mocks/scenes/collections/MockCollectionsServices.h"
#include "mocks/scenes/common/MockImageLoader.h"
#include "mocks/scenes/common/MockNotificationsService.h"
#include "mocks/scenes/common/MockRewardedVideoService.h"
#include "mocks/scenes/common/MockSceneRows.h"
#include "mocks/scenes/crm/MockBannerPictures.h"
#include "mocks/scenes/crm/MockChainOfferService.h"
#include "mocks/scenes/crm/MockCrmService.h"
#include "mocks/scenes/crm/MockCrmTriggerService.h"
#include "mocks/scenes/economy/MockDailyBonusService.h"
#include "mocks/scenes/economy/MockPremiumBoostService.h"
#include "mocks/scenes/economy/MockRewardService.h"
#include "mocks/scenes/economy/MockSpecialOfferService.h"
#include "mocks/scenes/economy/MockXsollaService.h"
#include "mocks/scenes/hud/MockLeaderboardService.h"
#include "mocks/scenes/hud/MockLoadingScreenService.h"
#include "mocks/scenes/hud/MockOverlayService.h"
#include "mocks/scenes/lobby/MockLobbyService.h"
#include "mocks/scenes/lobby/MockShowService.h"
#include "mocks/scenes/moments/MockMomentsServices.h"
#include "mocks/scenes/noops/MockFriendInviteService.h"
#include "mocks/scenes/noops/SmallMocks.h"
#include "mocks/scenes/player/MockPlayerService.h"
#include "platform/engine/assets/Resources.h"

namespace Tovak::Mock {

// Mostly registers types and leaves building them to the container. A mock that takes constructor
// arguments, such as the lobby or show mock, therefore depends on those contracts being resolvable
// when it is built, not on its place in this list.
void MockLobbyMonoInstaller::InstallBindings(Di::Container& container) {
    using namespace Application;
    using MockSceneRows::BindNull;
    // The loading screen and the time service are the real classes, not mocks, so time-driven
    // parts of the lobby use the real time service here.
    container.BindInterfacesTo<HostLoadingScreenService>().AsSingle();
    container.BindInterfacesTo<Framework::TimeService>().AsSingle();
    // NonLazy asks for the image loader to be created without waiting for something to request it.
    container.BindInterfacesTo<MockImageLoader>().AsSingle().NonLazy();
    // The CRM banners' pictures from the game's resources, the rest from the application's images.
    container.Bind<Framework::IImageViewModel>()
        .FromMethod([](const Di::InjectContext& request) {
            // The wrapped image service must come from the parent. Asking this container for
            // IImageViewModel would lead back to this same binding, which is still being built.
            // The parent is dereferenced unchecked, so the scene's container can't be a root one.
            Di::Container& app = *request.container->Parent();
            // Resolve makes the application's image service a requirement, while TryResolve leaves
            // the resources optional.
            return std::make_shared<MockBannerPictures>(app.Resolve<Framework::IImageViewModel>(),
                                                        app.TryResolve<Engine::Resources>());
        })
        .AsSingle();
    // The flying tokens, and the real feature pop-ups of the scene's overlay objects.
    MockSceneRows::BindOverlayObjects(container, scene_);
    container.BindInterfacesTo<MockApplicationApiService>().AsSingle();
    container.BindInterfacesTo<MockApplicationService>().AsSingle();
    container.BindInterfacesTo<MockStoreService>().AsSingle();
    container.BindInterfacesTo<MockSpecialOfferService>().AsSingle();
    container.BindInterfacesTo<MockChainOfferService>().AsSingle();
    container.BindInterfacesTo<MockInventoryService>().AsSingle();
    container.BindInterfacesTo<MockPlayerService>().AsSingle();
    // The lobby model takes an IStoreViewModel and forwards its store button there, so removing
    // the store's binding affects this one too.
    container.BindInterfacesTo<MockLobbyService>().AsSingle();
    // One class answers for both the top bar and the side menu, as its Interfaces list names both
    // contracts. A separate menu mock such as MockMenuViewModel would be a second binding of
    // IMenuViewModel.
    container.BindInterfacesTo<MockOverlayService>().AsSingle();
    container.BindInterfacesTo<DailyBonus::MockDailyBonusService>().AsSingle();
    container.BindInterfacesTo<DailyBonus::MockPremiumBoostService>().AsSingle();
    container.BindInterfacesTo<MockRewardService>().AsSingle();
    container.BindInterfacesTo<MockRewardedVideoService>().AsSingle();
    BindNull<MockInboxService, IInboxService>(container);
    container.BindInterfacesTo<MockCrmService>().AsSingle();
    // The contract is named here explicitly, where the BindInterfacesTo lines leave the choice of
    // contracts to the bound class.
    container.Bind<ICrmTriggerService>().To<MockCrmTriggerService>().AsSingle();
    container.BindInterfacesTo<MockNotificationsService>().AsSingle();
    MockSceneRows::BindOnboarding(container, true);
    container.BindInterfacesTo<MockLoadingScreenService>().AsSingle();
    container.BindInterfacesTo<MockMultiplierCardsService>().AsSingle();
    container.BindInterfacesTo<MockLeaderboardService>().AsSingle();
    // The lobby's auto-daub badge reads the auto-daub state.
    container.BindInterfacesTo<MockAutoDaubService>().AsSingle();
    MockSceneRows::BindShowApi(container);
    BindNull<MockReferralCodeService, IReferralCodeService>(container);
    container.Bind<IFriendInviteService, IFriendInviteViewModel>().To<MockFriendInviteService>().AsSingle();
    container.BindInterfacesTo<MockLuckyDaubService>().AsSingle();
    container.BindInterfacesTo<MockXsollaService>().AsSingle();
    // The show mock passes the IImageViewModel it receives to its host models, so the host
    // pictures go through the MockBannerPictures binding above.
    container.BindInterfacesTo<MockShowService>().AsSingle();
    // ObjectsOf reads the scene while installing, so the scene's lobby objects must exist by now.
    Views::BindViewFactories(container, Views::LobbyScreen::ObjectsOf(scene_));
    container.BindInterfacesTo<MockEventService>().AsSingle();
    container.BindInterfacesTo<MockBingoHallService>().AsSingle();
    // The moments' mocks; the eggs and collections have no mock yet: their null objects.
    container.BindInterfacesTo<MockCollectionsService>().AsSingle();
    container.BindInterfacesTo<MockEggService>().AsSingle();
    container.BindInterfacesTo<MockMomentsService>().AsSingle();
    container.BindInterfacesTo<MockMomentsAlbumLoader>().AsSingle();
    container.BindInterfacesTo<MockMomentsShadowModeService>().AsSingle();
    BindContractNullsOfSession(container);
}

}  // namespace Tovak::Mock
