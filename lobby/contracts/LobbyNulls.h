#pragma once

namespace Tovak::Di {
class Container;
}  // namespace Tovak::Di

namespace Tovak::Application {

// The lobby's null objects for the session, each bound only where nothing is bound to its interface yet:
// the token lobby and the lobby's pop-ups.
void BindLobbyNulls(Di::Container& container);

}  // namespace Tovak::Application
