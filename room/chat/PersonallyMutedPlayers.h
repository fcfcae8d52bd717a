#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Tovak::Application {

// The personal mutes of this device: the mute keys of the players muted, in the order muted, each once.
// Kept under "PersonallyMutedPlayers" as {"_mutedPlayers":[...]}.
struct PersonallyMutedPlayers {
    std::vector<std::string> _mutedPlayers;

    bool Contains(const std::string& key) const;
    // False when the key was there already.
    bool Add(std::string key);

    NLOHMANN_DEFINE_TYPE_INTRUSIVE(PersonallyMutedPlayers, _mutedPlayers)
};

}  // namespace Tovak::Application
