/*
 * Keeps the state panel in step with the buddy view model: OnStart subscribes and draws once, and
 * a later StateChanged runs UpdateState, which works everything out again from the model.
 * UpdateState settles visibility, mood and start text, and SetState turns the mood into active
 * objects and a message. A one-second tick refreshes the countdown while the buddy period has not
 * started.
 */
#include "bingo/views/buddy/BingoBuddyStatePanelView.h"

#include "framework/sprites/SpriteRendererButton.h"
#include "framework/utils/NumericUtils.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::BingoClient::Views::BingoBuddy {

void BingoBuddyStatePanelView::OnStart() {
    ADisposableView::OnStart();
    if (_buttonInfo) {
        if (auto* button = _buttonInfo->GetComponent<Framework::SpriteRendererButton>()) {
            connections_->push_back(button->onClick().Connect([this] { OnButtonInfoClick(); }));
        }
    }
    connections_->push_back(_buddy->StateChanged().Connect([this] { UpdateState(); }));
    // Draws the state the model already has, without waiting for a change.
    UpdateState();
}

void BingoBuddyStatePanelView::OnDestroy() {
    // The handlers capture this, so they are dropped before the base class is torn down.
    connections_->clear();
    _ticks->reset();
    ADisposableView::OnDestroy();
}

void BingoBuddyStatePanelView::UpdateState() {
    const bool visible = _buddy->IsEnabled() && !_buddy->IsEnded();
    // The connections last until OnDestroy, not until deactivation, so a hidden panel still hears
    // StateChanged and can show itself again.
    Object().SetActive(visible);
    // Dropped on every update and made again only in the waiting branch below, so hiding the panel
    // or starting the period ends the countdown.
    _ticks->reset();
    if (!visible) {
        return;
    }
    if (_buddy->IsStarted()) {
        if (_buddy->IsBuddyRound()) {
            SetState(_buddy->IsOn() ? BuddyState::Waving : BuddyState::Sad);
            return;
        }
        // The period runs but this round is not the buddy's, so a fixed text takes the place of a
        // time.
        UpdateStartTime(NextRoundText);
        SetState(BuddyState::Sleep);
        return;
    }
    if (_timeService) {
        _ticks->emplace(_timeService->OneSecondTicked().Connect([this] { UpdateStartTime(); }));
    }
    // Fills the text at once, or the old one would stand until the first tick.
    UpdateStartTime();
    SetState(BuddyState::Sleep);
}

void BingoBuddyStatePanelView::UpdateStartTime() {
    UpdateStartTime(Framework::NumericUtils::GetRemainingShortTime(_buddy->StartsIn().TimeLeft()));
}

void BingoBuddyStatePanelView::UpdateStartTime(const std::string& text) {
    if (_textStartTime) {
        _textStartTime->SetText(text);
    }
}

void BingoBuddyStatePanelView::SetState(BuddyState state) {
    if (_panelStartTime) {
        _panelStartTime->SetActive(state == BuddyState::Sleep);
    }
    if (_buttonInfo) {
        _buttonInfo->SetActive(state != BuddyState::Sleep);
    }
    // Clearing every icon first leaves none lit when no entry matches the state.
    for (const auto& icon : _stateIcons) {
        if (icon) {
            icon->SetActive(false);
        }
    }
    for (std::size_t index = 0; index < _mapBuddyStates.size(); ++index) {
        if (_mapBuddyStates[index].State != state) {
            continue;
        }
        if (_bubbleMessage) {
            _bubbleMessage->ShowMessage(_mapBuddyStates[index].Message);
        }
        // The icon list may be shorter than the mood list or hold an empty reference; the message
        // is shown all the same.
        if (index < _stateIcons.size() && _stateIcons[index]) {
            _stateIcons[index]->SetActive(true);
        }
        break;
    }
}

void BingoBuddyStatePanelView::OnButtonInfoClick() {
    if (_popUps) {
        _popUps->ShowBingoBuddyInfoPopup({}).Subscribe([](Rx::Unit) {}).AddTo(DisposeOnDestroy());
    }
}

}  // namespace Tovak::BingoClient::Views::BingoBuddy
