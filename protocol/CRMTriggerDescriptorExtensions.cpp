/*
 * Reads the level condition of a level_up trigger, accepting the value only when the whole text is
 * a number.
 */
#include "protocol/CRMTriggerDescriptorExtensions.h"

#include <charconv>
#include <string>
#include <system_error>

#include "protocol/common.pb.h"

namespace Tovak::Api::CRMTriggerDescriptorExtensions {

std::optional<std::int32_t> MinimumLevel(const CRMTriggerDescriptor& descriptor) {
    if (descriptor.trigger() != level_up) {
        return std::nullopt;
    }
    const std::string& text = descriptor.value();
    std::int32_t level = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, level);
    // An empty text, "+5" or a number beyond 32 bits sets the error; "12a" parses as 12 but stops
    // before the end.
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return level;
}

}  // namespace Tovak::Api::CRMTriggerDescriptorExtensions
