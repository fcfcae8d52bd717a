#pragma once

#include <cstdint>

#include <string>

#include "framework/contracts/ApiTypes.h"
#include "framework/contracts/DaubXpReward.h"
#include "platform/core/Event.h"
#include "platform/core/TimeSpan.h"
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
    virtual Core::Event<const DaubXpReward&>& DaubRewardAdded() = 0;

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
    // Announces a consumed daub's experience through DaubRewardAdded.
    virtual void AddDaubRewardWithMultiplier(const std::string& cardId, int cellIndex, int amount) = 0;
};

}  // namespace Tovak::Framework
