/*
 * Applies changes to the balances and held items and answers questions about them. A change is
 * recorded first and applied after, and sinks arrive here as negative amounts, so one path serves
 * both directions. Items raise `inventoryChanged`, while currencies change only their own
 * property.
 */
#include "framework/contracts/testing/FakeInventoryViewModel.h"

#include "protocol/common/enums.pb.h"

namespace Tovak::Framework {

void FakeInventoryViewModel::SourceCurrency(Api::ItemId item, std::int64_t amount) {
    // Recorded before the switch, so a currency without a balance here still shows up in the
    // record. Sinking 30 from 100 coins records -30 and leaves 70; there is no floor at zero.
    sourcedCurrencies.push_back({static_cast<int>(item), amount});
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
    // operator[] starts an unknown item at 0. An item sunk back to 0 keeps its entry, so
    // GetItemsList still offers it to the predicate.
    items[static_cast<int>(item)] += amount;
    inventoryChanged.Raise();
}

void FakeInventoryViewModel::AddDaubRewardWithMultiplier(const std::string& cardId, int cellIndex,
                                                         int amount) {
    daubRewards.emplace_back(cardId, cellIndex, amount);
    // Raised with the stored entry, so a listener that looks in `daubRewards` already finds it
    // there.
    daubRewardAdded.Raise(daubRewards.back());
}

bool FakeInventoryViewModel::IsEnoughCoins(std::int64_t amount) {
    if (coins.Value() >= amount) {
        return true;
    }
    // Reports the shortfall, not the price: with 40 coins and 100 asked, the event carries 60. An
    // exact match counts as enough and raises nothing.
    notEnoughFunds.Raise(Api::Coins, amount - coins.Value());
    return false;
}

bool FakeInventoryViewModel::IsEnoughBingoCredits(std::int64_t amount) {
    if (bingoCredits.Value() >= amount) {
        return true;
    }
    notEnoughFunds.Raise(Api::BingoCredits, amount - bingoCredits.Value());
    return false;
}

Rx::Observable<Rx::Unit> FakeInventoryViewModel::UpdateInventory(bool includeUnlockables) {
    updates.push_back(includeUnlockables);
    calls->push_back(includeUnlockables ? "UpdateInventory(true)" : "UpdateInventory(false)");
    return Rx::Observable<>::ReturnUnit();
}

Rx::Observable<Rx::Unit> FakeInventoryViewModel::UpdateInventoryWithHoldUpdate() {
    // Counted apart from UpdateInventory: neither `updates` nor `calls` gets an entry.
    ++heldUpdates;
    return Rx::Observable<>::ReturnUnit();
}

std::int64_t FakeInventoryViewModel::GetQuantity(Api::ItemId item) const {
    const auto found = items.find(static_cast<int>(item));
    return found == items.end() ? 0 : found->second;
}

std::vector<InventoryItem> FakeInventoryViewModel::GetItemsList(
    const std::function<bool(const InventoryItem&)>& predicate) const {
    std::vector<InventoryItem> list;
    for (const auto& [id, amount] : items) {
        // The list carries 32-bit amounts, so it agrees with GetQuantity only for quantities in
        // that range. Entries come in ascending id order, as the map is sorted.
        InventoryItem item{static_cast<Api::ItemId>(id), static_cast<std::int32_t>(amount)};
        if (predicate(item)) {
            list.push_back(item);
        }
    }
    return list;
}

}  // namespace Tovak::Framework
