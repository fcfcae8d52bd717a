/*
 * Holds the player's balances, items and daub rewards in public members behind the inventory
 * interface. A test writes the members directly, and the code under test reads them through the
 * getters or subscribes to the properties and events. The sourcing calls go the other way: they
 * append to a record and then update the matching member.
 */
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "framework/contracts/IInventoryViewModel.h"

namespace Tovak::Framework {

// Balances a test sets directly (the properties are public); sourced currencies and items are recorded and
// applied to the matching balance or held quantity; daub rewards are recorded and raised.
class FakeInventoryViewModel final : public IInventoryViewModel {
public:
    // One sourcing call as it came in: the item id as a plain number and the amount asked for.
    struct Sourced {
        int item;
        std::int64_t amount;
    };

    Rx::ReadOnlyReactiveProperty<std::int64_t> Coins() const override { return coins; }
    Rx::ReadOnlyReactiveProperty<std::int64_t> BingoCredits() const override { return bingoCredits; }
    Rx::ReadOnlyReactiveProperty<std::int64_t> DiveVoded() const override { return diveVoded; }
    Rx::ReadOnlyReactiveProperty<std::int64_t> LuckyCoins() const override { return luckyCoins; }
    Rx::ReadOnlyReactiveProperty<int> Xp() const override { return xp; }
    Rx::ReadOnlyReactiveProperty<int> Level() const override { return level; }
    // SourceItem raises this; SourceCurrency does not, since a currency change shows through its
    // own property.
    Core::Event<>& InventoryChanged() override { return inventoryChanged; }
    Core::Event<const DaubXpReward&>& DaubRewardAdded() override { return daubRewardAdded; }

    // A separate value from the held items: sourcing a booster with SourceItem leaves it
    // unchanged, so a test sets both when both matter.
    int GetBoosterQuantity() const override { return boosterQuantity; }
    void SourceCurrency(Api::ItemId item, std::int64_t amount) override;
    void SourceItem(Api::ItemId item, std::int64_t amount) override;
    Core::TimeSpan GetAutoDaubExpireTime() const override { return autoDaubExpireTime; }
    bool IsFreeAutoDaubHintDelayed() const override { return freeAutoDaubHintDelayed; }
    void SetFreeAutoDaubHintDelayed(bool delayed) override { freeAutoDaubHintDelayed = delayed; }
    // Records the reward and raises DaubRewardAdded with it.
    void AddDaubRewardWithMultiplier(const std::string& cardId, int cellIndex, int amount) override;

    Rx::ReactiveProperty<std::int64_t> coins{0};
    Rx::ReactiveProperty<std::int64_t> bingoCredits{0};
    Rx::ReactiveProperty<std::int64_t> diveVoded{0};
    Rx::ReactiveProperty<std::int64_t> luckyCoins{0};
    Rx::ReactiveProperty<int> xp{0};
    // Starts at 1, while the balances and the experience start at 0.
    Rx::ReactiveProperty<int> level{1};
    Core::Event<> inventoryChanged;
    Core::Event<const DaubXpReward&> daubRewardAdded;
    std::vector<DaubXpReward> daubRewards;
    int boosterQuantity = 0;
    Core::TimeSpan autoDaubExpireTime;
    bool freeAutoDaubHintDelayed = false;
    // Held quantities by item id; only SourceItem adds to them, and currencies never appear here.
    std::map<int, std::int64_t> items;
    std::vector<Sourced> sourcedCurrencies;
    std::vector<Sourced> sourcedItems;
};

}  // namespace Tovak::Framework
