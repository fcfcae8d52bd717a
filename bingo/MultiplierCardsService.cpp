/*
 * Keeps the player's chosen card multiplier as a position in the configured table, together with
 * the range of positions currently open. The choice is remembered per room name: StoreData writes
 * it and the state handler connected in Initialize restores it when a game begins. Changes of
 * position or range through the public setters go through StoreData and then multiplierChanged_.
 * User data is loaded lazily and shared by reference, so an edit reaches storage only with the
 * next StoreData.
 */
#include "bingo/MultiplierCardsService.h"

#include <algorithm>

#include "framework/Config.h"
#include "framework/contracts/AudioItem.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/logging/Log.h"
#include "protocol/common/MultiplierConfigItem.pb.h"

namespace Tovak::BingoClient {

namespace {

// Whether the picker's start animation has run in this run of the program.
bool animationShowed = false;

const std::vector<Api::MultiplierConfigItem>& Table() {
    return Framework::Config::MultipliersCardsItems();
}

// Stands in when the table is empty. The item is static because CurrentMultiplier hands it out by
// reference.
const Api::MultiplierConfigItem& DefaultItem() {
    static const Api::MultiplierConfigItem item = [] {
        Api::MultiplierConfigItem one;
        one.set_multiplier(1);
        one.set_name("x1");
        one.set_daub_xp(2);
        one.set_xp_multiplier(1);
        one.set_lucky_rocket_price(2);
        return one;
    }();
    return item;
}

}  // namespace

MultiplierCardsService::MultiplierCardsService(std::shared_ptr<Framework::IKeyValueStorage> storage,
                                               std::shared_ptr<Framework::IInventoryViewModel> inventory,
                                               std::shared_ptr<Framework::IApplicationService> application)
    : storage_(std::move(storage)), inventory_(std::move(inventory)), application_(std::move(application)) {}

void MultiplierCardsService::Initialize() {
    AService::Initialize();
    // Starts with nothing disabled, which opens the whole table.
    SetDisabledMultipliers({});
    // The inner max keeps the upper bound at 0 for an empty table, since clamp needs a bound no
    // lower than its minimum.
    const int stored = std::clamp(UserData().LastChosenMultiplierIndex, 0, std::max(Count() - 1, 0));
    currentMultiplierIndex_ = stored;
    // A stored choice whose unlock level the player has not reached falls back to the first item.
    if (PlayerLevel() < CurrentMultiplier().unlock_level()) {
        currentMultiplierIndex_ = 0;
    }
    StoreData();
    multiplierChanged_.Raise();
    connections_.push_back(application_->OnStateChanged().Connect([this](Framework::ApplicationState state) {
        if (state != Framework::ApplicationState::Game) {
            return;
        }
        const std::optional<Framework::ShowGameModel> room = application_->CurrentRoomGame();
        // A room with no saved entry starts at the first item.
        int position = 0;
        for (const SavedMultiplierUserData& saved : UserData().SavedMultipliers) {
            if (room && saved.RoomName == room->GameName) {
                position = saved.LastChosenMultiplierIndex;
                break;
            }
        }
        // A table that shrank since the position was saved leaves it outside.
        currentMultiplierIndex_ = std::clamp(position, 0, std::max(Count() - 1, 0));
    }));
}

void MultiplierCardsService::Dispose() {
    // Disconnected first, so no state change can move the position around the final store.
    connections_.clear();
    StoreData();
    AService::Dispose();
}

int MultiplierCardsService::Count() const {
    return static_cast<int>(Table().size());
}

int MultiplierCardsService::PlayerLevel() const {
    return inventory_->Level().Value();
}

// Loads once, on first use, and starts from defaults when nothing is stored. Callers get the live
// copy, not a snapshot.
MultiplierUserData& MultiplierCardsService::UserData() {
    if (!multiplierUserData_) {
        multiplierUserData_ =
            storage_->Load<MultiplierUserData>(Framework::Config::NeedToShowMultiplierDataStorageKey)
                .value_or(MultiplierUserData{});
    }
    return *multiplierUserData_;
}

bool MultiplierCardsService::FeatureIsOn() const {
    // A single item leaves nothing to choose between.
    return Count() > 1;
}

bool MultiplierCardsService::IsCurrentOpenNow() const {
    const Api::MultiplierConfigItem& current = CurrentMultiplier();
    // The disabled list holds multiplier values such as 5, not table positions.
    return PlayerLevel() >= current.unlock_level() &&
           std::find(disabledMultipliers_.begin(), disabledMultipliers_.end(), current.multiplier()) ==
               disabledMultipliers_.end();
}

bool MultiplierCardsService::IsFeatureLocked() const {
    return PlayerLevel() < FeatureUnlockLevel();
}

int MultiplierCardsService::FeatureUnlockLevel() const {
    // The feature opens with the second item, the first real alternative: unlock levels 1, 5 and
    // 10 give 5. With fewer than two items the level is 0.
    return Count() < 2 ? 0 : Table()[1].unlock_level();
}

int MultiplierCardsService::LastAvailableMultiplier() const {
    // The value -1 means not worked out yet; the first call takes the table's last position, and
    // UpdateMultiplier overwrites it afterwards.
    if (lastAvailableMultiplier_ == -1) {
        lastAvailableMultiplier_ = std::max(Count() - 1, 0);
    }
    return lastAvailableMultiplier_;
}

// Compares with the open range, not the table's end, so with the top items disabled the limit is
// reached earlier.
bool MultiplierCardsService::IsUpperValue() const {
    return currentMultiplierIndex_ == LastAvailableMultiplier();
}

bool MultiplierCardsService::IsLowerValue() const {
    return currentMultiplierIndex_ == firstAvailableMultiplier_;
}

bool MultiplierCardsService::IsAnimationShowed() {
    // Asking also sets the flag: the first call in the process returns false and later ones true,
    // whichever instance is asked. Call it only when about to run the animation.
    return std::exchange(animationShowed, true);
}

bool MultiplierCardsService::IsNeedToShowTutorial() const {
    return const_cast<MultiplierCardsService*>(this)->UserData().IsNeedToShowTutorial;
}

void MultiplierCardsService::SetIsNeedToShowTutorial(bool value) {
    // Changes only the copy in memory; the next StoreData saves it.
    UserData().IsNeedToShowTutorial = value;
}

std::vector<int>& MultiplierCardsService::AlreadyShownAnimations() {
    return UserData().AlreadyShowedAnimation;
}

const Api::MultiplierConfigItem& MultiplierCardsService::CurrentMultiplier() const {
    if (Table().empty()) {
        return DefaultItem();
    }
    // Clamped on every read, so a position beyond a shorter table gives its last item.
    return Table()[static_cast<std::size_t>(std::clamp(currentMultiplierIndex_, 0, Count() - 1))];
}

void MultiplierCardsService::SetDisabledMultipliers(std::vector<int> multipliers) {
    // Replaces the earlier list rather than adding to it; an empty list opens the whole table
    // again.
    disabledMultipliers_ = std::move(multipliers);
    UpdateMultiplier();
}

bool MultiplierCardsService::MultiplierHideUntilUnlock() const {
    return Framework::Config::MultiplierHideUntilUnlock();
}

void MultiplierCardsService::ChangeMultiplier(bool toUp) {
    // Stepping past either end of the table stays there, yet the store and the event still follow.
    currentMultiplierIndex_ =
        std::clamp(currentMultiplierIndex_ + (toUp ? 1 : -1), 0, std::max(Count() - 1, 0));
    StoreData();
    multiplierChanged_.Raise();
}

// Takes a multiplier value, not a position. An unknown value keeps the position, but the data is
// still stored and listeners are still told.
void MultiplierCardsService::MultiplierHardSet(int multiplier) {
    const auto& table = Table();
    const auto found = std::find_if(
        table.begin(), table.end(),
        [multiplier](const Api::MultiplierConfigItem& item) { return item.multiplier() == multiplier; });
    if (found == table.end()) {
        Framework::Log::Warn("MultiplierHardSet: the multiplier " + std::to_string(multiplier) +
                             " is not in the table; the position stays " +
                             std::to_string(currentMultiplierIndex_));
    } else {
        currentMultiplierIndex_ = static_cast<int>(found - table.begin());
    }
    StoreData();
    multiplierChanged_.Raise();
}

void MultiplierCardsService::InvokeBigWin() {
    multiplierWinTriggered_.Raise(CurrentMultiplier().win_type());
}

void MultiplierCardsService::UpdateMultiplier() {
    const int n = Count();
    if (disabledMultipliers_.empty()) {
        // The range is already the whole table, so neither a store nor an event is needed.
        if (LastAvailableMultiplier() == n - 1 && firstAvailableMultiplier_ == 0) {
            return;
        }
        firstAvailableMultiplier_ = 0;
        lastAvailableMultiplier_ = n - 1;
        StoreData();
        multiplierChanged_.Raise();
        return;
    }
    // Starting from crossed bounds lets min and max settle on the enabled items. With values 1, 2,
    // 5 and 10 and with 1 and 10 disabled, the range becomes positions 1 to 2.
    int first = n - 1;
    int last = 0;
    for (int i = 0; i < n; ++i) {
        const int value = Table()[static_cast<std::size_t>(i)].multiplier();
        const bool disabled = std::find(disabledMultipliers_.begin(), disabledMultipliers_.end(), value) !=
                              disabledMultipliers_.end();
        if (!disabled) {
            first = std::min(first, i);
            last = std::max(last, i);
        } else if (last >= 1) {
            // Once the range has reached position 1 or beyond, the next disabled item closes it,
            // and later items stay out even if enabled.
            break;
        }
    }
    firstAvailableMultiplier_ = first;
    lastAvailableMultiplier_ = last;
    // Pulls the choice into the new range: with positions 1 to 2 open, 0 becomes 1 and 3 becomes
    // 2.
    if (currentMultiplierIndex_ < first) {
        currentMultiplierIndex_ = first;
    } else if (currentMultiplierIndex_ > last) {
        currentMultiplierIndex_ = last;
    }
    StoreData();
    multiplierChanged_.Raise();
}

void MultiplierCardsService::StoreData() {
    MultiplierUserData& data = UserData();
    const std::optional<Framework::ShowGameModel> room =
        application_->IsAnyGameState() ? application_->CurrentRoomGame() : std::nullopt;
    if (room) {
        auto saved = std::find_if(
            data.SavedMultipliers.begin(), data.SavedMultipliers.end(),
            [&](const SavedMultiplierUserData& entry) { return entry.RoomName == room->GameName; });
        if (saved == data.SavedMultipliers.end()) {
            data.SavedMultipliers.push_back(SavedMultiplierUserData{room->GameName, 0});
            // The search result is set again because push_back may invalidate iterators.
            saved = data.SavedMultipliers.end() - 1;
        }
        saved->LastChosenMultiplierIndex = currentMultiplierIndex_;
    }
    storage_->Store(Framework::Config::NeedToShowMultiplierDataStorageKey,
                    std::optional<MultiplierUserData>(data));
}

// Returns a pointer into the config's table, which the caller does not own, or null for an unknown
// or non-positive value.
const Api::MultiplierConfigItem* MultiplierCardsService::FindByValue(int multiplier) {
    if (multiplier <= 0) {
        return nullptr;
    }
    const auto& table = Table();
    const auto found = std::find_if(
        table.begin(), table.end(),
        [multiplier](const Api::MultiplierConfigItem& item) { return item.multiplier() == multiplier; });
    return found == table.end() ? nullptr : &*found;
}

int MultiplierCardsService::GetTokensAmountForMultiplier(int multiplier) {
    const Api::MultiplierConfigItem* item = FindByValue(multiplier);
    return item != nullptr ? item->pull_tokens_reward() : 0;
}

// From legendary upwards the wins share one sound and differ by voice-over. A type not listed
// gives a value-initialised celebration.
MultiplierWinCelebration MultiplierCardsService::GetWinCelebration(int winType) {
    using Framework::AudioItem;
    switch (winType) {
        case Api::multiplier_win_type_big:
            return {AudioItem::BigWinSound, AudioItem::VOBigWin, 0};
        case Api::multiplier_win_type_mega:
            return {AudioItem::MegaWinSound, AudioItem::VOMegaWin, 0};
        case Api::multiplier_win_type_epic:
            return {AudioItem::EpicWinSound, AudioItem::VOEpicWin, 0};
        case Api::multiplier_win_type_legendary:
            return {AudioItem::LegendaryWinSound, AudioItem::VOLegendaryWin, 0};
        case Api::multiplier_win_type_ludicrous:
            return {AudioItem::LegendaryWinSound, AudioItem::VOLudicrousWin, 0};
        case Api::multiplier_win_type_monumental:
            return {AudioItem::LegendaryWinSound, AudioItem::VOMonumentalWin, 1.6};
        case Api::multiplier_win_type_ultimate:
            return {AudioItem::LegendaryWinSound, AudioItem::VOUltimateWin, 1.6};
        default:
            return {};
    }
}

}  // namespace Tovak::BingoClient
