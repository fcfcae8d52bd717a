/*
 * Turns clicks on two buttons into multiplier steps: OnStart connects each button to Change, which
 * passes the direction on to the service, and OnDestroy drops the connections.
 */
#include "bingo/views/purchase/MultiplierCardsViewService.h"

#include "framework/contracts/AudioItem.h"
#include "framework/contracts/IAudioService.h"

namespace Tovak::BingoClient {

void MultiplierCardsViewService::OnStart() {
    ADisposableView::OnStart();
    if (_upMultiplierButton) {
        connections_->push_back(_upMultiplierButton->onClick().Connect([this] { Change(true); }));
    }
    if (_downMultiplierButton) {
        connections_->push_back(_downMultiplierButton->onClick().Connect([this] { Change(false); }));
    }
    connections_->push_back(multiplierCardsService_->MultiplierChanged().Connect([] {}));
}

void MultiplierCardsViewService::Change(bool up) {
    // Sound is optional: without an audio service the step still goes through.
    if (AudioService) {
        AudioService->PlaySound(Framework::AudioItem::ButtonTap);
    }
    multiplierCardsService_->ChangeMultiplier(up);
}

void MultiplierCardsViewService::OnDestroy() {
    // The click handlers capture a bare this, so they have to be disconnected before the view
    // goes.
    connections_->clear();
    ADisposableView::OnDestroy();
}

}  // namespace Tovak::BingoClient
