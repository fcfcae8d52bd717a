/*
 * Binds the services that the golden ball scene's objects are given, with mocks around a few real
 * live-ops services. The flag fixed at construction selects the event's back end; the other
 * bindings are the same in both variants.
 */
#include "mocks/scenes/goldenball/MockGoldenBallDropMonoInstaller.h"

#include "app/composition/ContractNulls.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "liveops/contracts/popups/LiveOpsPopUpService.h"
#include "liveops/goldenball/GoldenBallDropRewardService.h"
#include "mocks/MockApplicationService.h"
#include "mocks/MockInventoryService.h"
#include "mocks/MockStoreService.h"
#include "mocks/scenes/api/MockApplicationApiService.h"
#include "mocks/scenes/collections/MockCollectionsServices.h"
#include "mocks/scenes/common/MockImageLoader.h"
#include "mocks/scenes/common/MockSceneRows.h"
#include "mocks/scenes/economy/MockRewardService.h"
#include "mocks/scenes/economy/MockSpecialOfferService.h"
#include "mocks/scenes/goldenball/GoldenBallDropSimulationService.h"
#include "mocks/scenes/goldenball/MockGoldenBallDropService.h"
#include "mocks/scenes/lobby/MockEventStatusService.h"
#include "mocks/scenes/player/MockPlayerService.h"
#include "platform/di/Container.h"

namespace Tovak::Mock {

void MockGoldenBallDropMonoInstaller::InstallBindings(Di::Container& container) {
    using namespace Application;
    // The one binding here marked NonLazy, so the loader does not wait for a first request as the
    // others may.
    container.BindInterfacesTo<MockImageLoader>().AsSingle().NonLazy();
    container.BindInterfacesTo<MockStoreService>().AsSingle();
    container.BindInterfacesTo<MockSpecialOfferService>().AsSingle();
    // The scene's gatekeeper with the feature pop-ups' openers, the live-ops' among them, and its flying
    // tokens.
    // Flying tokens that fly nowhere: the drop's pop-ups are what the scene shows.
    container.BindInterfacesTo<MockFlyingTokenService>().AsSingle();
    MockSceneRows::BindFlyingTokens(container, scene_, false);
    MockSceneRows::BindOverlayPopUps(container, scene_);
    container.BindInterfacesTo<LiveOpsPopUpService>().AsSingle();
    container.BindInterfacesTo<MockInventoryService>().AsSingle();
    container.BindInterfacesTo<MockRewardService>().AsSingle();
    container.BindInterfacesTo<MockEventStatusService>().AsSingle();
    // The reward service under test conditions: its class comes from the live-ops code and not
    // from the mocks, so changes to it show up in this scene.
    container.BindInterfacesTo<GoldenBallDropRewardService>().AsSingle();
    // Exactly one branch runs. Both classes inherit the same view model interface from
    // AMockGoldenBallDropService, so binding the two together would leave two candidates for the
    // tester's view model. Binding the class itself as well lets a caller ask for the concrete
    // service and reach members outside the interface, such as the simulation's Report.
    if (_isSimulation) {
        container.BindInterfacesAndSelfTo<GoldenBallDropSimulationService>().AsSingle();
    } else {
        container.BindInterfacesAndSelfTo<MockGoldenBallDropService>().AsSingle();
    }
    // Player, application and API mocks do not depend on the variant, so they stay outside the
    // branch.
    container.BindInterfacesTo<MockPlayerService>().AsSingle();
    container.BindInterfacesTo<MockApplicationService>().AsSingle();
    container.BindInterfacesTo<MockApplicationApiService>().AsSingle();
    // What else the overlay's objects ask of the session and no mock answers here.
    BindContractNullsOfSession(container);
}

}  // namespace Tovak::Mock
