/*
 * Decides in each late update which counters draw above the open pop-ups, by switching the sorting
 * override on the counter's own canvas. Prepare must have given the counter that canvas, as Follow
 * passes over one without it. Follow finds out whether tokens are landing at all, then where the
 * pop-ups draw, and then settles each counter by itself.
 */
#include "lobby/views/hud/CounterLift.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "platform/engine/math/Rect.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/rx/Observable.h"

namespace Tovak::Application::Views {

namespace {

// The counter's rectangle on the screen (the bar's overlay canvas: its world is the screen).
Engine::Rect OnScreen(const Framework::FlyingTokenTargetView& counter) {
    // Corner 0 gives the minimum and corner 2, opposite it, the maximum, which holds for a counter
    // that is not rotated.
    const auto corners = counter.Object().TransformAs<Engine::RectTransform>().WorldCorners();
    return Engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

}  // namespace

void CounterLift::Init(Di::Optional<Framework::IOverlayPopUpViewModel> popUps) {
    popUps_ = std::move(popUps);
}

void CounterLift::Prepare(Framework::FlyingTokenTargetView& counter) {
    counter.Object().AddComponent<Engine::Canvas>().SetSortingOrder(LiftedSortingOrder);
    counter.Object().AddComponent<Engine::CanvasGroup>();
}

void CounterLift::OnStart() {
    ADisposableView::OnStart();
    Engine::Ref<CounterLift> self(this);
    Rx::Observable<>::EveryLateUpdate()
        .Subscribe([self](std::int64_t) {
            if (self) {
                self->Follow();
            }
        })
        .AddTo(DisposeOnDestroy());
}

void CounterLift::Follow() {
    // Checked first, so a frame without landing tokens asks the pop-ups nothing. The loop below
    // still runs then, to set back a counter lifted earlier.
    const bool landing = std::any_of(
        _counters.begin(), _counters.end(),
        [](const Engine::Ref<Framework::FlyingTokenTargetView>& c) { return c && c->Usage() > 0; });
    // Where the open pop-ups draw; none (no lift) when none is open or the gatekeeper cannot tell.
    const std::optional<Engine::Rect> popUps = landing && popUps_ != nullptr && popUps_->IsAnyPopupOpened()
                                                   ? popUps_->OpenPopUpsContentRect()
                                                   : std::nullopt;
    for (const Engine::Ref<Framework::FlyingTokenTargetView>& counter : _counters) {
        if (!counter) {
            continue;
        }
        auto* canvas = counter->Object().GetComponent<Engine::Canvas>();
        const bool lifted =
            popUps.has_value() && counter->Usage() > 0 && !popUps->Overlaps(OnScreen(*counter));
        // The canvas's override flag is itself the record of being lifted, so the setters run only
        // on a change. When a lifted counter's Usage falls to 0, lifted is false while the flag is
        // still true, and the counter is set back.
        if (canvas == nullptr || canvas->OverrideSorting() == lifted) {
            continue;
        }
        canvas->SetOverrideSorting(lifted);
        if (auto* group = counter->Object().GetComponent<Engine::CanvasGroup>()) {
            group->SetBlocksRaycasts(!lifted);
        }
    }
}

}  // namespace Tovak::Application::Views
