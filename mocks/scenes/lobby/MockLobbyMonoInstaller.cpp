#include "mocks/scenes/lobby/MockLobbyMonoInstaller.h"

#include "app/composition/AbsentFeatures.h"
#include "app/loading/HostLoadingScreenService.h"
#include "app/loading/LoadingScreenService.h"
#include "bingo/LuckyDaubService.h"
#include "economy/contracts/NullEconomyServices.h"
#include "framework/time/TimeService.h"
#include "lobby/views/LobbyScreen.h"
#include "lobby/views/LobbyViewFactories.h"
#include "mocks/MockApplicationService.h"
#include "mocks/MockInventoryService.h"
#include "mocks/MockStoreService.h"
#include "mocks/MockTutorialService.h"
#include "mocks/scenes/api/MockApplicationApiService.h"
#include "mocks/scenes/cards/MockAutoDaubService.h"
#include "mocks/scenes/cards/MockMultiplierCardsService.h"
#include "mocks/scenes/common/MockImageLoader.h"
#include "mocks/scenes/common/MockNotificationsService.h"
#include "mocks/scenes/common/MockRewardedVideoService.h"
#include "mocks/scenes/common/MockSceneRows.h"
#include "mocks/scenes/lobby/MockLobbyService.h"
#include "mocks/scenes/lobby/MockShowService.h"
#include "mocks/scenes/noops/SmallMocks.h"

namespace Tovak::Mock {

void MockLobbyMonoInstaller::InstallBindings(Di::Container& container) {
    using namespace Application;
    using MockSceneRows::BindNull;
    container.BindInterfacesTo<HostLoadingScreenService>().AsSingle();
    container.BindInterfacesTo<Framework::TimeService>().AsSingle();
    container.BindInterfacesTo<MockImageLoader>().AsSingle().NonLazy();
    MockSceneRows::BindOverlayObjects(container, scene_);
    container.BindInterfacesTo<MockApplicationApiService>().AsSingle();
    container.BindInterfacesTo<MockApplicationService>().AsSingle();
    container.BindInterfacesTo<MockStoreService>().AsSingle();
    container.BindInterfacesTo<MockInventoryService>().AsSingle();
    MockSceneRows::BindPlayer(container);
    container.BindInterfacesTo<MockLobbyService>().AsSingle();
    container.BindInterfacesTo<MockTutorialService>().AsSingle();
    container.BindInterfacesTo<MockRewardedVideoService>().AsSingle();
    BindNull<MockInboxService, IInboxService>(container);
    container.BindInterfacesTo<MockNotificationsService>().AsSingle();
    container.BindInterfacesTo<LoadingScreenService>().AsSingle();
    container.BindInterfacesTo<MockMultiplierCardsService>().AsSingle();
    // The lobby's auto-daub badge reads the auto-daub state.
    container.BindInterfacesTo<MockAutoDaubService>().AsSingle();
    MockSceneRows::BindShowApi(container);
    BindNull<MockReferralCodeService, IReferralCodeService>(container);
    container.BindInterfacesTo<BingoClient::LuckyDaubService>().AsSingle();
    container.BindInterfacesTo<MockShowService>().AsSingle();
    Views::BindViewFactories(container, Views::LobbyScreen::ObjectsOf(scene_));
    // The special offers, chain offers, daily bonus, premium boost, rewards, CRM, friends,
    // features' unlocking, leaderboard, events, eggs, collections, moments, bingo hall and web shop have no
    // mock yet: their null objects.
    BindAbsentSessionFeatures(container);
}

}  // namespace Tovak::Mock
