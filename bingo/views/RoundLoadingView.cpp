/*
 * Shows the loading group at start and hides it whenever the card list reports a reset.
 */
#include "bingo/views/RoundLoadingView.h"

#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Observable.h"

namespace Tovak::BingoClient {

void RoundLoadingView::OnStart() {
    ABingoView::OnStart();
    if (_loading) {
        _loading->SetActive(true);
    }
    // The callback captures this Ref, not a raw pointer, and tests it before touching _loading.
    Engine::Ref<RoundLoadingView> self(this);
    BingoViewModel->Cards()
        .ObserveReset()
        .Subscribe([self](Rx::Unit) {
            if (self && self->_loading) {
                self->_loading->SetActive(false);
            }
        })
        .AddTo(DisposeOnDestroy());
}

}  // namespace Tovak::BingoClient
