#pragma once

#include <cstdint>
#include <optional>

namespace Tovak::Api {

class CRMTriggerDescriptor;

namespace CRMTriggerDescriptorExtensions {

// The lowest player level at which a pop-up with this condition may show: for the trigger
// level_up, the value read as a decimal integer (digits with an optional leading minus, nothing
// else). None for any other trigger and for a value that is not such an integer of 32 bits, which
// set no condition.
std::optional<std::int32_t> MinimumLevel(const CRMTriggerDescriptor& descriptor);

}  // namespace CRMTriggerDescriptorExtensions
}  // namespace Tovak::Api
