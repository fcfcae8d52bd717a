/*
 * Makes a pop-up take pointer input only from its opening until its close animation ends, through
 * the canvas group on the same object.
 */
#include "lobby/views/popups/PopUpInputGate.h"

#include "framework/popups/APopUpView.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/rx/Observable.h"

namespace Tovak::Application::Views {

void PopUpInputGate::OnCreate() {
    SetBlocks(false);
}

void PopUpInputGate::OnStart() {
    ADisposableView::OnStart();
    auto* popUp = Object().GetComponent<Framework::APopUpView>();
    if (popUp == nullptr) {
        // Without a pop-up view here nothing reopens the gate, so it stays as OnCreate left it.
        return;
    }
    DisposeOnDestroy().Add(popUp->OpenedAsObservable().Subscribe([this](Rx::Unit) { SetBlocks(true); }));
    DisposeOnDestroy().Add(
        popUp->CloseAnimationFinishedAsObservable().Subscribe([this](Rx::Unit) { SetBlocks(false); }));
}

void PopUpInputGate::SetBlocks(bool blocks) {
    Object().GetOrAddComponent<Engine::CanvasGroup>().SetBlocksRaycasts(blocks);
}

}  // namespace Tovak::Application::Views
