/*
 * Wraps the inventory fake and passes calls on to it, with one exception: the stream that
 * UpdateInventory answers can be replaced by the test. State, events and recorded calls stay in
 * the wrapped fake, which the test prepares and inspects directly. The wrapper adds no state
 * besides the scripted stream, so both views of the inventory agree at any time. Code under test
 * gets the wrapper, the test keeps the fake.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "platform/rx/Observable.h"

namespace Tovak::BingoClient::Testing {

// A view of the fake inventory whose refresh the test scripts: with `refresh` set, a refresh is recorded on
// the fake and answers that stream (Empty() for a refresh that failed inside the inventory, which completes
// without a value; Throw for one that fails; Never for one that does not end).
class RefreshScriptedInventory final : public Framework::IInventoryViewModel {
public:
    // Shares ownership of the fake with the test. The pointer must not be null, as the methods
    // below follow it without a check.
    explicit RefreshScriptedInventory(std::shared_ptr<Framework::FakeInventoryViewModel> fake)
        : f(std::move(fake)) {}

    // Asks the fake first and chooses the stream afterwards, so the refresh is recorded whichever
    // stream is returned. With Never() as the script, for example, the fake has its record while
    // the caller goes on waiting.
    Rx::Observable<Rx::Unit> UpdateInventory(bool includeUnlockables) override {
        const Rx::Observable<Rx::Unit> recorded = f->UpdateInventory(includeUnlockables);
        // The fake's own stream is dropped when a script is set, so the caller never sees its
        // values or its completion.
        return refresh ? *refresh : recorded;
    }
    std::vector<Framework::InventoryItem> GetItemsList(
        const std::function<bool(const Framework::InventoryItem&)>& predicate) const override {
        return f->GetItemsList(predicate);
    }
    // Returns the fake's property, not a separate one, so a balance that the test changes on the
    // fake reaches subscribers of this view.
    Rx::ReadOnlyReactiveProperty<std::int64_t> Coins() const override { return f->Coins(); }
    Rx::ReadOnlyReactiveProperty<std::int64_t> BingoCredits() const override { return f->BingoCredits(); }
    Rx::ReadOnlyReactiveProperty<std::int64_t> DiveVoded() const override { return f->DiveVoded(); }
    Rx::ReadOnlyReactiveProperty<std::int64_t> LuckyCoins() const override { return f->LuckyCoins(); }
    Rx::ReadOnlyReactiveProperty<int> Xp() const override { return f->Xp(); }
    Rx::ReadOnlyReactiveProperty<int> Level() const override { return f->Level(); }
    // The fake's own event: raising it on the fake calls the handlers connected through this view.
    Core::Event<>& InventoryChanged() override { return f->InventoryChanged(); }
    int GetBoosterQuantity() const override { return f->GetBoosterQuantity(); }
    // Spending and gaining go to the fake as well, so a balance read afterwards through either
    // object comes from the same place.
    void SourceCurrency(Api::ItemId item, std::int64_t amount) override { f->SourceCurrency(item, amount); }
    void SourceItem(Api::ItemId item, std::int64_t amount) override { f->SourceItem(item, amount); }
    Core::TimeSpan GetAutoDaubExpireTime() const override { return f->GetAutoDaubExpireTime(); }
    bool IsFreeAutoDaubHintDelayed() const override { return f->IsFreeAutoDaubHintDelayed(); }
    void SetFreeAutoDaubHintDelayed(bool delayed) override { f->SetFreeAutoDaubHintDelayed(delayed); }
    bool IsEnoughCoins(std::int64_t amount) override { return f->IsEnoughCoins(amount); }
    bool IsEnoughBingoCredits(std::int64_t amount) override { return f->IsEnoughBingoCredits(amount); }
    bool IsEnoughDiveVoded(std::int64_t amount) const override { return f->IsEnoughDiveVoded(amount); }
    void SinkCurrency(Api::ItemId item, std::int64_t amount) override { f->SinkCurrency(item, amount); }
    // Connect here or on the fake with the same effect, as there is one event behind both.
    Core::Event<Api::ItemId, std::int64_t>& NotEnoughFunds() override { return f->NotEnoughFunds(); }
    int XpThreshold() const override { return f->XpThreshold(); }
    // Not scripted: `refresh` has no influence here, and the answer is the fake's even while
    // UpdateInventory is set to fail.
    Rx::Observable<Rx::Unit> UpdateInventoryWithHoldUpdate() override {
        return f->UpdateInventoryWithHoldUpdate();
    }
    void UpdateHoldStateChange(bool isHold) override { f->UpdateHoldStateChange(isHold); }
    int InventoryNotEnoughBoosters() const override { return f->InventoryNotEnoughBoosters(); }
    int GetFreeAutoDaubHintUnlockedFlag() const override { return f->GetFreeAutoDaubHintUnlockedFlag(); }
    void SetFreeAutoDaubHintUnlockedFlag(int value) override { f->SetFreeAutoDaubHintUnlockedFlag(value); }
    int GetNotEnoughBoostersFlag() const override { return f->GetNotEnoughBoostersFlag(); }
    void SetNotEnoughBoostersFlag(int value) override { f->SetNotEnoughBoostersFlag(value); }
    // Takes a 32-bit amount where SourceItem takes 64 bits, so a larger count must not be passed
    // through here.
    void SinkItem(Api::ItemId item, std::int32_t amount) override { f->SinkItem(item, amount); }
    Core::TimeSpan GetItemExpireTime(Api::ItemId item) const override { return f->GetItemExpireTime(item); }
    Core::DateTime GetAutoDaubExpirationTime() const override { return f->GetAutoDaubExpirationTime(); }
    std::int64_t GetQuantity(Api::ItemId item) const override { return f->GetQuantity(item); }
    int GetAutoDaubQuantity() const override { return f->GetAutoDaubQuantity(); }
    bool IsUnlocked(Api::UnlockableType type, int id) const override { return f->IsUnlocked(type, id); }
    int FreeAutoDaubLevel() const override { return f->FreeAutoDaubLevel(); }
    bool IsFreeAutoDaubHintHidden() const override { return f->IsFreeAutoDaubHintHidden(); }
    bool IsCards34Seen() override { return f->IsCards34Seen(); }

    // Public so that a test holding just the wrapper can still reach the fake's settings and
    // records.
    std::shared_ptr<Framework::FakeInventoryViewModel> f;
    // Read at each UpdateInventory call. A test can set Throw for a first refresh and reset the
    // member before the second, which then gets the fake's own answer.
    std::optional<Rx::Observable<Rx::Unit>> refresh;
};

}  // namespace Tovak::BingoClient::Testing
