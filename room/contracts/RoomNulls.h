#pragma once

namespace Tovak::Di {
class Container;
}  // namespace Tovak::Di

namespace Tovak::Application {

// The live room's null objects for the session, each bound only where nothing is bound to its interface
// yet: the show's API, the shows, the leaderboard and the live room's pop-ups.
void BindRoomNulls(Di::Container& container);

}  // namespace Tovak::Application
