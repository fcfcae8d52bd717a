/*
 * Keeps the player's local copy of balances, items, level, xp and unlockables, and reports changes
 * to analytics, the logging context and observers. Server replies come in through the log-in event
 * or UpdateInventory and replace the local values; between replies the Sink and Source methods
 * adjust them. Currencies go through Balance::Set, while items go through NotifyItemsChanged,
 * which has to follow every change of items_. A retain count lets features hold back the applying
 * of replies fetched through UpdateInventoryWithHoldUpdate.
 */
#include "app/inventory/InventoryService.h"

#include <utility>

#include "app/contracts/IPlayerViewModel.h"
#include "app/inventory/LevelUpReport.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/IHttpApiRequestService.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/contracts/IPlayerService.h"
#include "framework/logging/Log.h"
#include "net/IApplicationApiService.h"
#include "platform/core/Clock.h"
#include "platform/core/CompositeFormat.h"
#include "platform/logging/GlobalContext.h"
#include "protocol/ItemIdExtensions.h"
#include "protocol/PlayerInventoryExtensions.h"
#include "protocol/PlayerUnlockablesExtensions.h"
#include "protocol/api/PlayerInventoryResponse.pb.h"
#include "protocol/common/BonusReward.pb.h"
#include "protocol/common/FTUE.pb.h"
#include "protocol/common/UnlockableContentItem.pb.h"

