/*
 * Fills a dependency container with mock services in two separate groups, so a caller can take the
 * player group, the event group or both. Neither function resolves anything or keeps state; they
 * only add rows to the container they are given.
 */
#include "mocks/HostApplicationRows.h"

#include "mocks/MockApplicationService.h"
#include "mocks/MockBingoStatisticsService.h"
#include "mocks/MockEventService.h"
#include "mocks/MockFeaturesUnlockService.h"
#include "mocks/MockHostLoadingScreenService.h"
#include "mocks/MockInventoryService.h"
#include "mocks/MockLuckyDaubService.h"
#include "mocks/MockOverlayPopUpService.h"
#include "mocks/MockPostTutorialService.h"
#include "mocks/MockStoreService.h"
#include "mocks/MockTutorialService.h"
#include "mocks/MockWaitingFlowsService.h"
#include "platform/di/Container.h"

namespace Tovak::Mock::HostApplicationRows {

// Adds eleven rows, each binding one mock as a single instance through its interfaces. Nothing
// here checks for rows already present, so a second call on the same container repeats all eleven
// registrations.
void BindPlayerStandIns(Di::Container& container) {
    container.BindInterfacesTo<MockApplicationService>().AsSingle();
    container.BindInterfacesTo<MockInventoryService>().AsSingle();
    container.BindInterfacesTo<MockStoreService>().AsSingle();
    container.BindInterfacesTo<MockTutorialService>().AsSingle();
    container.BindInterfacesTo<MockPostTutorialService>().AsSingle();
    container.BindInterfacesTo<MockFeaturesUnlockService>().AsSingle();
    container.BindInterfacesTo<MockOverlayPopUpService>().AsSingle();
    container.BindInterfacesTo<MockHostLoadingScreenService>().AsSingle();
    container.BindInterfacesTo<MockWaitingFlowsService>().AsSingle();
    container.BindInterfacesTo<MockBingoStatisticsService>().AsSingle();
    container.BindInterfacesTo<MockLuckyDaubService>().AsSingle();
}

// The event mock is not among the rows of BindPlayerStandIns, so a container that needs both must
// be passed to both functions.
void BindEvents(Di::Container& container) {
    container.BindInterfacesTo<MockEventService>().AsSingle();
}

}  // namespace Tovak::Mock::HostApplicationRows
