#include "mocks/scenes/flyingtokens/MockFlyingTokenMonoInstaller.h"

#include "app/composition/AbsentFeatures.h"
#include "app/contracts/NullTopHudViewModel.h"
#include "bingo/LuckyDaubService.h"
#include "collections/contracts/NullCollectionsServices.h"
#include "economy/contracts/NullEconomyServices.h"
#include "economy/crm/CrmTriggerService.h"
#include "framework/contracts/NullMiniGameContainerService.h"
#include "liveops/contracts/NullLiveOpsServices.h"
#include "mocks/MockApplicationService.h"
#include "mocks/MockGameService.h"
#include "mocks/MockInventoryService.h"
#include "mocks/MockStoreService.h"
#include "mocks/scenes/api/MockApplicationApiService.h"
#include "mocks/scenes/cards/MockMultiplierCardsService.h"
#include "mocks/scenes/common/MockImageLoader.h"
#include "mocks/scenes/common/MockRewardedVideoService.h"
#include "mocks/scenes/common/MockSceneRows.h"
#include "mocks/scenes/lobby/MockShowService.h"
#include "mocks/scenes/noops/SmallMocks.h"
#include "mocks/scenes/room/MockBingoApiService.h"
#include "onboarding/contracts/NullOnboardingServices.h"
#include "platform/core/Random.h"
#include "platform/di/Container.h"
#include "room/contracts/NullRoomServices.h"
#include "social/contracts/NullSocialServices.h"

namespace Tovak::Mock {

MockFlyingTokenMonoInstaller::MockFlyingTokenMonoInstaller(Engine::Scene& scene,
                                                           std::shared_ptr<Core::Random> random)
    : scene_(scene), random_(std::move(random)) {}

void MockFlyingTokenMonoInstaller::InstallBindings(Di::Container& container) {
    using namespace Application;
    using MockSceneRows::BindNull;
    container.Bind<Core::Random>().FromInstance(random_);
    // Until the events, in-app, waiting-flow, CRM, rewards, collections, leaderboard, unlock, profile,
    // moments, eggs and bingo-hall mocks: their contracts' null objects.
    BindNull<NullEventService, IEventService>(container);
    container.BindInterfacesTo<MockImageLoader>().AsSingle().NonLazy();
    container.BindInterfacesTo<MockInventoryService>().AsSingle();
    BindNull<NullInAppService, IInAppService>(container);
    container.BindInterfacesTo<MockStoreService>().AsSingle();
    BindNull<NullWaitingFlowsService, IWaitingFlowsService>(container);
    container.BindInterfacesTo<MockShowService>().AsSingle();
    container.BindInterfacesTo<MockGameService>().AsSingle();
    BindNull<NullCrmViewModel, ICrmViewModel>(container);
    BindNull<NullChainOfferViewModel, IChainOfferViewModel>(container);
    MockSceneRows::BindPlayer(container);
    BindNull<MockReferralCodeService, IReferralCodeService>(container);
    BindNull<NullRewardViewModel, IRewardViewModel>(container);
    BindNull<NullCollectionsService, ICollectionsService>(container);
    BindNull<NullLeaderboardService, ILeaderboardService>(container);
    BindNull<NullFeaturesUnlockService, IFeaturesUnlockService>(container);
    container.BindInterfacesTo<MockApplicationApiService>().AsSingle();
    container.BindInterfacesTo<MockRewardedVideoService>().AsSingle();
    container.BindInterfacesTo<MockApplicationService>().AsSingle();
    BindNull<NullMomentsViewModel, IMomentsViewModel>(container);
    BindNull<NullEggsViewModel, IEggsViewModel>(container);
    BindNull<NullBingoHallViewModel, IBingoHallViewModel>(container);
    // Until the overlay mock: the top bar's view model; its lucky-coins counter asks the lucky daub.
    BindNull<NullTopHudViewModel, ITopHudViewModel>(container);
    container.BindInterfacesTo<BingoClient::LuckyDaubService>().AsSingle();

    container.BindInterfacesTo<MockMultiplierCardsService>().AsSingle();
    BindNull<NullPostTutorialService, IPostTutorialService>(container);
    BindNull<Framework::NullMiniGameContainerService, Framework::IMiniGameContainerService>(container);
    container.BindInterfacesTo<MockBingoApiService>().AsSingle();
    BindNull<MockInboxService, IInboxService>(container);
    // The scene's flying tokens with their pool of 12 and their volleys, and the feature pop-ups.
    MockSceneRows::BindOverlayObjects(container, scene_);
    container.BindInterfacesTo<CrmTriggerService>().AsSingle();
    // What else the top bar and the pop-ups ask of the session and no mock answers yet.
    BindAbsentSessionFeatures(container);
}

}  // namespace Tovak::Mock
