/*
 * Runs the slots' unlock scroll as one timed stream that ends in a finish step. The start goes
 * ahead only while the scroll step is Active, and marks nothing as seen itself. The finish clears
 * the hold and records both steps when the stream completes, so an error in the stream leaves them
 * as they were.
 */
#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>

#include "framework/contracts/FeaturesUnlockSteps.h"
#include "onboarding/contracts/IFeaturesUnlockService.h"
#include "platform/core/FrameLoop.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/widgets/ScrollRect.h"
#include "platform/rx/Observable.h"
#include "slots/minigame/SlotContainerService.h"

namespace Tovak::Application {

using Framework::FeaturesUnlockSteps;

// The slots' unlock shows the lobby's row: the screen is held, the row jumps to its far end and, after a
// moment, scrolls back to its start; then the scroll and select steps are seen and the select hint shows.
void SlotContainerService::PlayUnlockScroll() {
    if (featuresUnlock_ == nullptr ||
        featuresUnlock_->CheckStep(FeaturesUnlockSteps::SlotsScroll) != FeatureUnlockStepStates::Active) {
        return;
    }
    if (Engine::SceneObject* hold = _featureUnlockScrollScreenHold.Get()) {
        hold->SetActive(true);
    }
    if (Engine::ScrollRect* row = _slotsScroll.Get()) {
        row->SetHorizontalNormalizedPosition(1);
    }
    // The elapsed time is shared with the stream's lambda, since it must outlive this call.
    auto scrolled = std::make_shared<double>(0);
    _unlockScroll->Set(Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(UnlockScrollDelay))
                           .SelectMany([](std::int64_t) { return Rx::Observable<>::EveryUpdate(); })
                           .Select([scrolled](std::int64_t) {
                               *scrolled += Core::FrameLoop::Main().DeltaTime();
                               // The share done is capped at 1: at half of UnlockScrollSeconds it
                               // is 0.5 and the row stands at 0.5.
                               return std::min(1.0, *scrolled / UnlockScrollSeconds);
                           })
                           .TakeWhile([](double done) { return done < 1; })
                           .Subscribe(
                               [this](double done) {
                                   if (Engine::ScrollRect* row = _slotsScroll.Get()) {
                                       row->SetHorizontalNormalizedPosition(static_cast<float>(1 - done));
                                   }
                               },
                               [](const std::exception_ptr&) {}, [this] { FinishUnlockScroll(); }));
}

// Uses featuresUnlock_ unchecked: its caller, the stream, starts only after PlayUnlockScroll has
// found it non-null.
void SlotContainerService::FinishUnlockScroll() {
    if (Engine::ScrollRect* row = _slotsScroll.Get()) {
        row->SetHorizontalNormalizedPosition(0);
    }
    if (Engine::SceneObject* hold = _featureUnlockScrollScreenHold.Get()) {
        hold->SetActive(false);
    }
    featuresUnlock_->SetStepState(FeaturesUnlockSteps::SlotsScroll, FeatureUnlockStepStates::Seen);
    featuresUnlock_->SetStepState(FeaturesUnlockSteps::SlotsSelect, FeatureUnlockStepStates::Seen);
    if (Engine::SceneObject* hint = _featureSelectHint.Get()) {
        hint->SetActive(true);
    }
}

}  // namespace Tovak::Application
