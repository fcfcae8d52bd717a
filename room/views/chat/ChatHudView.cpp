/*
 * Two small views that switch scene objects on and off from a stream of bools, each holding its
 * subscription until it is destroyed. For the HUD element this matters: it deactivates its own
 * object, and the subscription must outlive that to activate it again.
 */
#include "room/views/chat/ChatHudView.h"

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/widgets/Toggle.h"

namespace Tovak::Application::Views {

void ChatHudView::OnStart() {
    ADisposableView::OnStart();
    if (_luckyDaubService == nullptr) {
        return;
    }
    DisposeOnDestroy().Add(_luckyDaubService->IsLuckyDaubRoutineInProgress().Subscribe(
        [this](bool running) { Object().SetActive(!running); }));
}

void ToggleView::OnStart() {
    ADisposableView::OnStart();
    Engine::Toggle* toggle = Object().GetComponent<Engine::Toggle>();
    if (toggle == nullptr) {
        return;
    }
    DisposeOnDestroy().Add(toggle->OnValueChangedAsObservable().Subscribe([this](bool on) { Show(on); }));
    // Sets both objects from the toggle's present state, so they agree before its first change.
    Show(toggle->IsOn());
}

void ToggleView::Show(bool on) {
    if (Engine::SceneObject* onView = _onView.Get()) {
        onView->SetActive(on);
    }
    if (Engine::SceneObject* offView = _offView.Get()) {
        offView->SetActive(!on);
    }
}

}  // namespace Tovak::Application::Views
