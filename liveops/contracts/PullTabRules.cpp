/*
 * Works out a card's row count and whether symbols win, from the arguments alone.
 */
#include "liveops/contracts/PullTabRules.h"

#include <map>
#include <utility>

#include "protocol/common/RewardItem.pb.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application::PullTabRules {

int TotalRows(Api::PullTabCardRarity rarity) {
    switch (rarity) {
        case Api::PullTabCardRarityGold:
            return 5;
        case Api::PullTabCardRarityRare:
            return 4;
        default:
            return 3;
    }
}

bool IsWinningCombination(const std::vector<Api::RewardItem>& symbols) {
    std::map<std::pair<int, long long>, int> groups;
    for (const Api::RewardItem& symbol : symbols) {
        // A new key starts at 0: (7, 50) three times counts 3, while (7, 50) twice and (7, 100)
        // count 2 and 1.
        ++groups[{static_cast<int>(symbol.item_id()), static_cast<long long>(symbol.amount())}];
    }
    // Checked after all symbols are counted, since four equal ones pass through 3.
    for (const auto& [symbol, count] : groups) {
        if (count == 3) {
            return true;
        }
    }
    return false;
}

}  // namespace Tovak::Application::PullTabRules
