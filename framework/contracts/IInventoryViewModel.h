#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/contracts/ApiTypes.h"
#include "framework/contracts/DaubXpReward.h"
#include "framework/contracts/InventoryItem.h"
#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/core/TimeSpan.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"

namespace Tovak::Framework {

// The player's balances, boosters and level, as views and feature services see them.
class IInventoryViewModel {
public:
    virtual ~IInventoryViewModel() = default;

    virtual Rx::ReadOnlyReactiveProperty<std::int64_t> Coins() const = 0;
    virtual Rx::ReadOnlyReactiveProperty<std::int64_t> BingoCredits() const = 0;
    virtual Rx::ReadOnlyReactiveProperty<std::int64_t> DiveVoded() const = 0;
    virtual Rx::ReadOnlyReactiveProperty<std::int64_t> LuckyCoins() const = 0;
    virtual Rx::ReadOnlyReactiveProperty<int> Xp() const = 0;
    virtual Rx::ReadOnlyReactiveProperty<int> Level() const = 0;
    // Raised after the wallet, boosters or items changed.
    virtual Core::Event<>& InventoryChanged() = 0;
    // Raised for each consumed daub with the experience it earned.
    virtual Core::Event<const DaubXpReward&>& DaubRewardAdded() { return daubRewardAdded_; }

    // The sum of the held amounts of every booster item.
    virtual int GetBoosterQuantity() const = 0;
    // Adds to the local balance of a currency; any other item is logged as not a currency and ignored.
    virtual void SourceCurrency(Api::ItemId item, std::int64_t amount) = 0;
    // Adds to the held quantity of the item (a new entry when none is held), then raises InventoryChanged.
    virtual void SourceItem(Api::ItemId item, std::int64_t amount) = 0;
    // The time left of the first auto-daub kind held; zero when none is.
    virtual Core::TimeSpan GetAutoDaubExpireTime() const = 0;
    virtual bool IsFreeAutoDaubHintDelayed() const = 0;
    virtual void SetFreeAutoDaubHintDelayed(bool delayed) = 0;
    // Announces a consumed daub's experience through DaubRewardAdded; the server adds the experience, so
    // announcing is all there is to do.
    virtual void AddDaubRewardWithMultiplier(const std::string& cardId, int cellIndex, int amount) {
        daubRewardAdded_.Raise(DaubXpReward(cardId, cellIndex, amount));
    }

    // True when the balance covers the amount; otherwise coins and bingo credits raise NotEnoughFunds with
    // the missing amount.
    virtual bool IsEnoughCoins(std::int64_t amount) = 0;
    virtual bool IsEnoughBingoCredits(std::int64_t amount) = 0;
    virtual bool IsEnoughDiveVoded(std::int64_t amount) const = 0;
    // Takes from the local balance of a currency; any other item is logged as not a currency and ignored.
    virtual void SinkCurrency(Api::ItemId item, std::int64_t amount) = 0;
    // The currency and the missing amount of a failed check.
    virtual Core::Event<Api::ItemId, std::int64_t>& NotEnoughFunds() = 0;
    // Experience needed for the next level.
    virtual int XpThreshold() const = 0;

    // Refreshes from the server; a failure is logged and the stream completes without a value.
    virtual Rx::Observable<Rx::Unit> UpdateInventory(bool includeUnlockables) = 0;
    // While a hold is open the refresh is only asked for, not applied, and its failure reaches the caller.
    virtual Rx::Observable<Rx::Unit> UpdateInventoryWithHoldUpdate() = 0;
    // True opens a hold, false closes one (never below none).
    virtual void UpdateHoldStateChange(bool isHold) = 0;
    virtual int InventoryNotEnoughBoosters() const = 0;
    virtual int GetFreeAutoDaubHintUnlockedFlag() const = 0;
    virtual void SetFreeAutoDaubHintUnlockedFlag(int value) = 0;
    virtual int GetNotEnoughBoostersFlag() const = 0;
    virtual void SetNotEnoughBoostersFlag(int value) = 0;

    // Takes from the held item (it may go below zero), then raises InventoryChanged.
    virtual void SinkItem(Api::ItemId item, std::int32_t amount) = 0;
    // The item's expiry minus now; zero when it is not held.
    virtual Core::TimeSpan GetItemExpireTime(Api::ItemId item) const = 0;
    // The expiry of the first auto-daub kind held; the smallest date when there is none.
    virtual Core::DateTime GetAutoDaubExpirationTime() const = 0;
    // Experience, bingo credits and coins by their ids; every other id is the held item's amount.
    virtual std::int64_t GetQuantity(Api::ItemId item) const = 0;
    // Hours of automatic daubing held.
    virtual int GetAutoDaubQuantity() const = 0;
    virtual std::vector<InventoryItem> GetItemsList(
        const std::function<bool(const InventoryItem&)>& predicate) const = 0;
    // Whether the server's owned set holds the unlockable (frames only).
    virtual bool IsUnlocked(Api::UnlockableType type, int id) const = 0;
    // The tutorial status's auto-daub settings.
    virtual int FreeAutoDaubLevel() const = 0;
    virtual bool IsFreeAutoDaubHintHidden() const = 0;
    // The record's flag; reading it sets it in the record (saved with the record's next save).
    virtual bool IsCards34Seen() = 0;

protected:
    Core::Event<const DaubXpReward&> daubRewardAdded_;
};

}  // namespace Tovak::Framework
