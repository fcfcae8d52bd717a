#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Tovak::Application::MomentsAnalytics {

// The moments events carry lists as JSON array texts: ["a","b"] and [1,2].
std::string TextArray(const std::vector<std::string>& values);
std::string NumberArray(const std::vector<std::int64_t>& values);

}  // namespace Tovak::Application::MomentsAnalytics
