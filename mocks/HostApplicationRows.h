#pragma once

namespace Tovak::Di {
class Container;
}  // namespace Tovak::Di

// The rows of the hosts' application's scene that stand on mocks: the player's services a host has no use
// for, which are then that application's own (the navigator that never moves, the inventory that never
// runs short, the store that never sells, onboarding that never runs, the overlay's pop-ups that show
// nothing, the loading screen, the round statistics and lucky daub of a viewer who never plays), and the
// timed events of a composition without an events server.
namespace Tovak::Mock::HostApplicationRows {

// Rows 1 to 11, in their order: MockApplicationService, MockInventoryService, MockStoreService,
// MockTutorialService, MockPostTutorialService, MockFeaturesUnlockService, MockOverlayPopUpService,
// MockHostLoadingScreenService, MockWaitingFlowsService, MockBingoStatisticsService, MockLuckyDaubService.
void BindPlayerStandIns(Di::Container& container);
// Row 16: MockEventService.
void BindEvents(Di::Container& container);

}  // namespace Tovak::Mock::HostApplicationRows
