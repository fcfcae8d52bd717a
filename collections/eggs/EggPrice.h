#pragma once

#include <optional>

#include "platform/core/DateTime.h"

namespace Tovak::Api {
class Egg;
}  // namespace Tovak::Api

namespace Tovak::Application::EggPrice {

// The egg's incubation end, read from its exact UTC text; none while it has not been started. A text that
// is not in the exact form reads as none too (the service logs it when the egg arrives).
std::optional<Core::DateTime> EndTimeOf(const Api::Egg& egg);
// The egg has an end time text that is not in the exact form.
bool HasUnreadableEndTime(const Api::Egg& egg);

// What opening the egg at once costs at `now`, in bingo credits: the full cost for an egg not started;
// otherwise the cost in proportion to the time left, rounded up, at least 1 and at most the cost (so 1, or
// 0 for a free egg, once it is ready or when its duration is 0). Only shown: the server charges its own.
int SpeedUpPrice(const Api::Egg& egg, Core::DateTime now);

}  // namespace Tovak::Application::EggPrice
