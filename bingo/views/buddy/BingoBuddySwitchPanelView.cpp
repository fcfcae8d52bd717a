/*
 * Binds a toggle to the buddy view model in both directions: a player's change goes through
 * OnToggleClick to the model, and a model change comes back through UpdateState. UpdateState also
 * decides whether the panel and its end time are visible, and keeps a one-second tick alive only
 * while that time is shown.
 */
#include "bingo/views/buddy/BingoBuddySwitchPanelView.h"

#include "framework/utils/NumericUtils.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::BingoClient::Views::BingoBuddy {

void BingoBuddySwitchPanelView::OnStart() {
    ADisposableView::OnStart();
    if (_toggle) {
        connections_->push_back(
            _toggle->OnValueChanged().Connect([this](bool isOn) { OnToggleClick(isOn); }));
    }
    connections_->push_back(_buddy->StateChanged().Connect([this] { UpdateState(); }));
    UpdateState();
}

void BingoBuddySwitchPanelView::OnDestroy() {
    connections_->clear();
    _ticks->reset();
    ADisposableView::OnDestroy();
}

void BingoBuddySwitchPanelView::OnToggleClick(bool isOn) {
    // UpdateState writes the model's value into the toggle; should that raise OnValueChanged, this
    // comparison keeps the same value from being sent back to the model.
    if (isOn != _buddy->IsOn()) {
        _buddy->SetIsOn(isOn);
    }
}

void BingoBuddySwitchPanelView::UpdateState() {
    const bool visible = _buddy->IsActive();
    Object().SetActive(visible);
    // Every update starts without a tick, so both early returns below leave the countdown stopped.
    _ticks->reset();
    if (!visible) {
        return;
    }
    if (_toggle) {
        _toggle->SetIsOn(_buddy->IsOn());
    }
    const bool endTime = _buddy->IsEndTimeVisible();
    if (_panelEndTime) {
        _panelEndTime->SetActive(endTime);
    }
    if (!endTime) {
        return;
    }
    if (_timeService) {
        _ticks->emplace(_timeService->OneSecondTicked().Connect([this] { UpdateEndTime(); }));
    }
    // Shows the right time at once instead of a second later.
    UpdateEndTime();
}

void BingoBuddySwitchPanelView::UpdateEndTime() {
    if (_textEndTime) {
        _textEndTime->SetText(Framework::NumericUtils::GetRemainingShortTime(_buddy->EndsIn().TimeLeft()));
    }
}

}  // namespace Tovak::BingoClient::Views::BingoBuddy
