/*
 * Subscribes to the play button for as long as the view lives; a click first starts the slot, then
 * closes the pop-up.
 */
#include "bingo/views/popups/PlaySlotsPopup.h"

#include "platform/engine/ui/widgets/Button.h"

namespace Tovak::BingoClient {

void PlaySlotsPopup::OnStart() {
    APopUpView::OnStart();
    if (Engine::Button* play = _playButton.Get()) {
        play->OnClickAsObservable()
            .Subscribe([this](Rx::Unit) {
                _waitingFlowService->PlaySlot();
                Close();
            })
            .AddTo(*this);
    }
}

}  // namespace Tovak::BingoClient
