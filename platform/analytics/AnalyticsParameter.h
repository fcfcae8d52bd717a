#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Tovak::Analytics {

// One typed parameter of an analytics event: a 64-bit integer, a floating-point number or a text.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

// The parameters of one event, in the order they were given.
using AnalyticsParameters = std::vector<AnalyticsParameter>;

}  // namespace Tovak::Analytics
