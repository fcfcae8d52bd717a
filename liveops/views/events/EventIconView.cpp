/*
 * Fills one event's data into the icon's title, animators, countdown and badge. SetData sets them
 * all from the event; afterwards the badge alone is recounted when a stage completes or a pop-up
 * opens, while callers steer size, title and visibility. Each scene reference is tested before
 * use, so a template may leave parts out.
 */
#include "liveops/views/events/EventIconView.h"

#include "framework/ui/FittedName.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "protocol/common/TovakEvent.pb.h"

namespace Tovak::Application::Views {

void EventIconView::OnStart() {
    ABaseEventView::OnStart();
    if (EventService != nullptr) {
        // The id is read at each opening rather than captured here, so the count is for the event
        // the icon holds by then.
        Keep(EventService->PopUpOpened().Connect([this] { RefreshBadge(GetEventId()); }));
    }
}

void EventIconView::SetData(const Api::TovakEvent& event) {
    ABaseEventView::SetData(event);
    if (_titleText) {
        const auto& box = static_cast<const Engine::RectTransform&>(_titleText->GetTransform());
        _titleText->SetText(Framework::FittedName(*_titleText, event.title(), box.Rect().width));
    }
    if (_iconAnimator) {
        _iconAnimator->SetInteger(State(), StateIdle);
    }
    SetTimerState(event);
    RefreshBadge(event.event_id());
}

void EventIconView::OnStageCompleted(const Api::TovakEvent& event) {
    RefreshBadge(event.event_id());
}

void EventIconView::RefreshBadge(const std::string& eventId) {
    if (_badge && EventService != nullptr && !eventId.empty()) {
        _badge->SetCounter(EventService->GetPendingEventRewardsCount(eventId));
    }
}

// Hides the title for either size; a smaller icon gets it back only through a later
// TryShowTitle(true).
void EventIconView::ChangeIconSize(bool bigger) {
    _isTitleUsed = !bigger;
    if (_title) {
        _title->SetActive(false);
    }
}

void EventIconView::TryShowTitle(bool show) {
    if (_title) {
        _title->SetActive(show && _isTitleUsed);
    }
}

void EventIconView::UpdateAnimationState(bool visible) {
    if (visible) {
        if (_iconAnimator) {
            _iconAnimator->SetInteger(State(), StateIdle);
        }
        // Hiding forces the countdown's animator to 0, so showing has to work its state out again
        // from the stored event.
        if (const Api::TovakEvent* event = EventData()) {
            SetTimerState(*event);
        }
    } else {
        if (_iconAnimator) {
            _iconAnimator->SetInteger(State(), StateHidden);
        }
        if (_timerAnimator) {
            _timerAnimator->SetInteger(State(), 0);
        }
    }
    Object().SetActive(visible);
}

void EventIconView::ShowLoading() {
    if (_loading) {
        _loading->SetActive(true);
    }
}

}  // namespace Tovak::Application::Views
