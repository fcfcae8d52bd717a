/*
 * Fills and drives the quest pop-ups that add whole-event rewards, a card-price multiplier, a
 * timed tooltip and an info panel to the base event pop-up. SetData lets the base look up the
 * event, then hands what is left to win to the reward views. Open writes the multiplier, found by
 * using a stored per-room choice as a position in the configured table, and starts the tooltip's
 * wait. Tooltip timers share one container that ends with the view, and both animators are driven
 * through the same integer parameter. The item variant adds pictures and a fitted name on opening.
 */
#include "liveops/views/popups/CollectionEventPopupView.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/Config.h"
#include "framework/ui/FittedName.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/rx/Observable.h"
#include "protocol/TovakEventExtensions.h"
#include "protocol/common/MultiplierConfigItem.pb.h"
#include "protocol/common/TovakEvent.pb.h"

namespace Tovak::Application::Views {
namespace {

// The hash is computed on the first call and then reused. The tooltip and the info panel share it,
// so both animator controllers must call their parameter "state".
int State() {
    static const int state = Engine::Animator::StringToHash("state");
    return state;
}

// The position stored for the room in the multiplier choices (the bingo rooms' own record); 0 when the
// record, the room's entry or its position is missing or unreadable.
int StoredMultiplierIndex(const nlohmann::json& record, const std::string& roomName) {
    const auto saved = record.find("SavedMultipliers");
    if (!record.is_object() || saved == record.end() || !saved->is_array()) {
        return 0;
    }
    // The first entry with the room's name decides, even when its index is unusable: one holding
    // "2" as text gives 0, and later duplicates are not read. Entries of the wrong shape are
    // skipped.
    for (const nlohmann::json& entry : *saved) {
        if (!entry.is_object()) {
            continue;
        }
        const auto room = entry.find("RoomName");
        if (room == entry.end() || !room->is_string() || room->get<std::string>() != roomName) {
            continue;
        }
        const auto index = entry.find("LastChosenMultiplierIndex");
        // A negative number passes through here; TryGetMultiplier does the range check.
        return index != entry.end() && index->is_number_integer() ? index->get<int>() : 0;
    }
    return 0;
}

}  // namespace

void CollectionEventPopupView::Init(Di::Optional<Framework::IKeyValueStorage> keyValueStorage) {
    _keyValueStorage = std::move(keyValueStorage);
}

void CollectionEventPopupView::OnStart() {
    EventPopUpView::OnStart();
    // The subscriptions capture this, so they are handed to DisposeOnDestroy and end with the
    // view.
    if (_prizeInfoButton) {
        DisposeOnDestroy().Add(
            _prizeInfoButton->OnClickAsObservable().Subscribe([this](Rx::Unit) { ShowTooltip(); }));
    }
    if (_popupInfoButton) {
        DisposeOnDestroy().Add(
            _popupInfoButton->OnClickAsObservable().Subscribe([this](Rx::Unit) { InfoPanelSetState(true); }));
    }
    if (_infoPanelBackButton) {
        DisposeOnDestroy().Add(_infoPanelBackButton->OnClickAsObservable().Subscribe(
            [this](Rx::Unit) { InfoPanelSetState(false); }));
    }
}

void CollectionEventPopupView::OnDestroy() {
    // Pending tooltip timers capture this, so they are dropped before the base tears the view
    // down.
    _tooltipWaits->Dispose();
    EventPopUpView::OnDestroy();
}

void CollectionEventPopupView::SetData(const std::string& eventId) {
    // The base must run first: SetupPayouts reads the event it has just looked up and returns
    // early when there is none.
    EventPopUpView::SetData(eventId);
    SetupPayouts();
}

void CollectionEventPopupView::Open() {
    EventPopUpView::Open();
    // The base Open has already closed a pop-up without an event, so no tooltip wait is started
    // for it.
    if (EventData() == nullptr) {
        return;
    }
    if (_multiplierValueText) {
        _multiplierValueText->SetText(fmt::format("X{}", TryGetMultiplier()));
    }
    ShowTooltipWithDelay();
}

void CollectionEventPopupView::SetupPayouts() {
    const Api::TovakEvent* event = EventData();
    if (event == nullptr) {
        return;
    }
    if (_allRewardsView) {
        // An absent payout is passed on as an empty list, so the view is told of the change
        // instead of being left with an earlier event's items.
        std::vector<Api::RewardItem> left;
        if (const auto* payout = Api::TovakEventExtensions::GetTotalPayoutLeft(*event)) {
            left.assign(payout->begin(), payout->end());
        }
        _allRewardsView->SetPayout(left);
    }
    const auto* unlockables = Api::TovakEventExtensions::GetTotalUnlockablesLeft(*event);
    // Only the first unlockable is shown. The pointer leads into the list and is not a copy; null
    // stands for none left.
    const Api::Unlockable* avatar =
        unlockables != nullptr && !unlockables->empty() ? &unlockables->Get(0) : nullptr;
    if (_allRewardsView) {
        _allRewardsView->SetUnlockable(avatar);
    }
    if (_avatarRewardView) {
        _avatarRewardView->SetUnlockable(avatar);
        // Hiding the tile also takes away the prize info button, which the template hangs under
        // it.
        _avatarRewardView->Object().SetActive(avatar != nullptr);
    }
}

int CollectionEventPopupView::TryGetMultiplier() const {
    int index = 0;
    if (_keyValueStorage != nullptr && ApplicationService != nullptr &&
        ApplicationService->IsAnyGameState()) {
        const auto room = ApplicationService->CurrentRoomGame();
        const auto record =
            _keyValueStorage->Load<nlohmann::json>(Framework::Config::NeedToShowMultiplierDataStorageKey);
        if (room && record) {
            index = StoredMultiplierIndex(*record, room->GameName);
        }
    }
    const std::vector<Api::MultiplierConfigItem>& items = Framework::Config::MultipliersCardsItems();
    if (items.empty()) {
        // No table configured yet: the plain price.
        return 1;
    }
    // The table may be shorter than when the choice was stored: with four items a stored 2 picks
    // items[2], while 7 or -1 falls back to items[0].
    if (index < 0 || index >= static_cast<int>(items.size())) {
        index = 0;
    }
    return items[static_cast<std::size_t>(index)].multiplier();
}

void CollectionEventPopupView::SetTooltipState(int state) {
    if (_bigRewardTooltip) {
        _bigRewardTooltip->SetInteger(State(), state);
    }
}

// Each showing hides the tooltip 3 s after it, so a second tap sets it hidden again later.
void CollectionEventPopupView::ShowTooltip() {
    SetTooltipState(1);
    _tooltipWaits->Add(Rx::Observable<>::Timer(Core::TimeSpan::FromMilliseconds(TooltipShowDelay))
                           .Subscribe([this](std::int64_t) { SetTooltipState(0); }));
}

void CollectionEventPopupView::ShowTooltipWithDelay() {
    // Opening at 0 ms shows the tooltip at 500 ms and, through ShowTooltip's own timer, hides it
    // at 3500 ms.
    _tooltipWaits->Add(Rx::Observable<>::Timer(Core::TimeSpan::FromMilliseconds(TooltipOpenDelay))
                           .Subscribe([this](std::int64_t) { ShowTooltip(); }));
}

void CollectionEventPopupView::InfoPanelSetState(bool active) {
    if (!_infoPanelAnimator) {
        return;
    }
    // The template builds the panel's object inactive, so setting the parameter alone would not
    // bring it up.
    _infoPanelAnimator->Object().SetActive(active);
    _infoPanelAnimator->SetInteger(State(), active ? 1 : 0);
}

void ItemCollectionEventPopupView::Open() {
    CollectionEventPopupView::Open();
    if (EventData() != nullptr) {
        SetupImages();
    }
}

void ItemCollectionEventPopupView::SetupImages() {
    const std::shared_ptr<Engine::Sprite> item =
        _imageViewModel != nullptr ? _imageViewModel->GetItemIcon(Api::EventItem) : nullptr;
    // One lookup serves both pictures, and either of them may be unset.
    for (Engine::Image* image : {_itemImage.Get(), _itemTaskImage.Get()}) {
        if (image != nullptr) {
            // The item's picture comes once the event's resources are loaded; until then the drawn one stays.
            if (item != nullptr) {
                image->SetSprite(item);
            }
        }
    }
    // The limit is the label's own box, so resizing it in the template changes where the name is
    // cut. An event without an item name clears the text.
    if (_taskTargetText && EventData() != nullptr) {
        // The server's name, shown as typed and cut with "…" where it is wider than its box.
        const auto& box = static_cast<const Engine::RectTransform&>(_taskTargetText->GetTransform());
        _taskTargetText->SetText(Framework::FittedName(
            *_taskTargetText, Api::TovakEventExtensions::GetItemName(*EventData()).value_or(""),
            box.Rect().width));
    }
}

}  // namespace Tovak::Application::Views
