/*
 * Hooks SetLoadingScreenActive to the service's event in OnStart; without a service nothing is
 * hooked up and the screen keeps the state it was built in.
 */
#include "lobby/views/loading/BaseLoadingScreenView.h"

#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Observable.h"

namespace Tovak::Application::Views {

void BaseLoadingScreenView::OnStart() {
    ADisposableView::OnStart();
    if (!LoadingScreenViewModel) {
        return;
    }
    // Checked at each event, so a call after the view is gone does nothing.
    Engine::Ref<BaseLoadingScreenView> self(this);
    Rx::Observable<>::FromEvent(LoadingScreenViewModel->LoadingScreenSetActive())
        .Subscribe([self](bool active) {
            if (self) {
                self->SetLoadingScreenActive(active);
            }
        })
        .AddTo(DisposeOnDestroy());
}

void BaseLoadingScreenView::SetLoadingScreenActive(bool active) {
    if (_loadingScreen) {
        _loadingScreen->SetActive(active);
    }
}

}  // namespace Tovak::Application::Views
