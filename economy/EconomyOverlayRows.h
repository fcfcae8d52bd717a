#pragma once

namespace Tovak::Di {
class Container;
}  // namespace Tovak::Di

namespace Tovak::Application {

// The economy's session-wide services, bound into the overlay scene's context in one place: the CRM
// trigger hub, the purchase hub, the store (as IStoreService and IStoreViewModel), the reward hub, the
// daily bonus with its notification, the premium boost, the special offers, the CRM service and the chain
// offers.
void EconomyOverlayRows(Di::Container& container);

}  // namespace Tovak::Application
