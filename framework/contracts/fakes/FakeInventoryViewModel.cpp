/*
 * Records each sourced amount and then applies it to the public balances and quantities, so a test
 * can check both the call and its effect.
 */
#include "framework/contracts/fakes/FakeInventoryViewModel.h"

#include "protocol/common.pb.h"

namespace Tovak::Framework {

void FakeInventoryViewModel::SourceCurrency(Api::ItemId item, std::int64_t amount) {
    sourcedCurrencies.push_back({static_cast<int>(item), amount});
    // An item other than these four currencies is recorded above but changes no balance.
    switch (item) {
        case Api::Coins:
            coins.SetValue(coins.Value() + amount);
            break;
        case Api::BingoCredits:
            bingoCredits.SetValue(bingoCredits.Value() + amount);
            break;
        case Api::DiveVoded:
            diveVoded.SetValue(diveVoded.Value() + amount);
            break;
        case Api::LuckyCoins:
            luckyCoins.SetValue(luckyCoins.Value() + amount);
            break;
        default:
            break;
    }
}

void FakeInventoryViewModel::SourceItem(Api::ItemId item, std::int64_t amount) {
    sourcedItems.push_back({static_cast<int>(item), amount});
    // An item not held yet starts from 0, so sourcing 5 and then 3 leaves 8.
    items[static_cast<int>(item)] += amount;
    inventoryChanged.Raise();
}

void FakeInventoryViewModel::AddDaubRewardWithMultiplier(const std::string& cardId, int cellIndex,
                                                         int amount) {
    // The amount is kept as given, with no multiplier applied, and is recorded before the event
    // goes out.
    daubRewards.emplace_back(cardId, cellIndex, amount);
    daubRewardAdded.Raise(daubRewards.back());
}

}  // namespace Tovak::Framework
