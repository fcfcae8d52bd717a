/*
 * Splits a joined host id at each "&" and checks the parts against the followed hosts, so a joint
 * room counts only when all its hosts are followed.
 */
#include "protocol/LiveHostIds.h"

#include <algorithm>

namespace Tovak::Api {

std::vector<std::string> LiveHostIds::Split(std::string_view liveHostId) {
    std::vector<std::string> ids;
    while (true) {
        const std::size_t separator = liveHostId.find('&');
        // On the last part separator is npos, and substr then takes the whole rest.
        ids.emplace_back(liveHostId.substr(0, separator));
        if (separator == std::string_view::npos) {
            return ids;
        }
        liveHostId.remove_prefix(separator + 1);
    }
}

bool LiveHostIds::IsFollowed(std::string_view liveHostId, const std::vector<std::string>& followedHostIds) {
    // Split gives one empty id for empty text, which a followed list holding an empty id would
    // match.
    if (liveHostId.empty()) {
        return false;
    }
    const std::vector<std::string> ids = Split(liveHostId);
    return std::all_of(ids.begin(), ids.end(), [&followedHostIds](const std::string& id) {
        return std::find(followedHostIds.begin(), followedHostIds.end(), id) != followedHostIds.end();
    });
}

}  // namespace Tovak::Api
