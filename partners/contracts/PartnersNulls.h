#pragma once

namespace Tovak::Di {
class Container;
}  // namespace Tovak::Di

namespace Tovak::Application {

// The partners event's null objects for the session, each bound only where nothing is bound to its interface
// yet: its view model; and its pop-ups' opener (PartnersPopUpService), which opens whatever view its
// addresses hold.
void BindPartnersNulls(Di::Container& container);

}  // namespace Tovak::Application
