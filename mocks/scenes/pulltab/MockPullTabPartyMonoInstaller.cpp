#include "mocks/scenes/pulltab/MockPullTabPartyMonoInstaller.h"

#include "app/composition/ContractNulls.h"
#include "framework/haptics/HapticService.h"
#include "liveops/contracts/popups/LiveOpsPopUpService.h"
#include "mocks/MockApplicationService.h"
#include "mocks/MockInventoryService.h"
#include "mocks/MockStoreService.h"
#include "mocks/scenes/api/MockApplicationApiService.h"
#include "mocks/scenes/common/MockImageLoader.h"
#include "mocks/scenes/common/MockSceneRows.h"
#include "mocks/scenes/economy/MockRewardService.h"
#include "mocks/scenes/economy/MockSpecialOfferService.h"
#include "mocks/scenes/hud/MockLoadingScreenService.h"
#include "mocks/scenes/lobby/MockEventStatusService.h"
#include "mocks/scenes/player/MockPlayerService.h"
#include "mocks/scenes/pulltab/PullTabPartySimulationService.h"
#include "platform/di/Container.h"
#include "platform/native/IVibrator.h"
#include "protocol/common/PullTabMilestone.pb.h"

namespace Tovak::Mock {

void MockPullTabPartyMonoInstaller::InstallBindings(Di::Container& container) {
    using namespace Application;
    if (_useExtendedMockServices) {
        container.BindInterfacesTo<MockImageLoader>().AsSingle().NonLazy();
        container.BindInterfacesTo<MockStoreService>().AsSingle();
        container.BindInterfacesTo<MockSpecialOfferService>().AsSingle();
    }
    // The scene's gatekeeper with the feature pop-ups' openers, the live-ops' among them, and its flying
    // tokens: the pop-up opens through them.
    MockSceneRows::BindOverlayObjects(container, scene_);
    container.BindInterfacesTo<LiveOpsPopUpService>().AsSingle();
    if (_useExtendedMockServices) {
        container.BindInterfacesTo<MockInventoryService>().AsSingle();
        container.BindInterfacesTo<MockRewardService>().AsSingle();
        container.BindInterfacesTo<MockEventStatusService>().AsSingle();
        container.BindInterfacesTo<MockApplicationApiService>().AsSingle();
        container.BindInterfacesTo<MockLoadingScreenService>().AsSingle();
        container.BindInterfacesTo<Framework::HapticService>().AsSingle();
    }
    if (_useSimulation) {
        container.BindInterfacesAndSelfTo<PullTabPartySimulationService>().AsSingle();
    } else {
        container.BindInterfacesAndSelfTo<MockPullTabPartyService>().AsSingle();
    }
    container.BindInterfacesTo<MockPlayerService>().AsSingle();
    container.BindInterfacesTo<MockApplicationService>().AsSingle();
    // What else the overlay's objects ask of the session and no mock answers here.
    BindContractNullsOfSession(container);
}

}  // namespace Tovak::Mock
