#pragma once

namespace Tovak::Di {
class Container;
}  // namespace Tovak::Di

namespace Tovak::Application {

// Live-ops' null objects for the session, each bound only where nothing is bound to its interface yet: the
// bingo hall, the events, the golden ball drop and its reward, the pull-tab party; and live-ops' pop-ups'
// opener (LiveOpsPopUpService), which opens whatever view its addresses hold.
void BindLiveOpsNulls(Di::Container& container);

}  // namespace Tovak::Application
