#include "mocks/scenes/flyingtokens/MockFlyingTokenMonoInstaller.h"
#include "mocks/scenes/common/MockBingoHallService.h"

#include "app/composition/ContractNulls.h"
#include "bingo/LuckyDaubService.h"
#include "collections/contracts/NullCollectionsServices.h"
#include "economy/contracts/NullEconomyServices.h"
#include "economy/crm/CrmTriggerService.h"
#include "framework/time/TimeService.h"
#include "liveops/contracts/NullLiveOpsServices.h"
#include "mocks/MockApplicationService.h"
#include "mocks/MockEventService.h"
#include "mocks/MockGameService.h"
#include "mocks/MockInventoryService.h"
#include "mocks/MockStoreService.h"
#include "mocks/scenes/api/MockApplicationApiService.h"
#include "mocks/scenes/cards/MockMultiplierCardsService.h"
#include "mocks/scenes/common/MockSceneRows.h"
#include "mocks/scenes/minigame/MockMiniGameApiService.h"
#include "mocks/scenes/hud/MockOverlayService.h"
#include "mocks/scenes/lobby/MockShowService.h"
#include "mocks/scenes/moments/MockMomentsServices.h"
#include "mocks/scenes/noops/SmallMocks.h"
#include "mocks/scenes/room/MockBingoApiService.h"
#include "platform/core/Random.h"
#include "platform/di/Container.h"
#include "social/contracts/NullSocialServices.h"

namespace Tovak::Mock {

MockFlyingTokenMonoInstaller::MockFlyingTokenMonoInstaller(Engine::Scene& scene,
                                                           std::shared_ptr<Core::Random> random)
    : scene_(scene), random_(std::move(random)) {}

void MockFlyingTokenMonoInstaller::InstallBindings(Di::Container& container) {
    using namespace Application;
    using MockSceneRows::BindNull;
    container.Bind<Core::Random>().FromInstance(random_);
    // The rewards, the profile, the guide, unlocks and prompts, the CRM and chain offers, the platform store,
    // the leaderboard, the rewarded videos and the image loader; then the canned back ends.
    MockSceneRows::BindFlyingTokenSceneRows(container);
    container.BindInterfacesTo<MockInventoryService>().AsSingle();
    container.BindInterfacesTo<MockStoreService>().AsSingle();
    container.BindInterfacesTo<MockShowService>().AsSingle();
    container.BindInterfacesTo<MockGameService>().AsSingle();
    MockSceneRows::BindPlayer(container);
    container.BindInterfacesTo<MockApplicationApiService>().AsSingle();
    container.BindInterfacesTo<MockApplicationService>().AsSingle();
    container.BindInterfacesTo<MockMultiplierCardsService>().AsSingle();
    container.BindInterfacesTo<MockBingoApiService>().AsSingle();
    // The top bar's view model, and the lucky daub its lucky-coins counter asks.
    container.BindInterfacesTo<MockOverlayService>().AsSingle();
    container.BindInterfacesTo<BingoClient::LuckyDaubService>().AsSingle();
    // The seconds the daily bonus pop-up's premium boost panel counts by.
    container.BindInterfacesTo<Framework::TimeService>().AsSingle();
    container.BindInterfacesTo<MockEventService>().AsSingle();
    container.BindInterfacesTo<MockMomentsService>().AsSingle();
    container.BindInterfacesTo<MockMomentsShadowModeService>().AsSingle();
    // Until the referral, collections, eggs and inbox mocks and services: their contracts' null objects; the
    // mini game's mock round.
    BindNull<MockReferralCodeService, IReferralCodeService>(container);
    BindNull<NullCollectionsService, ICollectionsService>(container);
    BindNull<NullEggsViewModel, IEggsViewModel>(container);
    container.BindInterfacesTo<MockBingoHallService>().AsSingle();
    container.BindInterfacesTo<MockMiniGameApiService>().AsSingle().NonLazy();
    BindNull<MockInboxService, IInboxService>(container);
    // The scene's flying tokens with their pool of 12 and their volleys, and the feature pop-ups.
    MockSceneRows::BindOverlayObjects(container, scene_);
    container.BindInterfacesTo<CrmTriggerService>().AsSingle();
    // What else the top bar and the pop-ups ask of the session and no mock answers yet.
    BindContractNullsOfSession(container);
}

}  // namespace Tovak::Mock
