#include "lobby/views/hud/CounterLift.h"

#include <cstdint>
#include <utility>

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/rx/Observable.h"

namespace Tovak::Application::Views {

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
    const bool popUpOpen = popUps_ != nullptr && popUps_->IsAnyPopupOpened();
    for (const Engine::Ref<Framework::FlyingTokenTargetView>& counter : _counters) {
        if (!counter) {
            continue;
        }
        auto* canvas = counter->Object().GetComponent<Engine::Canvas>();
        const bool lifted = popUpOpen && counter->Usage() > 0;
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
