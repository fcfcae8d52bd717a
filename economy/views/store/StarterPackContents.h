#pragma once

#include <cstdint>
#include <string>

#include "economy/contracts/IStoreItem.h"

namespace Tovak::Application::Views {

// What a starter pack holds, from its bundle: coins, bingo credits, the boosters summed over their kinds,
// and auto-daub hours (1, 24 or 168 an item).
struct StarterPackContents {
    std::int32_t coins = 0;
    std::int32_t bingoCredits = 0;
    std::int32_t boosters = 0;
    std::int32_t autoDaubHours = 0;

    static StarterPackContents Of(const IStoreItem<IStoreCustomData>& item);
    // "26 hours of", "1 hour of": the words after are the template's.
    std::string HoursOf() const;
};

}  // namespace Tovak::Application::Views
