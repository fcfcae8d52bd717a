/*
 * Gives the injected stream service the local video surface once the base has started; an unset
 * surface is skipped.
 */
#include "room/views/video/ChromaKeyView.h"

#include "room/contracts/IStreamService.h"

namespace Tovak::Application::Views {

void ChromaKeyView::OnStart() {
    ADisposableView::OnStart();
    if (auto* surface = _localVideoSurface.Get()) {
        _streamService->SetLocalVideoSurface(*surface);
    }
}

}  // namespace Tovak::Application::Views
