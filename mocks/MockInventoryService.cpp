/*
 * Fills a small fixed inventory at initialisation and answers quantity queries by summing or
 * filtering that one item list. The calls that spend, grant or refresh only log themselves, so
 * balances and items read the same before and after them. The two hint flags take another path:
 * they are read from and written to the key-value storage, with 0 as the default.
 */
#include "mocks/MockInventoryService.h"

#include "framework/logging/Log.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Mock {

namespace {

// The reader and the writer of a flag share its key, so after a rename the values stored under the
// old key would no longer be found.
constexpr std::string_view FreeAutoDaubHintUnlockedFlagKey = "FreeAutoDaubHintUnlockedFlag";
constexpr std::string_view NotEnoughBoostersFlagKey = "NotEnoughBoostersFlag";

}  // namespace

void MockInventoryService::Initialize() {
    AService::Initialize();
    // Forced notification reaches subscribers even when the value stays the same, as with xp,
    // which is already 0. The dive voded balance is not set here and keeps its initial 0.
    coins_.SetValueAndForceNotify(1000);
    bingoCredits_.SetValueAndForceNotify(100);
    luckyCoins_.SetValueAndForceNotify(100);
    level_.SetValueAndForceNotify(5);
    xp_.SetValueAndForceNotify(0);
    // Assigned rather than appended, so a repeated call still leaves one entry.
    items_ = {Framework::InventoryItem(Api::CoinBooster, 1)};
}

int MockInventoryService::GetBoosterQuantity() const {
    int quantity = 0;
    for (const Framework::InventoryItem& item : items_) {
        if (item.IsBooster()) {
            quantity += item.Amount;
        }
    }
    return quantity;
}

// Looks only at the item list, which holds no currencies: after Initialize, Api::CoinBooster gives
// 1 and Api::Coins gives 0, although Coins() reads 1000.
std::int64_t MockInventoryService::GetQuantity(Api::ItemId itemId) const {
    std::int64_t quantity = 0;
    for (const Framework::InventoryItem& item : items_) {
        if (item.ItemId == itemId) {
            quantity += item.Amount;
        }
    }
    return quantity;
}

std::vector<Framework::InventoryItem> MockInventoryService::GetItemsList(
    const std::function<bool(const Framework::InventoryItem&)>& predicate) const {
    std::vector<Framework::InventoryItem> items;
    for (const Framework::InventoryItem& item : items_) {
        // Calling an empty std::function throws, so it is tested first; an empty predicate selects
        // every item.
        if (!predicate || predicate(item)) {
            items.push_back(item);
        }
    }
    return items;
}

void MockInventoryService::SourceCurrency(Api::ItemId, std::int64_t) {
    Framework::Log::WhoCalledMe(CallerClass);
}

void MockInventoryService::SourceItem(Api::ItemId, std::int64_t) {
    Framework::Log::WhoCalledMe(CallerClass);
}

void MockInventoryService::AddDaubRewardWithMultiplier(const std::string&, int, int) {
    Framework::Log::WhoCalledMe(CallerClass);
}

bool MockInventoryService::IsEnoughCoins(std::int64_t) {
    Framework::Log::WhoCalledMe(CallerClass);
    return true;
}

bool MockInventoryService::IsEnoughBingoCredits(std::int64_t) {
    Framework::Log::WhoCalledMe(CallerClass);
    return true;
}

bool MockInventoryService::IsEnoughDiveVoded(std::int64_t) const {
    Framework::Log::WhoCalledMe(CallerClass);
    return true;
}

void MockInventoryService::SinkCurrency(Api::ItemId, std::int64_t) {
    Framework::Log::WhoCalledMe(CallerClass);
}

void MockInventoryService::SinkItem(Api::ItemId, std::int32_t) {
    Framework::Log::WhoCalledMe(CallerClass);
}

Rx::Observable<Rx::Unit> MockInventoryService::UpdateInventory(bool) {
    Framework::Log::WhoCalledMe(CallerClass);
    // Emits one unit and completes, so a caller that waits for the refresh goes on at once.
    return Rx::Observable<>::ReturnUnit();
}

Rx::Observable<Rx::Unit> MockInventoryService::UpdateInventoryWithHoldUpdate() {
    Framework::Log::WhoCalledMe(CallerClass);
    return Rx::Observable<>::ReturnUnit();
}

void MockInventoryService::UpdateHoldStateChange(bool) {
    Framework::Log::WhoCalledMe(CallerClass);
}

int MockInventoryService::GetFreeAutoDaubHintUnlockedFlag() const {
    return storage_->GetInt(FreeAutoDaubHintUnlockedFlagKey, 0);
}

void MockInventoryService::SetFreeAutoDaubHintUnlockedFlag(int value) {
    storage_->SetInt(FreeAutoDaubHintUnlockedFlagKey, value);
}

int MockInventoryService::GetNotEnoughBoostersFlag() const {
    return storage_->GetInt(NotEnoughBoostersFlagKey, 0);
}

void MockInventoryService::SetNotEnoughBoostersFlag(int value) {
    storage_->SetInt(NotEnoughBoostersFlagKey, value);
}

}  // namespace Tovak::Mock
