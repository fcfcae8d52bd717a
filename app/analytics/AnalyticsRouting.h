#pragma once

#include <string_view>

namespace Tovak::Application {

// Which analytics events, by name, each sink leaves out; the attribution sink passes some only at level 1.
struct AnalyticsRouting {
    static bool IsIgnoredByAppsFlyer(std::string_view name);
    // Sent to the attribution service only while the player is at level 1 or less.
    static bool IsAppsFlyerSingleEvent(std::string_view name);
    static bool IsIgnoredByAws(std::string_view name);
    static bool IsIgnoredByFirebase(std::string_view name);
};

}  // namespace Tovak::Application
