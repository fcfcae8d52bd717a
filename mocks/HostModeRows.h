#pragma once

namespace Tovak::Di {
class Container;
}  // namespace Tovak::Di

// The row of host mode's room scene that stands on mocks: a player who streams neither watches the room's
// video nor its breaks, keeps no round statistics, buys no cards automatically, is never warned before a
// wrong bingo and follows nobody.
namespace Tovak::Mock::HostModeRows {

// MockVideoService, MockVideoBreakService, MockBingoStatisticsService, MockAutoBuyService,
// MockBadBingoPreventionService and the host follow's null object, in that order.
void BindViewerStandIns(Di::Container& container);
// The phone's broadcast beside them: the stream scene's production StreamService row
// (Application::StreamMonoInstaller::BindStream).
void BindStream(Di::Container& container);

}  // namespace Tovak::Mock::HostModeRows