namespace Tovak::Application {

using Framework::InventoryItem;
using Framework::Log;

namespace {

// These texts are keys in stored preferences; changing one makes the values saved under it
// unreachable.
constexpr std::string_view FreeAutoDaubHintUnlockedFlagKey = "FreeAutoDaubHintUnlockedFlag";
constexpr std::string_view NotEnoughBoostersFlagKey = "NotEnoughBoostersFlag";
constexpr std::string_view PlayerCreatedEventSentKey = "PlayerCreatedEventSent";
// The order matters: FirstAutoDaubHeld takes the first kind in this list that is held.
constexpr std::array<Api::ItemId, 3> AutoDaubKinds{Api::AutoDaubBooster, Api::AutoDaubBooster24,
                                                   Api::AutoDaubBooster168};

std::vector<InventoryItem> ItemsOf(const Api::PlayerInventory& inventory) {
    std::vector<InventoryItem> items;
    items.reserve(static_cast<std::size_t>(inventory.boosters_size()));
    for (const Api::PlayerBooster& booster : inventory.boosters()) {
        InventoryItem item{booster.item_id(), booster.remaining_uses()};
        // An empty text leaves the date unset, which the expiry methods below treat as MinValue.
        if (!booster.expiration().empty()) {
            // The strict form only: any other text fails the whole update.
            item.ExpirationDate = Core::DateTime::ParseIso(booster.expiration());
        }
        items.push_back(item);
    }
    return items;
}

}  // namespace

InventoryService::InventoryService(std::shared_ptr<Net::IApplicationApiService> api,
                                   std::shared_ptr<Framework::IPlayerService> playerService,
                                   std::shared_ptr<IPlayerViewModel> playerViewModel,
                                   std::shared_ptr<Framework::IKeyValueStorage> preferences,
                                   const Core::IClock& clock, InventorySettings settings)
    : api_(std::move(api)),
      playerService_(std::move(playerService)),
      playerViewModel_(std::move(playerViewModel)),
      preferences_(std::move(preferences)),
      clock_(clock),
      settings_(std::move(settings)),
      boosterReport_(
          [this](int id) { return static_cast<std::int32_t>(GetQuantity(static_cast<Api::ItemId>(id))); }) {}

InventoryService::~InventoryService() {
    // Replies still on their way hold a token from alive_ and check it before touching this
    // object.
    alive_.Kill();
}

void InventoryService::Initialize() {
    ADisposableService::Initialize();
    inventoryUpdatedConnection_ = api_->InventoryUpdated().Connect(
        [this](const Api::PlayerInventory& inventory, const Api::PlayerUnlockables& unlockables) {
            OnLogInInventory(inventory, unlockables);
        });
    configUpdatedConnection_ = api_->BaseClientConfigUpdated().Connect([this] {
        // The update signal carries no data, so the config is read back here; without one the
        // former setting stays.
        if (const auto config = api_->BaseClientConfig()) {
            inventoryNotEnoughBoosters_ = config->InventoryNotEnoughBoosters;
        }
    });
}

void InventoryService::Dispose() {
    inventoryUpdatedConnection_.Disconnect();
    configUpdatedConnection_.Disconnect();
    ADisposableService::Dispose();
}

void InventoryService::OnLogInInventory(const Api::PlayerInventory& inventory,
                                        const Api::PlayerUnlockables& unlockables) {
    // A failure here is logged and stops only the inventory part; the unlockables and the created
    // event are still handled.
    try {
        ApplyInventory(inventory);
    } catch (const std::exception& error) {
        Log::Error(std::string("The log-in's inventory cannot be applied: ") + error.what());
    }
    ApplyUnlockables(unlockables);
    SendPlayerCreatedOnce();
}

void InventoryService::SendPlayerCreatedOnce() {
    // Runs after ApplyInventory because it judges a new player by the level and xp just received.
    // A level or xp above 1 means an existing player, who gets no event even when this device has
    // no stored flag.
    if (preferences_->GetInt(PlayerCreatedEventSentKey, 0) != 0 || level_.Value() > 1 || xp_.Value() > 1) {
        return;
    }
    Framework::AnalyticsEvent::Send(
        Framework::AnalyticsHook::custom_player_created,
        Framework::AnalyticsData{{"device_id", settings_.deviceId}, {"platform", settings_.platform}},
        {"user_id"});
    Log::Info("custom_player_created hook was sent!");
    // Stored so that later log-ins using the same preferences do not send the event again.
    preferences_->SetInt(PlayerCreatedEventSentKey, 1);
}

void InventoryService::ApplyInventory(const Api::PlayerInventory& inventory) {
    const Api::PlayerWallet& wallet = inventory.wallet();
    coins_.Set(wallet.co());
    bingoCredits_.Set(wallet.bc());
    diveVoded_.Set(*Api::PlayerInventoryExtensions::GetBalance(wallet, Api::DiveVoded));
    luckyCoins_.Set(wallet.lc());

    // An unreadable date throws inside ItemsOf before the assignment, so the old items, level and
    // xp stay, while the balances above are already set.
    items_ = ItemsOf(inventory);
    // Raised before the stats below are applied: a listener sees the new balances and items but
    // still the former level and xp.
    NotifyItemsChanged();

    const Api::PlayerStats& stats = inventory.stats();
    Log::Info(Core::Format("InventoryService::UpdateStatistics(): {0} : {1} / {2}", stats.level(), stats.xp(),
                           stats.xp_threshold()));
    SetLevel(Api::PlayerInventoryExtensions::GetLevel(stats));
    SetXp(stats.xp());
    xpThreshold_ = stats.xp_threshold();
}

void InventoryService::ApplyUnlockables(const Api::PlayerUnlockables& unlockables) {
    // Stored before the check below, because IsUnlocked reads this member.
    unlockables_ = std::make_shared<Api::PlayerUnlockables>(unlockables);
    // A worn frame of the unlockable kind that the new set no longer contains is replaced by the
    // white one with id 0. Without a view model or player service the check is skipped.
    if (playerViewModel_ && playerService_ && playerViewModel_->ProfileFrame() == Api::Frame &&
        !IsUnlocked(Api::frame, playerViewModel_->UnlockableProfileFrame())) {
        playerService_->UpdateProfileFrameImage(Api::PlayerFrameWhite, 0);
    }
}

void InventoryService::SetLevel(std::int32_t level) {
    Logging::GlobalContext::Set("player_level", std::int64_t{level});
    // Observers are notified even when the level is unchanged, unlike with the balances; SetXp
    // does the same.
    level_.SetValueAndForceNotify(level);
}

void InventoryService::SetXp(std::int32_t xp) {
    Logging::GlobalContext::Set("player_xp", std::int64_t{xp});
    xp_.SetValueAndForceNotify(xp);
}

void InventoryService::SendLevelUpAnalytics(std::int32_t level, const Api::BonusReward& reward) {
    // Only the logging context takes the new level here; level_ itself changes through SetLevel.
    Logging::GlobalContext::Set("player_level", std::int64_t{level});
    const std::vector<Api::UnlockableContentItem> unlocked =
        playerViewModel_ ? playerViewModel_->GetItemsUnlockedByLevel(level)
                         : std::vector<Api::UnlockableContentItem>{};
    // Only the first item unlocked at this level is reported, or None when there is none.
    LevelUpReport::Send(level, reward, unlocked.empty() ? Api::None : unlocked.front().item());
}

bool InventoryService::IsEnoughCoins(std::int64_t amount) {
    if (coins_.Value() >= amount) {
        return true;
    }
    // More than a query: a shortfall is announced with the missing amount. Holding 300 when 500 is
    // asked raises 200 and returns false.
    notEnoughFunds_.Raise(Api::Coins, amount - coins_.Value());
    return false;
}

bool InventoryService::IsEnoughBingoCredits(std::int64_t amount) {
    if (bingoCredits_.Value() >= amount) {
        return true;
    }
    // Announces the missing credits in the same way as IsEnoughCoins.
    notEnoughFunds_.Raise(Api::BingoCredits, amount - bingoCredits_.Value());
    return false;
}

// The result points at a member of this service, so changes through it reach the real balance.
// Null marks an item that is not a currency.
Balance* InventoryService::BalanceOf(Api::ItemId item) {
    switch (item) {
        case Api::Coins:
            return &coins_;
        case Api::BingoCredits:
            return &bingoCredits_;
        case Api::DiveVoded:
            return &diveVoded_;
        case Api::LuckyCoins:
            return &luckyCoins_;
        default:
            return nullptr;
    }
}

void InventoryService::SinkCurrency(Api::ItemId item, std::int64_t amount) {
    Balance* balance = BalanceOf(item);
    if (!balance) {
        Log::Error(Core::Format("Cannot sink {0} - this is not a currency, ignored",
                                Api::ItemIdExtensions::ToText(item)));
        return;
    }
    // Goes through Set, so alarm, analytics and observers follow. The change is local, and the
    // next applied inventory overwrites it with the server's wallet.
    balance->Set(balance->Value() - amount);
}

void InventoryService::SourceCurrency(Api::ItemId item, std::int64_t amount) {
    Balance* balance = BalanceOf(item);
    if (!balance) {
        Log::Error(Core::Format("Cannot source {0} - this is not a currency, ignored",
                                Api::ItemIdExtensions::ToText(item)));
        return;
    }
    // Reported and later overwritten in the same way as in SinkCurrency.
    balance->Set(balance->Value() + amount);
}

Rx::Observable<Rx::Unit> InventoryService::UpdateInventory(bool includeUnlockables) {
    // The token is copied into the callback, so a reply that comes after the service is destroyed
    // is passed on without touching it.
    Core::LivenessToken alive = alive_.Token();
    return api_->UpdatePlayerInventoryV2(includeUnlockables)
        .Select(
            [this, alive, includeUnlockables](const std::shared_ptr<Api::PlayerInventoryResponse>& reply) {
                if (alive) {
                    ApplyInventory(reply->inventory());
                    // The unlockables are applied only when they were asked for, so other replies
                    // leave the stored set alone.
                    if (includeUnlockables) {
                        ApplyUnlockables(reply->unlockables());
                    }
                }
                return Rx::Unit();
            })
        .Catch([](std::exception_ptr error) {
            // The failure ends here: the subscriber sees the sequence complete without a value and
            // gets no error, so only a received Unit means that a reply came.
            Log::Error("InventoryService::UpdateInventory() failed", error);
            return Rx::Observable<>::Empty<Rx::Unit>();
        });
}

Rx::Observable<Rx::Unit> InventoryService::UpdateInventoryWithHoldUpdate() {
    // The count is read when the call is made; a hold that begins later does not stop this reply
    // from being applied.
    if (holdUpdatesRetainCount_ == 0) {
        return UpdateInventory(false);
    }
    // Held: the balance is being animated by its feature, so the reply is not applied.
    return api_->UpdatePlayerInventory().Select(
        [](const std::shared_ptr<Api::PlayerInventoryResponse>&) { return Rx::Unit(); });
}

void InventoryService::UpdateHoldStateChange(bool isHold) {
    // Holds are counted, so overlapping features each release their own. The floor of 0 absorbs an
    // extra release; at -1 the next hold would only bring the count to 0 and hold nothing.
    holdUpdatesRetainCount_ = isHold ? holdUpdatesRetainCount_ + 1 : std::max(0, holdUpdatesRetainCount_ - 1);
}

int InventoryService::GetFreeAutoDaubHintUnlockedFlag() const {
    // Reads 0 until a value is stored, as does the not-enough-boosters flag.
    return preferences_->GetInt(FreeAutoDaubHintUnlockedFlagKey, 0);
}

void InventoryService::SetFreeAutoDaubHintUnlockedFlag(int value) {
    preferences_->SetInt(FreeAutoDaubHintUnlockedFlagKey, value);
}

int InventoryService::GetNotEnoughBoostersFlag() const {
    return preferences_->GetInt(NotEnoughBoostersFlagKey, 0);
}

void InventoryService::SetNotEnoughBoostersFlag(int value) {
    preferences_->SetInt(NotEnoughBoostersFlagKey, value);
}

const InventoryItem* InventoryService::FindItem(Api::ItemId item) const {
    // Returns the first match as a pointer into items_, so it must not be kept across a change of
    // the list, such as an applied inventory or a newly added item.
    for (const InventoryItem& held : items_) {
        if (held.ItemId == item) {
            return &held;
        }
    }
    return nullptr;
}

void InventoryService::SinkItem(Api::ItemId item, std::int32_t amount) {
    for (InventoryItem& held : items_) {
        if (held.ItemId == item) {
            // An item used up stays in the list with amount 0, so finding an entry does not prove
            // that any are left. An item not in the list changes nothing, yet the notification
            // still goes out.
            held.Amount -= amount;
            break;
        }
    }
    NotifyItemsChanged();
}

void InventoryService::SourceItem(Api::ItemId item, std::int64_t amount) {
    bool found = false;
    for (InventoryItem& held : items_) {
        if (held.ItemId == item) {
            held.Amount += static_cast<std::int32_t>(amount);
            found = true;
            break;
        }
    }
    if (!found) {
        // An item added this way has no expiration date until an applied inventory brings one.
        items_.push_back(InventoryItem{item, static_cast<std::int32_t>(amount)});
    }
    NotifyItemsChanged();
}

void InventoryService::NotifyItemsChanged() {
    const int boosters = GetBoosterQuantity();
    // Counted in units of the plain booster: 2 plain, one 24 and one 168 give 2 + 24 + 168 = 194.
    const std::int64_t autoDaub = std::int64_t{GetQuantity(Api::AutoDaubBooster)} +
                                  24 * GetQuantity(Api::AutoDaubBooster24) +
                                  168 * GetQuantity(Api::AutoDaubBooster168);
    boosterAlarm_.Check(boosters);
    autoDaubAlarm_.Check(autoDaub);
    boosterReport_.Run();
    Logging::GlobalContext::Set("boosters_balance", std::int64_t{boosters});
    Logging::GlobalContext::Set("daub_hint_balance", autoDaub);
    // Raised last, so listeners find the alarms checked and the logging context already carrying
    // the new amounts.
    inventoryChanged_.Raise();
}

Core::TimeSpan InventoryService::GetItemExpireTime(Api::ItemId item) const {
    const InventoryItem* held = FindItem(item);
    if (!held) {
        // Zero means that the item is not held. A held item gives a negative span when its date
        // has passed, and a hugely negative one when it has no date.
        return Core::TimeSpan();
    }
    return held->ExpirationDate.value_or(Core::DateTime::MinValue()) - clock_.UtcNow();
}

const InventoryItem* InventoryService::FirstAutoDaubHeld() const {
    for (Api::ItemId kind : AutoDaubKinds) {
        // The amount is checked because used-up entries stay listed. With the 24 and 168 kinds
        // both held, the 24 one is returned, whichever expires first.
        if (const InventoryItem* held = FindItem(kind); held && held->Amount >= 1) {
            return held;
        }
    }
    return nullptr;
}

Core::TimeSpan InventoryService::GetAutoDaubExpireTime() const {
    const InventoryItem* held = FirstAutoDaubHeld();
    // Zero when no kind is held; otherwise the rules of GetItemExpireTime apply.
    return held ? GetItemExpireTime(held->ItemId) : Core::TimeSpan();
}

Core::DateTime InventoryService::GetAutoDaubExpirationTime() const {
    const InventoryItem* held = FirstAutoDaubHeld();
    // MinValue stands both for nothing held and for a held booster without a date.
    return held && held->ExpirationDate ? *held->ExpirationDate : Core::DateTime::MinValue();
}

std::int64_t InventoryService::GetQuantity(Api::ItemId item) const {
    // Xp, credits and coins come from their own properties, the rest from the item list, where an
    // absent item counts as 0.
    switch (item) {
        case Api::Xp:
            return xp_.Value();
        case Api::BingoCredits:
            return bingoCredits_.Value();
        case Api::Coins:
            return coins_.Value();
        default: {
            // Slot bucks and lucky coins are balances, not items: their quantity stays 0 here.
            const InventoryItem* held = FindItem(item);
            return held ? held->Amount : 0;
        }
    }
}

int InventoryService::GetAutoDaubQuantity() const {
    // Uses the same weights as NotifyItemsChanged; the two have to change together or the reported
    // balance will differ from this one.
    return static_cast<int>(GetQuantity(Api::AutoDaubBooster) + 24 * GetQuantity(Api::AutoDaubBooster24) +
                            168 * GetQuantity(Api::AutoDaubBooster168));
}

int InventoryService::GetBoosterQuantity() const {
    int sum = 0;
    for (const InventoryItem& held : items_) {
        // Adds plain amounts without the 24 and 168 weights and without looking at expiration
        // dates.
        if (Api::ItemIdExtensions::IsBooster(held.ItemId)) {
            sum += held.Amount;
        }
    }
    return sum;
}

std::vector<InventoryItem> InventoryService::GetItemsList(
    const std::function<bool(const InventoryItem&)>& predicate) const {
    std::vector<InventoryItem> list;
    for (const InventoryItem& held : items_) {
        if (predicate(held)) {
            // The result holds copies, so later inventory changes do not show in it. The predicate
            // must be set, as calling an empty std::function throws.
            list.push_back(held);
        }
    }
    return list;
}

bool InventoryService::IsUnlocked(Api::UnlockableType type, int id) const {
    return Api::PlayerUnlockablesExtensions::IsUnlocked(unlockables_.get(), type, id);
}

int InventoryService::FreeAutoDaubLevel() const {
    const Api::FTUE* tutorial = playerViewModel_ ? playerViewModel_->FtueStatus() : nullptr;
    // Without a tutorial the level is 0, and IsFreeAutoDaubHintHidden answers true, so both
    // defaults speak against the free hint.
    return tutorial ? tutorial->free_daub_hint_till_level() : 0;
}

bool InventoryService::IsFreeAutoDaubHintHidden() const {
    const Api::FTUE* tutorial = playerViewModel_ ? playerViewModel_->FtueStatus() : nullptr;
    return tutorial ? tutorial->hide_free_daub_hint() : true;
}

bool InventoryService::IsCards34Seen() {
    Framework::ClientPlayerData* record = playerService_ ? playerService_->ClientPlayerData() : nullptr;
    if (!record) {
        return false;
    }
    // Reading also marks: the first call returns the old value and sets the flag, so later calls
    // on the same record return true. Without a record nothing is marked and the answer stays
    // false.
    return std::exchange(record->IsCards34Seen, true);
}

}  // namespace Tovak::Application
