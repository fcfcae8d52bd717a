/*
 * Shows the collection tutorial's hints when the collections service raises a step number, and
 * takes each down again with a timer. The service stays in charge of the order: after step 2 the
 * controller only asks for step 3, and shows it when the service raises it.
 */
#include "bingo/views/tutorial/CollectionTutorialController.h"

#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Observable.h"

namespace Tovak::BingoClient {

namespace {

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

}  // namespace

void CollectionTutorialController::OnStart() {
    ADisposableView::OnStart();
    for (const auto* step : {&_step1, &_step1OneCard, &_step2, &_step3}) {
        SetActive(*step, false);
    }
    connections_->push_back(_collectionsService->TutorialStepTriggered().Connect(
        [this](int step) { OnTutorialStepTriggered(step); }));
}

// The service is shared and may outlive this view, and the handler holds a bare this, so the
// connection must go with the view.
void CollectionTutorialController::OnDestroy() {
    connections_->clear();
    ADisposableView::OnDestroy();
}

// The timer is dropped on destroy, and the reference is checked as well before the action gets the
// controller.
void CollectionTutorialController::After(double seconds,
                                         std::function<void(CollectionTutorialController&)> action) {
    Engine::Ref<CollectionTutorialController> self(this);
    Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(seconds))
        .Subscribe([self, action = std::move(action)](std::int64_t) {
            if (self) {
                action(*self);
            }
        })
        .AddTo(DisposeOnDestroy());
}

void CollectionTutorialController::OnTutorialStepTriggered(int step) {
    switch (step) {
        case 1: {
            // Without a view model, or with no cards or several, the general form is shown.
            const bool oneCard = _bingoViewModel && _bingoViewModel->GetCards(false).size() == 1;
            SetActive(oneCard ? _step1OneCard : _step1, true);
            _collectionsService->SetSwipeLock(true);
            After(Step1Seconds, [](CollectionTutorialController& self) {
                self._collectionsService->SetSwipeLock(false);
                // Both forms are hidden, so the timer need not remember which one was shown.
                SetActive(self._step1, false);
                SetActive(self._step1OneCard, false);
            });
            break;
        }
        case 2:
            SetActive(_step2, true);
            After(Step2Seconds, [](CollectionTutorialController& self) {
                SetActive(self._step2, false);
                // Started from inside the first timer, so the request goes out 2 + 1 = 3 s after
                // step 2 appeared.
                self.After(Step3DelaySeconds, [](CollectionTutorialController& later) {
                    later._collectionsService->TryStartTutorial(3);
                });
            });
            break;
        case 3:
            SetActive(_step3, true);
            After(Step3Seconds, [](CollectionTutorialController& self) { SetActive(self._step3, false); });
            break;
        default:
            break;
    }
}

}  // namespace Tovak::BingoClient
