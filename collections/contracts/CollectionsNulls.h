#pragma once

namespace Tovak::Di {
class Container;
}  // namespace Tovak::Di

namespace Tovak::Application {

// The collections' null objects for the session, each bound only where nothing is bound to its interface
// yet: the moments album, its shadow and view model, the eggs, the collections and the cells they
// transform; and the collections' pop-ups' opener (CollectionsPopUpService), which opens whatever view its
// addresses hold.
void BindCollectionsNulls(Di::Container& container);

}  // namespace Tovak::Application
