/*
 * Keeps a HUD button in step with the collections service and the eggs' view model. Start-up binds
 * the click and the events, and nearly all egg news leads to one refresh, which clears the badge,
 * the ring and the running countdown before it picks a state from the egg list. The countdown is a
 * one-second interval held in a serial disposable, so setting another disposable there stops the
 * old tick. The animators are steered by an integer, 1 for shown and 0 for hidden.
 */
#include "collections/views/CollectionsIconView.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "fmt/format.h"
#include "framework/logging/Log.h"
#include "framework/time/DateTimeUtils.h"
#include "platform/core/FrameLoop.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"
#include "protocol/api/Egg.pb.h"

namespace Tovak::Application::Views {
namespace {

// Does nothing for a reference that is unset or whose object is gone.
void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (Engine::SceneObject* found = object.Get()) {
        found->SetActive(active);
    }
}

}  // namespace

void CollectionsIconView::Init(std::shared_ptr<ICollectionsService> collectionsService,
                               std::shared_ptr<ICollectionsPopUps> popUps,
                               std::shared_ptr<IEggsViewModel> eggsViewModel) {
    _collectionsService = std::move(collectionsService);
    _popUps = std::move(popUps);
    _eggsViewModel = std::move(eggsViewModel);
}

void CollectionsIconView::OnStart() {
    ADisposableView::OnStart();
    Engine::Ref<CollectionsIconView> self(this);
    if (Engine::Button* open = _openButton.Get()) {
        DisposeOnDestroy().Add(open->OnClickAsObservable().Subscribe([self](Rx::Unit) {
            if (self && self->_popUps != nullptr) {
                (void)self->_popUps->ShowCollectionsPopup().Subscribe();
            }
        }));
    }
    // Features already enabled show the icon at once, with no need of the set-up event. With no
    // service at all neither branch runs and the icon keeps the state it has.
    if (_collectionsService != nullptr && _collectionsService->IsFeatureEnabled()) {
        SetIconState(true);
    } else if (_collectionsService != nullptr) {
        SetIconState(false);
        DisposeOnDestroy().Add(Rx::Observable<>::FromEvent(_collectionsService->OnInitComplete(), Token())
                                   .Subscribe([self](Rx::Unit) {
                                       if (self) {
                                           self->SetIconState(true);
                                       }
                                   }));
    }
    if (_eggsViewModel != nullptr) {
        DisposeOnDestroy().Add(Rx::Observable<>::FromEvent(_eggsViewModel->OnEggOpened(), Token())
                                   .Subscribe([self](const std::string&) {
                                       if (self) {
                                           self->RefreshNotification();
                                       }
                                   }));
        DisposeOnDestroy().Add(Rx::Observable<>::FromEvent(_eggsViewModel->OnEggOpeningStarted(), Token())
                                   .Subscribe([self](const Api::Egg&) {
                                       if (self) {
                                           self->RefreshNotification();
                                       }
                                   }));
        DisposeOnDestroy().Add(
            Rx::Observable<>::FromEvent(_eggsViewModel->OnEggsUpdated(), Token()).Subscribe([self](Rx::Unit) {
                if (self) {
                    self->RefreshNotification();
                }
            }));
        // A ready egg only hides the timer area, without a full refresh. A tick still running ends
        // by itself in UpdateTimer once the end time has passed.
        DisposeOnDestroy().Add(Rx::Observable<>::FromEvent(_eggsViewModel->OnEggReadyToOpen(), Token())
                                   .Subscribe([self](Rx::Unit) {
                                       if (self) {
                                           self->HideTimer();
                                       }
                                   }));
    }
    // Draws the first state from the eggs already known, without waiting for an event.
    RefreshNotification();
}

void CollectionsIconView::OnEnable() {
    ADisposableView::OnEnable();
    // Disabling stopped the tick, so it is built anew here. No time is lost, as the countdown is
    // worked out from the end time and the clock.
    RefreshNotification();
}

void CollectionsIconView::OnDisable() {
    // The empty disposable replaces the interval and so disposes it; a disabled view does not
    // tick.
    _timerUpdateDisposable->Set(Rx::Disposable());
    ADisposableView::OnDisable();
}

void CollectionsIconView::SetIconState(bool visible) {
    if (Engine::Animator* animator = _iconAnimator.Get()) {
        animator->SetInteger(StateParameterName, visible ? 1 : 0);
        animator->Object().SetActive(visible);
    }
}

