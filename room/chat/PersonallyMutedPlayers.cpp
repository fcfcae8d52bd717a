/*
 * Keeps the mute keys in a vector searched from the front; Add looks first, so a repeated key
 * leaves the list unchanged.
 */
#include "room/chat/PersonallyMutedPlayers.h"

#include <algorithm>

namespace Tovak::Application {

bool PersonallyMutedPlayers::Contains(const std::string& key) const {
    return std::find(_mutedPlayers.begin(), _mutedPlayers.end(), key) != _mutedPlayers.end();
}

bool PersonallyMutedPlayers::Add(std::string key) {
    if (Contains(key)) {
        return false;
    }
    _mutedPlayers.push_back(std::move(key));
    return true;
}

}  // namespace Tovak::Application
