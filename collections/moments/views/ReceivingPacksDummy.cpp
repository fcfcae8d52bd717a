/*
 * Runs the pack opening as a state machine driven by taps, confirms and timers. The steps hang on
 * one serial subscription, `_sequence`, where setting a new timer drops the one before, so at most
 * one step is pending. Opening leads through PackOpened to DealFrom, which calls itself by timer
 * for card after card, and SendAway does the same on the way out. The automatic opening has a
 * subscription of its own, so cancelling it leaves the sequence alone. Card views have to be set
 * before the dealing starts, or no card is dealt.
 */
#include "collections/moments/views/ReceivingPacksDummy.h"

#include <algorithm>

#include "collections/moments/views/CardLayoutContainer.h"
#include "collections/moments/views/MomentsCardView.h"
#include "collections/moments/views/MomentsPackRewardPopUpView.h"
#include "framework/contracts/IAudioService.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/rx/Observable.h"

namespace Tovak::Application::Views {

namespace {

void SetShown(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (Engine::SceneObject* target = object.Get()) {
        target->SetActive(shown);
    }
}

Core::TimeSpan Seconds(float seconds) {
    return Core::TimeSpan::FromSeconds(seconds);
}

}  // namespace

void ReceivingPacksDummy::Play(Framework::AudioItem sound) {
    if (_audioService) {
        _audioService->PlaySound(sound);
    }
}

void ReceivingPacksDummy::GoToNextState() {
    switch (state) {
        case State::Off:
            ShowPack();
            state = State::PackVisible;
            break;
        case State::PackVisible:
        case State::PackOpening:
        case State::PackOpened:
            OpenPack();
            break;
        case State::CardsVisible:
            // Off is set before the cards leave, so stage taps during their departure do nothing.
            state = State::Off;
            SetShown(Starburst, false);
            SetShown(StageUI, false);
            SendAway(0);
            break;
    }
}

void ReceivingPacksDummy::ShowPack() {
    if (CardLayouts) {
        // Hides the card layouts, so that one left on from an earlier pack doesn't show behind the
        // wrapper.
        for (const Engine::Ref<Engine::Transform>& layout : CardLayouts->packContainer) {
            if (layout) {
                layout->Object().SetActive(false);
            }
        }
    }
    SetShown(Starburst, true);
    for (const Engine::Ref<Engine::SceneObject>* each : {&WrapperBasic, &WrapperGold, &WrapperAce}) {
        SetShown(*each, false);
    }
    // The ace wins over gold when both flags are set.
    const Engine::Ref<Engine::SceneObject>& chosen = HasAceCard    ? WrapperAce
                                                     : HasGoldCard ? WrapperGold
                                                                   : WrapperBasic;
    wrapper = chosen.Get();
    SetShown(chosen, true);
}

void ReceivingPacksDummy::OpenPack() {
    // Cancelled before the state check, so whichever of the tap, the confirm and the timer comes
    // first, the automatic opening can't fire afterwards.
    CancelAutoOpen();
    if (state == State::PackOpening || state == State::PackOpened) {
        return;
    }
    state = State::PackOpening;
    Play(Framework::AudioItem::MomentsPackOpen);
    // The wrapper tears open, then leaves: the cards come once it has gone.
    const Core::LivenessToken alive = Token();
    _sequence->Set(Rx::Observable<>::Timer(Seconds(PackOpenDuration)).Subscribe([this, alive](std::int64_t) {
        // The token guards against this view being gone when the timer fires, and the state check
        // against a skip having already moved on.
        if (alive && state == State::PackOpening) {
            PackOpened();
        }
    }));
}

// Reached from the opening timer or straight from a skipping tap; in the second case the timer set
// here replaces the one still pending. The first card follows one `openingInterval` later.
void ReceivingPacksDummy::PackOpened() {
    if (wrapper != nullptr) {
        wrapper->SetActive(false);
    }
    state = State::PackOpened;
    if (CardLayouts) {
        if (Engine::Transform* layout = CardLayouts->GetLayoutContainer(Count)) {
            layout->Object().SetActive(true);
        }
    }
    const Core::LivenessToken alive = Token();
    _sequence->Set(Rx::Observable<>::Timer(Seconds(openingInterval)).Subscribe([this, alive](std::int64_t) {
        if (alive) {
            DealFrom(0);
        }
    }));
}

void ReceivingPacksDummy::DealFrom(std::size_t index) {
    // The smallest of the views, the count and the maximum: nine views with a Count of 9 deal
    // seven. A negative Count is raised to 0 before the cast, which would otherwise turn it into a
    // huge number.
    const std::size_t dealt =
        std::min<std::size_t>({CardViews.size(), static_cast<std::size_t>(std::max(Count, 0)),
                               static_cast<std::size_t>(MaxDealtCards)});
    // One step past the last card ends the dealing, so three cards land 0.15, 0.3 and 0.45 seconds
    // after the wrapper goes and the stage's controls come at 0.6. With nothing to deal this comes
    // at the first step.
    if (index >= dealt) {
        state = State::CardsVisible;
        SetShown(StageUI, true);
        if (_popup != nullptr) {
            _popup->ChangeSubtitle();
        }
        SetShown(WowTitle, false);
        SetShown(AmazingTitle, true);
        return;
    }
    CardViews[index]->PlayShowAnim();
    Play(Framework::AudioItem::MomentsCardLanding);
    const Core::LivenessToken alive = Token();
    _sequence->Set(
        Rx::Observable<>::Timer(Seconds(openingInterval)).Subscribe([this, alive, index](std::int64_t) {
            if (alive) {
                DealFrom(index + 1);
            }
        }));
}

void ReceivingPacksDummy::SendAway(std::size_t index) {
    // The sound comes one interval after the last card starts to leave: with three views at 0.1
    // seconds, the cards go at 0, 0.1 and 0.2 and it plays at 0.3. Without views it plays at once.
    if (index >= CardViews.size()) {
        Play(Framework::AudioItem::MomentsCardFlyAway);
        return;
    }
    CardViews[index]->PlayHideAnim();
    const Core::LivenessToken alive = Token();
    _sequence->Set(
        Rx::Observable<>::Timer(Seconds(closingInterval)).Subscribe([this, alive, index](std::int64_t) {
            if (alive) {
                SendAway(index + 1);
            }
        }));
}

void ReceivingPacksDummy::OnButtonPressed() {
    if (state == State::PackVisible) {
        OpenPack();
        return;
    }
    // Past this test the pack is opening or its cards are being dealt, and the flag lets a single
    // tap through.
    if (_isAnimationSkipped || state == State::Off || state == State::CardsVisible) {
        return;
    }
    _isAnimationSkipped = true;
    CancelAutoOpen();
    SetShown(StageUI, true);
    PackOpened();
}

void ReceivingPacksDummy::ScheduleAutoOpen() {
    const Core::LivenessToken alive = Token();
    autoOpenPending = true;
    _autoOpenDisposable->Set(
        Rx::Observable<>::Timer(Seconds(AutoOpenDelay)).Subscribe([this, alive](std::int64_t) {
            if (alive) {
                // Cleared first, so IsAutoOpenScheduled is already false while the pack opens.
                autoOpenPending = false;
                OpenPack();
            }
        }));
}

void ReceivingPacksDummy::CancelAutoOpen() {
    autoOpenPending = false;
    // Setting an empty disposable drops the pending timer but keeps the holder usable for another
    // ScheduleAutoOpen; disposing the holder itself would end that.
    _autoOpenDisposable->Set(Rx::Disposable());
}

// Both timers are stopped before the base class tears down, so no step runs on a half-destroyed
// view.
void ReceivingPacksDummy::OnDestroy() {
    CancelAutoOpen();
    _sequence->Dispose();
    ADisposableView::OnDestroy();
}

}  // namespace Tovak::Application::Views