// The eggs' list and their incubation come with the eggs' view model: the egg in progress counted down each
// second until it is ready, else the eggs waiting counted with "INCUBATE!".
void CollectionsIconView::RefreshNotification() {
    // Everything is switched off first, so each branch below turns on only what it needs and may
    // return early.
    SetActive(_notificationObject, false);
    SetActive(_timerIconObject, false);
    _timerUpdateDisposable->Set(Rx::Disposable());
    const auto eggs = _eggsViewModel != nullptr ? _eggsViewModel->Eggs() : nullptr;
    if (eggs == nullptr) {
        return;
    }
    Engine::Animator* timerArea = _timerAnimator.Get();
    // Showing also activates the object, which may be inactive; hiding only sets the state and
    // leaves the scaling to the animator.
    const auto showTimerArea = [timerArea](int state) {
        if (timerArea != nullptr) {
            if (state == 1) {
                timerArea->Object().SetActive(true);
            }
            timerArea->SetInteger(StateParameterName, state);
        }
    };
    if (_eggsViewModel->HasAnyEggInProgress()) {
        // An egg past its end waits to be opened: the timer area stays hidden, as when the egg became ready,
        // rather than showing an empty pill for a time that has run out.
        if (_eggsViewModel->HasEggToOpen()) {
            HideTimer();
            return;
        }
        // The first egg with an end time is taken as the one incubating; null entries are skipped.
        // If none has one, the badge and the ring stay off and no tick starts.
        const auto started = std::find_if(eggs->begin(), eggs->end(), [](const auto& egg) {
            return egg != nullptr && !egg->incubation_end_time().empty();
        });
        if (started == eggs->end()) {
            return;
        }
        const std::optional<Core::DateTime> end =
            Framework::DateTimeUtils::TryParseFromIso((*started)->incubation_end_time());
        // An end time that cannot be parsed is logged and starts no countdown.
        if (!end) {
            Framework::Log::Error("[CollectionsIconView] unreadable end time \"" +
                                  (*started)->incubation_end_time() + "\"");
            return;
        }
        SetActive(_timerIconObject, true);
        showTimerArea(1);
        // The interval first fires after a second, so the label is written now; otherwise it would
        // keep its old text until then.
        UpdateTimer(*end);
        Engine::Ref<CollectionsIconView> self(this);
        // The tick keeps its own copy of the end time and does not depend on the egg list staying
        // alive.
        const Core::DateTime endTime = *end;
        _timerUpdateDisposable->Set(Rx::Observable<>::Interval(Core::TimeSpan::FromSeconds(1))
                                        .Subscribe([self, endTime](std::int64_t) {
                                            if (self) {
                                                self->UpdateTimer(endTime);
                                            }
                                        }));
        return;
    }
    // Without an egg in progress the area is hidden first, which is the final state for an empty
    // list. With three eggs waiting it is shown again, the badge reads "3" and the label
    // "INCUBATE!".
    showTimerArea(0);
    if (eggs->empty()) {
        return;
    }
    showTimerArea(1);
    SetActive(_notificationObject, true);
    if (Engine::Label* counter = _notificationsCounter.Get()) {
        counter->SetText(std::to_string(eggs->size()));
    }
    if (Engine::Label* label = _timerLabel.Get()) {
        label->SetText("INCUBATE!");
    }
}

// The time left is computed from the clock on each call rather than counted down, so late or
// missed ticks add no drift.
void CollectionsIconView::UpdateTimer(Core::DateTime endTime) {
    const Core::TimeSpan left = endTime - Object().World()->Loop().Clock().UtcNow();
    // Past the end the tick stops and the last text stays. At exactly zero the label is still
    // written, as 00:00:01.
    if (left.TotalSeconds() < 0) {
        _timerUpdateDisposable->Set(Rx::Disposable());
        return;
    }
    if (Engine::Label* label = _timerLabel.Get()) {
        label->SetText(GetTimeLeft(left));
    }
}

void CollectionsIconView::HideTimer() {
    if (Engine::Animator* animator = _timerAnimator.Get()) {
        animator->SetInteger(StateParameterName, 0);
    }
}

std::string CollectionsIconView::GetTimeLeft(Core::TimeSpan left) {
    // The second is added before the split, so it carries over: 59 s left reads 00:01:00.
    const Core::TimeSpan shown = left + Core::TimeSpan::FromSeconds(1);
    // Hours are the total, not wrapped at a day: 26 h left reads 26:00:01. The lower bound keeps a
    // negative span from giving negative hours.
    const long long hours = std::max(0LL, static_cast<long long>(std::floor(shown.TotalHours())));
    return fmt::format("{:02}:{:02}:{:02}", hours, shown.Minutes(), shown.Seconds());
}

}  // namespace Tovak::Application::Views
