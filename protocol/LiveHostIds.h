#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tovak::Api {

// A room's live host id names one host or several joined by "&" (the live host id of the show
// schedule and the host id of live-show pushes).
class LiveHostIds {
public:
    // The ids of the live host in their order: the text split at every "&", empty parts kept.
    static std::vector<std::string> Split(std::string_view liveHostId);
    // Whether the player follows the live host: every one of its ids is among the followed hosts.
    // An empty live host id names no host and is never followed.
    static bool IsFollowed(std::string_view liveHostId, const std::vector<std::string>& followedHostIds);
};

}  // namespace Tovak::Api
