/*
 * Builds the refusal message from the state and trigger names and keeps both names for callers.
 */
#include "platform/fsm/RefusedTriggerException.h"

namespace Tovak::Fsm {

RefusedTriggerException::RefusedTriggerException(const std::string& state, const std::string& trigger)
    : std::logic_error("No transition is permitted from state '" + state + "' for trigger '" + trigger + "'"),
      state_(state),
      trigger_(trigger) {}

}  // namespace Tovak::Fsm
