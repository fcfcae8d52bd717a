/*
 * Shows one event as an icon with a picture, timer and progress bar, and keeps its own copy of the
 * event as the state currently on display. An update compares that copy with the new event: a
 * higher stage is played stage by stage through callbacks, a higher count just raises the bar, and
 * the copy is replaced at the end. Init has to supply the event service before a tap or a stage
 * walk can use it. Callbacks of the walk check a liveness token, since the view may be destroyed
 * between two steps.
 */
#include "liveops/views/events/ABaseEventView.h"

#include <fmt/format.h>

#include <optional>
#include <utility>

#include "framework/logging/Log.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Observable.h"
#include "protocol/TovakEventExtensions.h"
#include "protocol/common/TovakEvent.pb.h"

namespace Tovak::Application::Views {

int ABaseEventView::State() {
    // The name is hashed once and the value is reused for both the icon's and the timer's
    // animator.
    static const int state = Engine::Animator::StringToHash("state");
    return state;
}

ABaseEventView::ABaseEventView() = default;
// Copies the base and the references to parts, nothing else. The held event, connections, running
// request and service are not carried over, so a copy needs its own Init and SetData.
ABaseEventView::ABaseEventView(const ABaseEventView& other)
    : Framework::ADisposableView(other),
      _eventIconTimer(other._eventIconTimer),
      _openPopupButton(other._openPopupButton),
      _loading(other._loading),
      _iconImage(other._iconImage),
      _progressBar(other._progressBar),
      _iconAnimator(other._iconAnimator),
      _timerAnimator(other._timerAnimator),
      _defaultIconImage(other._defaultIconImage) {}
ABaseEventView::~ABaseEventView() = default;

void ABaseEventView::Init(
    std::shared_ptr<IEventService> eventService,
    Di::Optional<Framework::ITransparentLoadingScreenViewModel> transparentLoadingScreenViewModel) {
    EventService = std::move(eventService);
    _transparentLoadingScreenViewModel = std::move(transparentLoadingScreenViewModel);
}

void ABaseEventView::OnStart() {
    ADisposableView::OnStart();
    if (_openPopupButton) {
        Keep(_openPopupButton->OnClick().Connect([this] { OnOpenPopupClick(); }));
    }
    if (_eventIconTimer) {
        Keep(_eventIconTimer->TimerEndedEvent().Connect([this] { OnTimerEnd(); }));
    }
    if (_progressBar) {
        Keep(_progressBar->AnimationCompleted->Connect([this] { OnProgressAnimationCompleted(); }));
    }
}

void ABaseEventView::OnDestroy() {
    connections_->clear();
    // Disposing the request runs its Finally, which uses the button and the loading screen, so it
    // comes before the base class tears the view down.
    popUpRequest_->Dispose();
    ADisposableView::OnDestroy();
}

std::string ABaseEventView::GetEventId() const {
    return eventData_ ? eventData_->event_id() : std::string();
}

void ABaseEventView::SetData(const Api::TovakEvent& event) {
    eventData_ = std::make_unique<Api::TovakEvent>(event);
    if (_iconImage) {
        // Remembers the picture shown at this moment as the fallback for SetTexture, so SetData
        // should come before the event's own picture is set.
        _defaultIconImage = _iconImage->Texture();
    }
    const int progress = Api::TovakEventExtensions::GetCurrentProgress(event);
    if (_progressBar) {
        // Start and end are the same value, so the bar simply stands there: 3 of 10 is passed as
        // 3, 3, 10 without animation.
        _progressBar->SetValue(progress, progress, Api::TovakEventExtensions::GetTargetProgress(event),
                               false);
    }
    if (_eventIconTimer) {
        // An event without an end time runs until the server drops it: no countdown, and no end to raise.
        if (const std::optional<Core::DateTime> end = Api::TovakEventExtensions::GetEndTime(event)) {
            _eventIconTimer->SetEndTime(*end);
            _eventIconTimer->SetTimerActive(true);
        } else {
            _eventIconTimer->SetTimerActive(false);
        }
    }
}

void ABaseEventView::SetTimerState(const Api::TovakEvent& event) {
    if (_timerAnimator) {
        const bool shown = !event.hide_timer() && Api::TovakEventExtensions::GetEndTime(event).has_value();
        _timerAnimator->SetInteger(State(), shown ? 1 : 0);
    }
}

void ABaseEventView::SetTexture(std::shared_ptr<Engine::Texture> texture) {
    if (_iconImage) {
        // A null texture brings back the default picture. The loading marker goes off in either
        // case, so a failed download does not leave it running.
        _iconImage->SetTexture(texture != nullptr ? std::move(texture) : _defaultIconImage);
    }
    if (_loading) {
        _loading->SetActive(false);
    }
}

void ABaseEventView::OnOpenPopupClick() {
    if (!eventData_ || EventService == nullptr) {
        return;
    }
    if (_openPopupButton) {
        // Locked until the request ends, so a second tap cannot start another one.
        _openPopupButton->SetInteractable(false);
    }
    if (_transparentLoadingScreenViewModel) {
        _transparentLoadingScreenViewModel->SetLoadingScreenActive(true);
    }
    // However the request ends (a value, an error, or completing empty), the button comes back and the
    // loading screen goes off; a destroyed icon turns the screen off too.
    const auto restore = [this] {
        if (_openPopupButton) {
            _openPopupButton->SetInteractable(true);
        }
        if (_transparentLoadingScreenViewModel) {
            _transparentLoadingScreenViewModel->SetLoadingScreenActive(false);
        }
    };
    const std::string id = eventData_->event_id();
    // Ends an earlier request, and with it its Finally, before the new one is subscribed.
    popUpRequest_->Set(Rx::Disposable());
    popUpRequest_->Set(EventService->ShowEventPopup(id).Take(1).Finally(restore).Subscribe(
        [](Rx::Unit) {},
        [id](std::exception_ptr) {
            Framework::Log::Warn(fmt::format("[Events]: the pop-up of {} did not open", id));
        },
        [] {}));
}

void ABaseEventView::OnTimerEnd() {
    if (EventService != nullptr && eventData_) {
        EventService->RemoveEvent(eventData_->event_id());
    }
}

void ABaseEventView::OnProgressAnimationCompleted() {
    // Falls back to idle only from the rising state; a stage completion that has begun in the
    // meantime is left to finish.
    if (_iconAnimator && _iconAnimator->GetInteger(State()) == StateRising) {
        _iconAnimator->SetInteger(State(), StateIdle);
    }
}

void ABaseEventView::SetIconState(int state) {
    if (_iconAnimator) {
        _iconAnimator->SetInteger(State(), state);
    }
}

void ABaseEventView::UpdateProgress(const Api::TovakEvent& event) {
    UpdateProgressAsync(event, nullptr);
}

void ABaseEventView::UpdateProgressAsync(const Api::TovakEvent& event, std::function<void()> done) {
    // With nothing held there is nothing to animate from, so the first update just sets the data.
    if (!eventData_) {
        SetData(event);
        if (done) {
            done();
        }
        return;
    }
    const int heldStage = Api::TovakEventExtensions::GetCurrentStage(*eventData_);
    const int newStage = Api::TovakEventExtensions::GetCurrentStage(event);
    const int heldProgress = Api::TovakEventExtensions::GetCurrentProgress(*eventData_);
    const int newProgress = Api::TovakEventExtensions::GetCurrentProgress(event);
    Framework::Log::Info(fmt::format("[Events]: UpdateProgress(): {} Stage={}->{} Progress={}->{}",
                                     Object().ActiveSelf() ? "True" : "False", heldStage, newStage,
                                     heldProgress, newProgress));
    // A walk runs on after this call returns, so it works on a shared copy and not on the caller's
    // reference.
    auto target = std::make_shared<Api::TovakEvent>(event);
    // The held event is replaced only at the end, because the bar's animation reads its starting
    // count from it. The caller's callback comes last and already sees the new state.
    auto finish = [this, target, done = std::move(done)] {
        SetTimerState(*target);
        eventData_ = std::make_unique<Api::TovakEvent>(*target);
        if (done) {
            done();
        }
    };
    // A change of stage is decided before the count, since the count restarts with each stage:
    // from stage 1 at 4 to stage 2 at 1 is an advance. The walk calls finish itself, hence the
    // return.
    if (heldStage < newStage) {
        WalkStages(target, std::move(finish));
        return;
    }
    if (heldProgress < newProgress) {
        TryIncreaseStageProgress(event);
    }
    finish();
}

// One completed stage per pass: the bar fills, the held copy moves to the next stage at 0, the icon plays
// the stage's completion, and a stage still short of the new one fetches its task. Then the bar rises to
// the new count.
void ABaseEventView::WalkStages(std::shared_ptr<Api::TovakEvent> target, std::function<void()> done) {
    // The walk ends here. From stage 1 at 3 of 5 to stage 3 at 2 of 10, the bar goes from 3 to 5,
    // then from 0 to the fetched count of stage 2, and finally from 0 to 2 of 10.
    if (Api::TovakEventExtensions::GetCurrentStage(*eventData_) >=
        Api::TovakEventExtensions::GetCurrentStage(*target)) {
        TryIncreaseStageProgress(*target);
        OnStageCompleted(*target);
        done();
        return;
    }
    const Core::LivenessToken alive = Token();
    const int held = Api::TovakEventExtensions::GetCurrentProgress(*eventData_);
    const int count = Api::TovakEventExtensions::GetTargetProgress(*eventData_);
    auto afterFill = [this, alive, target, done = std::move(done)]() mutable {
        if (!alive) {
            return;
        }
        Api::TovakEventExtensions::SetCurrentStage(
            *eventData_, Api::TovakEventExtensions::GetCurrentStage(*eventData_) + 1);
        Api::TovakEventExtensions::SetCurrentProgress(*eventData_, 0);
        HandleIconAnimation([this, alive, target, done = std::move(done)]() mutable {
            if (!alive) {
                return;
            }
            if (Api::TovakEventExtensions::GetCurrentStage(*eventData_) >=
                Api::TovakEventExtensions::GetCurrentStage(*target)) {
                WalkStages(target, std::move(done));
                return;
            }
            auto next = [this, alive, target,
                         done = std::move(done)](const Api::StagedEventData& stage) mutable {
                if (!alive) {
                    return;
                }
                // An empty record leaves the previous target count and payout in place, and the
                // walk continues with them.
                if (stage.has_event_data()) {
                    if (Api::BasicEventData* task =
                            Api::TovakEventExtensions::GetMutableEventData(*eventData_)) {
                        task->set_target_count(stage.event_data().target_count());
                        *task->mutable_payout() = stage.event_data().payout();
                    }
                }
                OnStageCompleted(*eventData_);
                WalkStages(target, std::move(done));
            };
            // The value and error handlers share one continuation, so the moved callback exists
            // once. Take(1) ends the stream after a value, so the two do not both run.
            auto shared = std::make_shared<decltype(next)>(std::move(next));
            // The service answers an empty record on any failure; an error still goes on with the walk.
            DisposeOnDestroy().Add(
                EventService
                    ->GetEventDataForStage(eventData_->event_id(),
                                           Api::TovakEventExtensions::GetCurrentStage(*eventData_))
                    .Take(1)
                    .Subscribe([shared](const Api::StagedEventData& stage) { (*shared)(stage); },
                               [shared](std::exception_ptr) { (*shared)(Api::StagedEventData()); }, [] {}));
        });
    };
    if (_progressBar) {
        _progressBar->SetValue(held, count, count, true, std::move(afterFill));
    } else {
        afterFill();
    }
}

void ABaseEventView::TryIncreaseStageProgress(const Api::TovakEvent& event) {
    if (_progressBar) {
        // Starts at the held count, so this has to run before the held event is replaced.
        _progressBar->SetValue(Api::TovakEventExtensions::GetCurrentProgress(*eventData_),
                               Api::TovakEventExtensions::GetCurrentProgress(event),
                               Api::TovakEventExtensions::GetTargetProgress(event), true);
    }
    SetIconState(StateRising);
}

void ABaseEventView::HandleIconAnimation(std::function<void()> then) {
    if (!_iconAnimator) {
        then();
        return;
    }
    SetIconState(StateStageCompleted);
    const Core::LivenessToken alive = Token();
    // The completed state is kept until the next frame so that the animator can pick it up, then
    // goes back to idle unless something else has changed it. Without an animator the continuation
    // runs immediately, in the same call.
    DisposeOnDestroy().Add(
        Rx::Observable<>::NextFrame().Subscribe([this, alive, then = std::move(then)](Rx::Unit) {
            if (!alive) {
                return;
            }
            if (_iconAnimator && _iconAnimator->GetInteger(State()) == StateStageCompleted) {
                SetIconState(StateIdle);
            }
            then();
        }));
}

}  // namespace Tovak::Application::Views
