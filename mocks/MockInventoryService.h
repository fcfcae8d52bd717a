/*
 * Answers inventory queries from three separate sources: reactive properties and an item list that
 * Initialize fills, constants written into the getters, and the injected storage for two flags.
 * The sources are not linked, so a stored flag or a sink call does not alter what the other
 * getters return. Initialize has to run before the figures are read; until then the properties
 * hold 0 and the item list is empty.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/AService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "platform/core/CallerName.h"
#include "platform/di/Declarations.h"

namespace Tovak::Mock {

// An inventory that never runs short: 1000 coins, 100 bingo credits, 100 lucky coins, level 5 and one coin
// booster from initialisation on; every balance test passes and nothing is ever spent, added or fetched.
// Only two flags are kept, in the device's key-value store. Bound by the test scenes, where there is no
// inventory server; never where a player's balances count.
class MockInventoryService final : public Framework::AService, public Framework::IInventoryViewModel {
public:
    // Passed to the log by the operations that do nothing else, so their entries carry this
    // class's name.
    static constexpr Core::ClassTag CallerClass{"MockInventoryService"};
    using Interfaces = Di::Interfaces<Framework::IInventoryViewModel>;
    using Dependencies = Di::Dependencies<Framework::IKeyValueStorage>;
    // The storage must not be null: the flag getters and setters dereference it without a check.
    explicit MockInventoryService(std::shared_ptr<Framework::IKeyValueStorage> storage)
        : storage_(std::move(storage)) {}

    void Initialize() override;

    Rx::ReadOnlyReactiveProperty<std::int64_t> Coins() const override { return coins_; }
    Rx::ReadOnlyReactiveProperty<std::int64_t> BingoCredits() const override { return bingoCredits_; }
    // Stays at 0, yet IsEnoughDiveVoded accepts any amount; the balance tests do not consult the
    // balances.
    Rx::ReadOnlyReactiveProperty<std::int64_t> DiveVoded() const override { return diveVoded_; }
    Rx::ReadOnlyReactiveProperty<std::int64_t> LuckyCoins() const override { return luckyCoins_; }
    Rx::ReadOnlyReactiveProperty<int> Xp() const override { return xp_; }
    Rx::ReadOnlyReactiveProperty<int> Level() const override { return level_; }
    // The class does not raise this event itself, since nothing it does changes the items after
    // Initialize.
    Core::Event<>& InventoryChanged() override { return inventoryChanged_; }
    int GetBoosterQuantity() const override;
    void SourceCurrency(Api::ItemId item, std::int64_t amount) override;
    void SourceItem(Api::ItemId item, std::int64_t amount) override;
    Core::TimeSpan GetAutoDaubExpireTime() const override { return Core::TimeSpan::FromMinutes(30); }
    // Held in memory only, so unlike the two stored flags it starts as false with each new
    // instance.
    bool IsFreeAutoDaubHintDelayed() const override { return freeAutoDaubHintDelayed_; }
    void SetFreeAutoDaubHintDelayed(bool delayed) override { freeAutoDaubHintDelayed_ = delayed; }
    void AddDaubRewardWithMultiplier(const std::string& cardId, int cellIndex, int amount) override;
    bool IsEnoughCoins(std::int64_t amount) override;
    bool IsEnoughBingoCredits(std::int64_t amount) override;
    bool IsEnoughDiveVoded(std::int64_t amount) const override;
    void SinkCurrency(Api::ItemId item, std::int64_t amount) override;
    // Not raised here: the balance tests always pass, so there is no shortage to report.
    Core::Event<Api::ItemId, std::int64_t>& NotEnoughFunds() override { return notEnoughFunds_; }
    int XpThreshold() const override { return 0; }
    Rx::Observable<Rx::Unit> UpdateInventory(bool includeUnlockables) override;
    Rx::Observable<Rx::Unit> UpdateInventoryWithHoldUpdate() override;
    void UpdateHoldStateChange(bool isHold) override;
    // A constant, independent of the stored value that GetNotEnoughBoostersFlag returns.
    int InventoryNotEnoughBoosters() const override { return 0; }
    int GetFreeAutoDaubHintUnlockedFlag() const override;
    void SetFreeAutoDaubHintUnlockedFlag(int value) override;
    int GetNotEnoughBoostersFlag() const override;
    void SetNotEnoughBoostersFlag(int value) override;
    void SinkItem(Api::ItemId item, std::int32_t amount) override;
    // The same 30 minutes for any item, held or not; it is a fixed span that does not count down.
    Core::TimeSpan GetItemExpireTime(Api::ItemId) const override { return Core::TimeSpan::FromMinutes(30); }
    Core::DateTime GetAutoDaubExpirationTime() const override { return Core::DateTime::MinValue(); }
    std::int64_t GetQuantity(Api::ItemId item) const override;
    // Agrees with the item list, whose one entry is a coin booster.
    int GetAutoDaubQuantity() const override { return 0; }
    // Every held item: the coin booster.
    std::vector<Framework::InventoryItem> GetItemsList(
        const std::function<bool(const Framework::InventoryItem&)>& predicate) const override;
    bool IsUnlocked(Api::UnlockableType, int) const override { return false; }
    // Below the level 5 that Initialize sets, but above the 0 that Level() holds before it.
    int FreeAutoDaubLevel() const override { return 4; }
    bool IsFreeAutoDaubHintHidden() const override { return true; }
    bool IsCards34Seen() override { return false; }

private:
    // Shared ownership keeps the storage alive for as long as this service may read or write its
    // flags.
    std::shared_ptr<Framework::IKeyValueStorage> storage_;
    Rx::ReactiveProperty<std::int64_t> coins_{0};
    Rx::ReactiveProperty<std::int64_t> bingoCredits_{0};
    Rx::ReactiveProperty<std::int64_t> diveVoded_{0};
    Rx::ReactiveProperty<std::int64_t> luckyCoins_{0};
    Rx::ReactiveProperty<int> xp_{0};
    Rx::ReactiveProperty<int> level_{0};
    // Filled by Initialize and not changed afterwards; the quantity and list getters all read it.
    std::vector<Framework::InventoryItem> items_;
    bool freeAutoDaubHintDelayed_ = false;
    Core::Event<> inventoryChanged_;
    Core::Event<Api::ItemId, std::int64_t> notEnoughFunds_;
};

}  // namespace Tovak::Mock
