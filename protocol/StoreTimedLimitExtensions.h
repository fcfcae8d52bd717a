#pragma once

#include <string>

namespace Tovak::Api {

class StoreTimedLimit;

namespace StoreTimedLimitExtensions {

// Whether the store's offer views show the counter: the number of purchases allowed is above 0.
bool HasCounter(const StoreTimedLimit& limit);

// The counter as the offer views show it: purchases made, a slash, purchases allowed ("3/5").
std::string CounterText(const StoreTimedLimit& limit);

}  // namespace StoreTimedLimitExtensions
}  // namespace Tovak::Api
