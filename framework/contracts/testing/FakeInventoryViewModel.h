/*
 * Serves an in-memory inventory whose state is public, so a test arranges it through the fields
 * and the code under test reads it through the interface. Currencies live in reactive properties,
 * held items in a map by numeric id, and the remaining answers in plain fields that are
 * independent of both. Methods that change state either set a field or go through the two source
 * methods, which record before they apply. Writing to a field directly leaves no record and, for
 * `items`, raises no event.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/contracts/IInventoryViewModel.h"

namespace Tovak::Framework {

// Balances a test sets directly (the properties are public); sourced currencies and items are recorded and
// applied to the matching balance or held quantity; daub rewards are recorded and raised. Refreshes are
// kept in updates and also recorded as lines ("UpdateInventory(false)") in calls, which a test may share
// with other fakes.
class FakeInventoryViewModel final : public IInventoryViewModel {
public:
    // One recorded change; the amount is negative when it came from a sink. The item is kept as a
    // plain number, in the same form as the keys of `items`.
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
    Core::Event<>& InventoryChanged() override { return inventoryChanged; }
    Core::Event<const DaubXpReward&>& DaubRewardAdded() override { return daubRewardAdded; }

    // A field of its own: boosters put in `items` do not change it, so a test sets both if the
    // code reads both.
    int GetBoosterQuantity() const override { return boosterQuantity; }
    void SourceCurrency(Api::ItemId item, std::int64_t amount) override;
    void SourceItem(Api::ItemId item, std::int64_t amount) override;
    Core::TimeSpan GetAutoDaubExpireTime() const override { return autoDaubExpireTime; }
    bool IsFreeAutoDaubHintDelayed() const override { return freeAutoDaubHintDelayed; }
    void SetFreeAutoDaubHintDelayed(bool delayed) override { freeAutoDaubHintDelayed = delayed; }
    // Records the reward and raises DaubRewardAdded with it.
    void AddDaubRewardWithMultiplier(const std::string& cardId, int cellIndex, int amount) override;

    bool IsEnoughCoins(std::int64_t amount) override;
    bool IsEnoughBingoCredits(std::int64_t amount) override;
    // Unlike the checks for coins and bingo credits, this one is const and does not raise
    // NotEnoughFunds on a shortfall.
    bool IsEnoughDiveVoded(std::int64_t amount) const override { return diveVoded.Value() >= amount; }
    // Applied as a negative source.
    void SinkCurrency(Api::ItemId item, std::int64_t amount) override { SourceCurrency(item, -amount); }
    Core::Event<Api::ItemId, std::int64_t>& NotEnoughFunds() override { return notEnoughFunds; }
    int XpThreshold() const override { return xpThreshold; }
    // Counted; completes at once.
    Rx::Observable<Rx::Unit> UpdateInventory(bool includeUnlockables) override;
    Rx::Observable<Rx::Unit> UpdateInventoryWithHoldUpdate() override;
    // Keeps each hold and release in order; the state itself does not affect how the update
    // methods answer.
    void UpdateHoldStateChange(bool isHold) override { holds.push_back(isHold); }
    int InventoryNotEnoughBoosters() const override { return inventoryNotEnoughBoosters; }
    int GetFreeAutoDaubHintUnlockedFlag() const override { return freeAutoDaubHintUnlockedFlag; }
    void SetFreeAutoDaubHintUnlockedFlag(int value) override { freeAutoDaubHintUnlockedFlag = value; }
    int GetNotEnoughBoostersFlag() const override { return notEnoughBoostersFlag; }
    void SetNotEnoughBoostersFlag(int value) override { notEnoughBoostersFlag = value; }
    // Widened to 64 bits before the minus, so even the lowest 32-bit amount can be negated without
    // overflow. Sinking 2 of 5 records -2, leaves 3 and raises InventoryChanged.
    void SinkItem(Api::ItemId item, std::int32_t amount) override { SourceItem(item, -std::int64_t{amount}); }
    // Gives the auto daub time whatever the item, so a test cannot tell items apart here.
    Core::TimeSpan GetItemExpireTime(Api::ItemId /*item*/) const override { return autoDaubExpireTime; }
    // Set separately from `autoDaubExpireTime`; neither is worked out from the other.
    Core::DateTime GetAutoDaubExpirationTime() const override { return autoDaubExpirationTime; }
    std::int64_t GetQuantity(Api::ItemId item) const override;
    int GetAutoDaubQuantity() const override { return autoDaubQuantity; }
    std::vector<InventoryItem> GetItemsList(
        const std::function<bool(const InventoryItem&)>& predicate) const override;
    // The type is ignored: an id in `unlockedFrames` counts as unlocked for any type of unlockable
    // asked about.
    bool IsUnlocked(Api::UnlockableType /*type*/, int id) const override {
        return unlockedFrames.count(id) > 0;
    }
    int FreeAutoDaubLevel() const override { return freeAutoDaubLevel; }
    bool IsFreeAutoDaubHintHidden() const override { return freeAutoDaubHintHidden; }
    // Asking also marks it as seen: with the field at its default, the first call returns false
    // and later calls return true. The order and number of calls therefore matter.
    bool IsCards34Seen() override { return std::exchange(cards34Seen, true); }

    Rx::ReactiveProperty<std::int64_t> coins{0};
    Rx::ReactiveProperty<std::int64_t> bingoCredits{0};
    Rx::ReactiveProperty<std::int64_t> diveVoded{0};
    Rx::ReactiveProperty<std::int64_t> luckyCoins{0};
    Rx::ReactiveProperty<int> xp{0};
    Rx::ReactiveProperty<int> level{1};
    Core::Event<> inventoryChanged;
    Core::Event<const DaubXpReward&> daubRewardAdded;
    std::vector<DaubXpReward> daubRewards;
    int boosterQuantity = 0;
    Core::TimeSpan autoDaubExpireTime;
    bool freeAutoDaubHintDelayed = false;
    // Keyed by the numeric Api::ItemId. Filling it directly sets a starting quantity without an
    // entry in `sourcedItems`.
    std::map<int, std::int64_t> items;
    std::vector<Sourced> sourcedCurrencies;
    std::vector<Sourced> sourcedItems;
    // Raised with the currency and the missing amount by the coins and bingo credits checks.
    Core::Event<Api::ItemId, std::int64_t> notEnoughFunds;
    int xpThreshold = 0;
    std::vector<bool> updates;
    // Starts as a log of this fake's own. To see the order across fakes, point it at their log
    // before the calls are made; it must not be null, as UpdateInventory writes through it
    // unchecked.
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
    int heldUpdates = 0;
    std::vector<bool> holds;
    int inventoryNotEnoughBoosters = 0;
    int freeAutoDaubHintUnlockedFlag = 0;
    int notEnoughBoostersFlag = 0;
    Core::DateTime autoDaubExpirationTime = Core::DateTime::MinValue();
    int autoDaubQuantity = 0;
    std::set<int> unlockedFrames;
    int freeAutoDaubLevel = 0;
    // Starts hidden, so a test of the visible hint has to clear it first.
    bool freeAutoDaubHintHidden = true;
    bool cards34Seen = false;
};

}  // namespace Tovak::Framework
