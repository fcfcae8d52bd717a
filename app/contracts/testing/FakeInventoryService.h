/*
 * Implements the inventory interface by holding a framework fake and passing the view-model calls
 * on to it, so the inventory state lives in one inner object. A test prepares and inspects that
 * object through the public inventory field. The two operations that IInventoryService adds are
 * handled here: both leave a text entry in calls, and SetLevel also changes the inner level.
 * Forwarded calls leave no entry.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/contracts/IInventoryService.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"

namespace Tovak::Application {

// The inventory's fake with the level-up operations recorded as "Name(level)".
class FakeInventoryService final : public IInventoryService {
public:
    // Every view-model member answers from `inventory`.
    Rx::ReadOnlyReactiveProperty<std::int64_t> Coins() const override { return inventory.Coins(); }
    Rx::ReadOnlyReactiveProperty<std::int64_t> BingoCredits() const override {
        return inventory.BingoCredits();
    }
    Rx::ReadOnlyReactiveProperty<std::int64_t> DiveVoded() const override { return inventory.DiveVoded(); }
    Rx::ReadOnlyReactiveProperty<std::int64_t> LuckyCoins() const override { return inventory.LuckyCoins(); }
    Rx::ReadOnlyReactiveProperty<int> Xp() const override { return inventory.Xp(); }
    Rx::ReadOnlyReactiveProperty<int> Level() const override { return inventory.Level(); }
    // Hands on the reference that inventory returns, not an event of this class, so a handler
    // added through this interface is attached where the inner fake raises.
    Core::Event<>& InventoryChanged() override { return inventory.InventoryChanged(); }
    int GetBoosterQuantity() const override { return inventory.GetBoosterQuantity(); }
    void SourceCurrency(Api::ItemId item, std::int64_t amount) override {
        inventory.SourceCurrency(item, amount);
    }
    void SourceItem(Api::ItemId item, std::int64_t amount) override { inventory.SourceItem(item, amount); }
    Core::TimeSpan GetAutoDaubExpireTime() const override { return inventory.GetAutoDaubExpireTime(); }
    bool IsFreeAutoDaubHintDelayed() const override { return inventory.IsFreeAutoDaubHintDelayed(); }
    void SetFreeAutoDaubHintDelayed(bool delayed) override { inventory.SetFreeAutoDaubHintDelayed(delayed); }
    // Non-const like the bingo credits check, while IsEnoughDiveVoded is const; each qualifier
    // must match the base declaration or the override does not compile.
    bool IsEnoughCoins(std::int64_t amount) override { return inventory.IsEnoughCoins(amount); }
    bool IsEnoughBingoCredits(std::int64_t amount) override { return inventory.IsEnoughBingoCredits(amount); }
    bool IsEnoughDiveVoded(std::int64_t amount) const override { return inventory.IsEnoughDiveVoded(amount); }
    void SinkCurrency(Api::ItemId item, std::int64_t amount) override {
        inventory.SinkCurrency(item, amount);
    }
    Core::Event<Api::ItemId, std::int64_t>& NotEnoughFunds() override { return inventory.NotEnoughFunds(); }
    int XpThreshold() const override { return inventory.XpThreshold(); }
    Rx::Observable<Rx::Unit> UpdateInventory(bool includeUnlockables) override {
        return inventory.UpdateInventory(includeUnlockables);
    }
    Rx::Observable<Rx::Unit> UpdateInventoryWithHoldUpdate() override {
        return inventory.UpdateInventoryWithHoldUpdate();
    }
    void UpdateHoldStateChange(bool isHold) override { inventory.UpdateHoldStateChange(isHold); }
    int InventoryNotEnoughBoosters() const override { return inventory.InventoryNotEnoughBoosters(); }
    int GetFreeAutoDaubHintUnlockedFlag() const override {
        return inventory.GetFreeAutoDaubHintUnlockedFlag();
    }
    void SetFreeAutoDaubHintUnlockedFlag(int value) override {
        inventory.SetFreeAutoDaubHintUnlockedFlag(value);
    }
    int GetNotEnoughBoostersFlag() const override { return inventory.GetNotEnoughBoostersFlag(); }
    void SetNotEnoughBoostersFlag(int value) override { inventory.SetNotEnoughBoostersFlag(value); }
    // The amount is 32-bit here but 64-bit in SourceItem and SinkCurrency, so larger values do not
    // fit through this call.
    void SinkItem(Api::ItemId item, std::int32_t amount) override { inventory.SinkItem(item, amount); }
    Core::TimeSpan GetItemExpireTime(Api::ItemId item) const override {
        return inventory.GetItemExpireTime(item);
    }
    Core::DateTime GetAutoDaubExpirationTime() const override {
        return inventory.GetAutoDaubExpirationTime();
    }
    std::int64_t GetQuantity(Api::ItemId item) const override { return inventory.GetQuantity(item); }
    int GetAutoDaubQuantity() const override { return inventory.GetAutoDaubQuantity(); }
    std::vector<Framework::InventoryItem> GetItemsList(
        const std::function<bool(const Framework::InventoryItem&)>& predicate) const override {
        return inventory.GetItemsList(predicate);
    }
    bool IsUnlocked(Api::UnlockableType type, int id) const override {
        return inventory.IsUnlocked(type, id);
    }
    int FreeAutoDaubLevel() const override { return inventory.FreeAutoDaubLevel(); }
    bool IsFreeAutoDaubHintHidden() const override { return inventory.IsFreeAutoDaubHintHidden(); }
    bool IsCards34Seen() override { return inventory.IsCards34Seen(); }

    void SetLevel(std::int32_t level) override {
        // Recorded before the level changes, so a subscriber woken by the change already finds the
        // entry; level 5 gives "SetLevel(5)".
        calls.push_back("SetLevel(" + std::to_string(level) + ")");
        // Forced because the interface promises a notification even for an unchanged level:
        // setting 5 twice notifies twice.
        inventory.level.SetValueAndForceNotify(level);
    }
    // The reward is not recorded, so a test can check the level and the order of the report but
    // not its amounts.
    void SendLevelUpAnalytics(std::int32_t level, const Api::BonusReward& /*reward*/) override {
        calls.push_back("SendLevelUpAnalytics(" + std::to_string(level) + ")");
    }

    // Held by value, so it is destroyed with this object.
    Framework::FakeInventoryViewModel inventory;
    // Shared by both level-up operations, oldest first: SetLevel and then the report for level 7
    // leave "SetLevel(7)", "SendLevelUpAnalytics(7)".
    std::vector<std::string> calls;
};

}  // namespace Tovak::Application
