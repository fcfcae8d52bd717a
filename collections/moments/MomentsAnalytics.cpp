/*
 * Turns lists into compact, single-line JSON texts for analytics values; an empty list becomes [].
 */
#include "collections/moments/MomentsAnalytics.h"

#include <nlohmann/json.hpp>

namespace Tovak::Application::MomentsAnalytics {

std::string TextArray(const std::vector<std::string>& values) {
    // Dumping throws on invalid UTF-8 by default; with replace, the bad bytes become the
    // replacement character and the event still goes out.
    return nlohmann::json(values).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string NumberArray(const std::vector<std::int64_t>& values) {
    return nlohmann::json(values).dump();
}

}  // namespace Tovak::Application::MomentsAnalytics
