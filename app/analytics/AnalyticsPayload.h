#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/analytics/AnalyticsData.h"

namespace Tovak::Framework {
class AnalyticsEvent;
}  // namespace Tovak::Framework

namespace Tovak::Application {

// One named value of what a sink sends; none for a context key without a value or a none data value.
struct PayloadEntry {
    std::string key;
    std::optional<Framework::AnalyticsValue> value;
};
using Payload = std::vector<PayloadEntry>;

// The event's context keys with the logging context's values now, in order, then its data entries; a data
// entry with a context key's name replaces that value in its place. A context key that cannot be read is
// written to the console with the sink's name and left out.
Payload BuildAnalyticsPayload(const Framework::AnalyticsEvent& event, std::string_view sinkName);

}  // namespace Tovak::Application
