/*
 * Turns the player's level and auto-daub item count into the highlight state that the view model
 * exposes. Initialize sets the starting state without raising the state event, and from then on
 * changes arrive through the inventory's event. A one-second timer publishes the time left and, at
 * zero, only asks the inventory to refresh; the switch to off happens when the changed count comes
 * back through OnInventoryChanged. The last seen count, with -1 for the free levels, decides which
 * transition has taken place.
 */
#include "bingo/AutoDaubService.h"

#include <charconv>
#include <string>

#include "economy/contracts/ICrmTriggerService.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/storage/PreferencesStore.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::BingoClient {

namespace {

const Core::TimeSpan ExpiryCheckPeriod = Core::TimeSpan::FromSeconds(1);

}  // namespace

AutoDaubService::AutoDaubService(std::shared_ptr<Framework::IInventoryViewModel> inventoryViewModel,
                                 std::shared_ptr<Application::ICrmTriggerService> crmTriggerService,
                                 std::shared_ptr<Engine::PreferencesStore> preferences)
    : inventoryViewModel_(std::move(inventoryViewModel)),
      crmTriggerService_(std::move(crmTriggerService)),
      preferences_(std::move(preferences)) {}

// The timer's callback holds a bare this, so it must not outlive the object even when Dispose was
// not called.
AutoDaubService::~AutoDaubService() {
    expireTimerObserver_.Dispose();
}

// The whole text must be one number. from_chars stops at the first character it can't use, so
// "12x" leaves the end short of the text and is refused, as are "-5" and tick counts beyond the
// DateTime range, which are caught before one is built.
std::optional<Core::DateTime> AutoDaubService::ParseExpirationTime(std::string_view text) {
    std::int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || ticks < 0 ||
        ticks > Core::DateTime::MaxTicks) {
        return std::nullopt;
    }
    return Core::DateTime(ticks, Core::DateTimeKind::Utc);
}

void AutoDaubService::Initialize() {
    Framework::ADisposableService::Initialize();
    autoDaubTimeToExpire_.SetValue(Core::TimeSpan());
    // Connected before the level check, because a player in the free levels returns early below
    // and still has to be noticed on leaving them.
    inventoryChanged_ = inventoryViewModel_->InventoryChanged().Connect([this] { OnInventoryChanged(); });
    if (inventoryViewModel_->Level().Value() < inventoryViewModel_->FreeAutoDaubLevel()) {
        // Marks the free levels. No real quantity equals it, so the first change past those levels
        // is never taken for an unchanged count.
        autoDaubItemsCount_ = -1;
        autoDaubType_ = BingoClient::AutoDaubType::Highlight;
        return;
    }
    autoDaubItemsCount_ = inventoryViewModel_->GetAutoDaubQuantity();
    // An item still running from before is resumed quietly, with no state event and no start
    // analytics.
    if (autoDaubItemsCount_ > 0) {
        autoDaubType_ = BingoClient::AutoDaubType::Highlight;
        StartExpiryCheck();
        StoreExpirationTime();
        return;
    }
    const std::optional<Core::DateTime> expiry =
        ParseExpirationTime(preferences_->GetString(AutoDaubExpirationTimeKey));
    // No items now but a stored expiry in the past means that the item ran out while the game was
    // closed.
    if (expiry && Core::FrameLoop::Main().Clock().UtcNow() > *expiry) {
        crmTriggerService_->TriggerCrmPopup(Api::daub_hint_expired);
        Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::daub_hint_expire_on_game_start);
    }
}

void AutoDaubService::Dispose() {
    autoDaubType_ = BingoClient::AutoDaubType::Off;
    inventoryChanged_.Disconnect();
    expireTimerObserver_.Dispose();
    Framework::ADisposableService::Dispose();
}

void AutoDaubService::StartExpiryCheck() {
    // Drops a running timer first, so repeated calls leave a single one.
    expireTimerObserver_.Dispose();
    expireTimerObserver_ = Rx::Observable<>::Interval(ExpiryCheckPeriod, Core::TimeKind::Unscaled)
                               .Subscribe([this](std::int64_t) { CheckExpirationTime(); });
}

void AutoDaubService::CheckExpirationTime() {
    const Core::TimeSpan left = inventoryViewModel_->GetAutoDaubExpireTime();
    // Notifies even when the value is the same as before, so subscribers hear every tick.
    autoDaubTimeToExpire_.SetValueAndForceNotify(left);
    if (left.TotalSeconds() <= 0) {
        expireTimerObserver_.Dispose();
        inventoryViewModel_->UpdateInventory(false).Subscribe().AddTo(*DisposeWithService);
    }
}

void AutoDaubService::OnInventoryChanged() {
    if (inventoryViewModel_->Level().Value() < inventoryViewModel_->FreeAutoDaubLevel()) {
        autoDaubType_ = BingoClient::AutoDaubType::Highlight;
        return;
    }
    const int amount = inventoryViewModel_->GetAutoDaubQuantity();
    // The event also comes for changes that leave the auto-daub count alone.
    if (amount == autoDaubItemsCount_) {
        return;
    }
    if (amount < 1 && autoDaubItemsCount_ == -1) {
        // Just past the free levels without items: off, with no CRM trigger.
        autoDaubItemsCount_ = 0;
        StartExpiryCheck();
        autoDaubType_ = BingoClient::AutoDaubType::Off;
        autoDaubStateChanged_.Raise(false);
        return;
    }
    // From 0 to 1 switches the highlight on, from 1 to 0 switches it off. A change from 2 to 1
    // takes the first branch too, restarting the timer and storing the expiry anew.
    autoDaubItemsCount_ = amount;
    if (amount > 0) {
        StartExpiryCheck();
        autoDaubType_ = BingoClient::AutoDaubType::Highlight;
        autoDaubStateChanged_.Raise(true);
        Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::daub_hint_start);
        StoreExpirationTime();
        return;
    }
    autoDaubType_ = BingoClient::AutoDaubType::Off;
    crmTriggerService_->TriggerCrmPopup(Api::daub_hint_expired);
    autoDaubStateChanged_.Raise(false);
    Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::daub_hint_expire);
    // An emptied value parses to no expiry, so the next start does not report the same expiry
    // again.
    preferences_->SetString(AutoDaubExpirationTimeKey, "");
}

void AutoDaubService::StoreExpirationTime() {
    preferences_->SetString(AutoDaubExpirationTimeKey,
                            std::to_string(inventoryViewModel_->GetAutoDaubExpirationTime().Ticks()));
}

}  // namespace Tovak::BingoClient
