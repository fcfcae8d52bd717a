#pragma once

namespace Tovak::Di {
class Container;
}  // namespace Tovak::Di

namespace Tovak::Application {

// The economy's null objects, each bound only where nothing is bound to its interface yet: app-wide, the
// store's purchases and the web shop.
void BindEconomyApplicationNulls(Di::Container& container);
// For the session (the overlay scene's context): the CRM, purchases, rewards, the daily bonus, the premium
// boost, special and chain offers, the store and the economy's pop-ups.
void BindEconomySessionNulls(Di::Container& container);

}  // namespace Tovak::Application
