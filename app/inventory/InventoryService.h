#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/contracts/IInventoryService.h"
#include "app/inventory/Balance.h"
#include "app/inventory/BoosterBalanceReport.h"
#include "app/inventory/LowBalanceAlarm.h"
#include "framework/ADisposableService.h"
#include "platform/core/Event.h"
#include "platform/core/Liveness.h"

namespace Tovak::Api {
class PlayerInventory;
class PlayerUnlockables;
}  // namespace Tovak::Api

namespace Tovak::Core {
class IClock;
}  // namespace Tovak::Core

namespace Tovak::Framework {
class IKeyValueStorage;
class IPlayerService;
}  // namespace Tovak::Framework

namespace Tovak::Net {
class IApplicationApiService;
}  // namespace Tovak::Net

namespace Tovak::Application {

class IPlayerViewModel;

// The device facts the first-run event carries.
struct InventorySettings {
    std::string deviceId;
    std::string platform;
};

// The client's mirror of what the server says the player owns: the four balances, level and experience, the
// counted items and the owned unlockable frames. Only the log-in's InventoryUpdated, the refreshes and the
// local sink and source operations change it; every change reports its analytics. Main thread only.
class InventoryService final : public Framework::ADisposableService, public IInventoryService {
public:
    InventoryService(std::shared_ptr<Net::IApplicationApiService> api,
                     std::shared_ptr<Framework::IPlayerService> playerService,
                     std::shared_ptr<IPlayerViewModel> playerViewModel,
                     std::shared_ptr<Framework::IKeyValueStorage> preferences, const Core::IClock& clock,
                     InventorySettings settings);
    ~InventoryService() override;

    // Subscribes to the log-in's inventory and to the base client configuration.
    void Initialize() override;
    void Dispose() override;

    Rx::ReadOnlyReactiveProperty<std::int64_t> Coins() const override { return coins_.Property(); }
    Rx::ReadOnlyReactiveProperty<std::int64_t> BingoCredits() const override {
        return bingoCredits_.Property();
    }
    Rx::ReadOnlyReactiveProperty<std::int64_t> DiveVoded() const override { return diveVoded_.Property(); }
    Rx::ReadOnlyReactiveProperty<std::int64_t> LuckyCoins() const override { return luckyCoins_.Property(); }
    Rx::ReadOnlyReactiveProperty<int> Xp() const override { return xp_; }
    Rx::ReadOnlyReactiveProperty<int> Level() const override { return level_; }
    Core::Event<>& InventoryChanged() override { return inventoryChanged_; }
    Core::Event<Api::ItemId, std::int64_t>& NotEnoughFunds() override { return notEnoughFunds_; }
    int XpThreshold() const override { return xpThreshold_; }

    bool IsEnoughCoins(std::int64_t amount) override;
    bool IsEnoughBingoCredits(std::int64_t amount) override;
    bool IsEnoughDiveVoded(std::int64_t amount) const override { return diveVoded_.Value() >= amount; }
    void SinkCurrency(Api::ItemId item, std::int64_t amount) override;
    void SourceCurrency(Api::ItemId item, std::int64_t amount) override;

    Rx::Observable<Rx::Unit> UpdateInventory(bool includeUnlockables) override;
    Rx::Observable<Rx::Unit> UpdateInventoryWithHoldUpdate() override;
    void UpdateHoldStateChange(bool isHold) override;
    int InventoryNotEnoughBoosters() const override { return inventoryNotEnoughBoosters_; }
    int GetFreeAutoDaubHintUnlockedFlag() const override;
    void SetFreeAutoDaubHintUnlockedFlag(int value) override;
    int GetNotEnoughBoostersFlag() const override;
    void SetNotEnoughBoostersFlag(int value) override;

    void SinkItem(Api::ItemId item, std::int32_t amount) override;
    void SourceItem(Api::ItemId item, std::int64_t amount) override;
    Core::TimeSpan GetItemExpireTime(Api::ItemId item) const override;
    Core::TimeSpan GetAutoDaubExpireTime() const override;
    Core::DateTime GetAutoDaubExpirationTime() const override;
    std::int64_t GetQuantity(Api::ItemId item) const override;
    int GetAutoDaubQuantity() const override;
    int GetBoosterQuantity() const override;
    std::vector<Framework::InventoryItem> GetItemsList(
        const std::function<bool(const Framework::InventoryItem&)>& predicate) const override;
    bool IsUnlocked(Api::UnlockableType type, int id) const override;
    int FreeAutoDaubLevel() const override;
    bool IsFreeAutoDaubHintHidden() const override;
    bool IsCards34Seen() override;
    bool IsFreeAutoDaubHintDelayed() const override { return isFreeAutoDaubHintDelayed_; }
    void SetFreeAutoDaubHintDelayed(bool delayed) override { isFreeAutoDaubHintDelayed_ = delayed; }

    void SetLevel(std::int32_t level) override;
    void SendLevelUpAnalytics(std::int32_t level, const Api::BonusReward& reward) override;

    // The wallet, then the items (a bad expiry fails here, before the list is replaced), then the statistics.
    void ApplyInventory(const Api::PlayerInventory& inventory);
    // Keeps the owned set; a chosen unlockable frame that is no longer owned falls back to the white frame.
    void ApplyUnlockables(const Api::PlayerUnlockables& unlockables);

private:
    void OnLogInInventory(const Api::PlayerInventory& inventory, const Api::PlayerUnlockables& unlockables);
    void SendPlayerCreatedOnce();
    void SetXp(std::int32_t xp);
    void NotifyItemsChanged();
    const Framework::InventoryItem* FindItem(Api::ItemId item) const;
    // The first of the auto-daub kinds 5, 11 and 12 held with at least one.
    const Framework::InventoryItem* FirstAutoDaubHeld() const;
    Balance* BalanceOf(Api::ItemId item);

    std::shared_ptr<Net::IApplicationApiService> api_;
    std::shared_ptr<Framework::IPlayerService> playerService_;
    std::shared_ptr<IPlayerViewModel> playerViewModel_;
    std::shared_ptr<Framework::IKeyValueStorage> preferences_;
    const Core::IClock& clock_;
    InventorySettings settings_;

    Balance coins_ = Balance::Coins();
    Balance bingoCredits_ = Balance::BingoCredits();
    Balance diveVoded_ = Balance::DiveVoded();
    Balance luckyCoins_ = Balance::LuckyCoins();
    Rx::ReactiveProperty<int> level_{0};
    Rx::ReactiveProperty<int> xp_{0};
    int xpThreshold_ = 0;
    Core::Event<> inventoryChanged_;
    Core::Event<Api::ItemId, std::int64_t> notEnoughFunds_;
    int inventoryNotEnoughBoosters_ = 0;
    bool isFreeAutoDaubHintDelayed_ = false;
    std::vector<Framework::InventoryItem> items_;
    int holdUpdatesRetainCount_ = 0;
    LowBalanceAlarm boosterAlarm_{"boosters",
                                  {{0, Framework::AnalyticsHook::low_balance_powerup_0},
                                   {5, Framework::AnalyticsHook::low_balance_powerup_5}}};
    LowBalanceAlarm autoDaubAlarm_{"daub_hint", {{0, Framework::AnalyticsHook::low_balance_daubhint}}};
    BoosterBalanceReport boosterReport_;
    std::shared_ptr<Api::PlayerUnlockables> unlockables_;
    Core::EventConnection inventoryUpdatedConnection_;
    Core::EventConnection configUpdatedConnection_;
    Core::Liveness alive_;
};

}  // namespace Tovak::Application
