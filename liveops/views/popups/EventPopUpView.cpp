/*
 * Shows one running event. SetData takes a copy of it from the event service, fills the button,
 * body and countdown, requests the picture and reports the showing; Open closes the pop-up again
 * when no event was found. A one-second timer refreshes the countdown and closes the pop-up after
 * the event's end. Close goes through Confirm, which marks the feature steps as seen, ends the
 * guide animation and stops the timer. The timer and the picture request sit in replaceable slots,
 * so a second SetData takes over from the first.
 */
#include "liveops/views/popups/EventPopUpView.h"

#include <fmt/format.h>

#include <utility>

#include "framework/Config.h"
#include "framework/analytics/AnalyticsData.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/analytics/AnalyticsHook.h"
#include "framework/contracts/FeaturesUnlockSteps.h"
#include "framework/logging/Log.h"
#include "framework/ui/FittedName.h"
#include "framework/utils/NumericUtils.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/rx/Observable.h"
#include "protocol/TovakEventExtensions.h"
#include "protocol/common/TovakEvent.pb.h"

namespace Tovak::Application::Views {
namespace {

// The countdown text and the end checks read the same frame-loop clock, so they agree on when the
// event is over.
Core::DateTime UtcNow() {
    return Core::FrameLoop::Main().Clock().UtcNow();
}

}  // namespace

void EventPopUpView::Init(std::shared_ptr<IEventService> eventService,
                          Di::Optional<IFeaturesUnlockService> featuresUnlockService,
                          Di::Optional<Framework::IApplicationService> applicationService,
                          Di::Optional<Framework::IImageViewModel> imageViewModel) {
    _eventService = std::move(eventService);
    _featuresUnlockService = std::move(featuresUnlockService);
    ApplicationService = std::move(applicationService);
    _imageViewModel = std::move(imageViewModel);
}

void EventPopUpView::SetData(const std::string& eventId) {
    eventId_ = eventId;
    // Cleared first, so a refill with an event that has ended does not go on showing the previous
    // one.
    eventData_.reset();
    if (_eventService != nullptr) {
        if (std::optional<Api::TovakEvent> event = _eventService->GetActiveEvent(eventId)) {
            eventData_ = std::make_shared<Api::TovakEvent>(std::move(*event));
        }
    }
    if (!eventData_) {
        // It ended between the request and the filling: Open closes it at once.
        Framework::Log::Warn(fmt::format("[Events]: the pop-up of {} has no running event to show", eventId));
        return;
    }
    const Api::TovakEvent& event = *eventData_;
    if (_buttonImage) {
        // A colour that cannot be parsed falls back to plain green.
        _buttonImage->SetColor(
            Engine::Color::TryParseHtml(event.button_color()).value_or(Engine::Color(0, 1, 0, 1)));
    }
    if (_buttonText) {
        // The server's text, shown as it is and cut with "…" where it is wider than the button.
        const auto& box = static_cast<const Engine::RectTransform&>(_buttonText->GetTransform());
        _buttonText->SetText(
            event.button_text().empty()
                ? std::string(PlayNowText)
                : Framework::FittedName(*_buttonText, event.button_text(), box.Rect().width));
    }
    if (_timer) {
        _timer->Transform().SetLocalScale({1, 1, 1});
    }
    // Hidden first and shown again only for an active step, so a refill does not keep an old mark.
    if (_newEventText) {
        _newEventText->SetActive(false);
    }
    if (_featuresUnlockService != nullptr &&
        _featuresUnlockService->CheckStep(Framework::FeaturesUnlockSteps::EventsShow) ==
            FeatureUnlockStepStates::Active) {
        if (_newEventText) {
            _newEventText->SetActive(true);
        }
        // The flag lets a repeated SetData start the animation only once, so that one finish
        // balances it.
        if (!guideAnimation_) {
            guideAnimation_ = true;
            _featuresUnlockService->AnimationStart();
        }
    }
    if (_logicView) {
        _logicView->SetView(event, _eventService->GetPendingEventRewardsCount(eventId),
                            _eventService->GetLastProgress(eventId));
    }
    _endTime = Api::TovakEventExtensions::GetEndTime(event);
    // Hiding the timer affects only the display: with an end time set, the ticking below still
    // runs and closes the pop-up.
    if (_timer) {
        _timer->SetActive(!event.hide_timer() && _endTime.has_value());
    }
    if (_endTime) {
        // The interval first ticks after a second, so the text is written once right away.
        UpdateTimer();
        StartTimer();
    }
    // The loading look is set before the request, or a callback made at once would have its
    // picture hidden again.
    if (_picture) {
        _picture->Object().SetActive(false);
    }
    if (_loading) {
        _loading->SetActive(true);
    }
    // Empties the slot even when no new request follows, so an earlier event's picture is not
    // awaited any longer.
    _imageLoading->Set(Rx::Disposable());
    if (_imageViewModel != nullptr) {
        _imageLoading->Set(_imageViewModel->RequestTexture2D(
            event.popup_image_url(),
            [this](std::shared_ptr<Engine::Texture> texture) { SetTexture(std::move(texture)); }));
    }
    // The service needs no test here: an event can only have come from it.
    _eventService->TrackOpenedPopup(eventId);
    const int stage = event.has_staged_data() ? event.staged_data().stage_number() : 0;
    const bool inGame = ApplicationService != nullptr && ApplicationService->IsAnyGameState();
    const Framework::AnalyticsData data{
        {"event_name", event.event_name()}, {"event_stage", stage}, {"location", inGame ? "round" : "lobby"}};
    Framework::AnalyticsEvent::Send(Framework::AnalyticsHook::event_popup_shown, data);
    // The data is captured by value because the closing report is sent after this call has
    // returned. It repeats the stage and location of the showing, even if the player has moved
    // since.
    SetDoOnClose([data] {
        Framework::AnalyticsEvent::SendLimited(20, Framework::AnalyticsHook::event_popup_closed, data);
    });
}

void EventPopUpView::Open() {
    // The base class has the same short name, so the qualifier is what keeps this from calling
    // itself.
    Application::EventPopUpView::Open();
    if (!eventData_) {
        Close();
    }
}

void EventPopUpView::SetTexture(std::shared_ptr<Engine::Texture> texture) {
    // A missing picture keeps the loading mark.
    if (texture == nullptr) {
        return;
    }
    if (_picture) {
        _picture->Object().SetActive(true);
        _picture->SetTexture(std::move(texture));
    }
    if (_loading) {
        _loading->SetActive(false);
    }
}

void EventPopUpView::UpdateTimer() {
    if (!_timerText || !_endTime) {
        return;
    }
    _timerText->SetText(UtcNow() > *_endTime
                            ? std::string("00:00:00")
                            : Framework::NumericUtils::GetRemainingShortTime(UtcNow(), *_endTime));
}

// Once the event has ended the pop-up has nothing left to show, and closes.
void EventPopUpView::StartTimer() {
    // Drops a running interval first, so a second SetData does not leave two ticking.
    _timerUpdateDisposable->Set(Rx::Disposable());
    if (!_endTime || UtcNow() > *_endTime) {
        UpdateTimer();
        return;
    }
    _timerUpdateDisposable->Set(
        Rx::Observable<>::Interval(Core::TimeSpan::FromSeconds(1), Core::TimeKind::Wall)
            .Subscribe([this](std::int64_t) {
                // The text is refreshed before the end check, so the last tick leaves "00:00:00".
                UpdateTimer();
                if (_endTime && UtcNow() > *_endTime) {
                    _timerUpdateDisposable->Set(Rx::Disposable());
                    Close();
                }
            }));
}

void EventPopUpView::FinishGuideAnimation() {
    if (guideAnimation_) {
        // Cleared before the call, so Confirm followed by OnDestroy finishes the animation only
        // once.
        guideAnimation_ = false;
        if (_featuresUnlockService != nullptr) {
            _featuresUnlockService->AnimationFinish();
        }
    }
}

void EventPopUpView::Confirm() {
    // The flag stops a nested call while the base is closing, and IsClosed stops a later one, so
    // the closing is tracked once.
    if (closing_ || IsClosed()) {
        return;
    }
    closing_ = true;
    if (_featuresUnlockService != nullptr && Framework::Config::FeaturesUnlockEnabled() &&
        _featuresUnlockService->CheckStep(Framework::FeaturesUnlockSteps::EventsShow) ==
            FeatureUnlockStepStates::Active) {
        _featuresUnlockService->SetStepState(Framework::FeaturesUnlockSteps::EventsShow,
                                             FeatureUnlockStepStates::Seen);
        _featuresUnlockService->SetStepState(Framework::FeaturesUnlockSteps::EventsIconAppear,
                                             FeatureUnlockStepStates::Seen);
    }
    if (_eventService != nullptr && !eventId_.empty()) {
        _eventService->TrackClosedPopup(eventId_);
    }
    FinishGuideAnimation();
    _timerUpdateDisposable->Set(Rx::Disposable());
    // Calls the base's Close directly; this class's own Close would lead back into Confirm.
    Application::EventPopUpView::Close();
    closing_ = false;
}

void EventPopUpView::Close() {
    Confirm();
    // An empty disposable drops the request but leaves the slot in place; OnDestroy disposes of
    // the slot itself.
    _imageLoading->Set(Rx::Disposable());
}

void EventPopUpView::OnDestroy() {
    // Covers a view destroyed without having been closed, which would otherwise leave the guide
    // animation started.
    FinishGuideAnimation();
    _timerUpdateDisposable->Dispose();
    _imageLoading->Dispose();
    Application::EventPopUpView::OnDestroy();
}

}  // namespace Tovak::Application::Views
