/*
 * Answers each change to the disabled state with one report of finished animations on the next
 * frame, holding the container weakly so that a late answer to a vanished container does nothing.
 */
#include "bingo/ClosedMiniGame.h"

#include "framework/contracts/IMiniGameContainerService.h"
#include "platform/rx/Observable.h"

namespace Tovak::BingoClient {

ClosedMiniGame::ClosedMiniGame(const std::shared_ptr<Framework::IMiniGameContainerService>& container) {
    if (container == nullptr) {
        return;
    }
    std::weak_ptr<Framework::IMiniGameContainerService> weak = container;
    stateChanged_ = container->MiniGameStateChanged().Connect([this, weak](Framework::MiniGameState state) {
        if (state != Framework::MiniGameState::Disabled) {
            return;
        }
        answers_.Add(Rx::Observable<>::NextFrame().Subscribe([weak](const Rx::Unit&) {
            if (auto service = weak.lock()) {
                service->MiniGameAnimationsFinished();
            }
        }));
    });
}

void ClosedMiniGame::Dispose() {
    // Disconnected first, so that no state change can add an answer while the pending ones are
    // dropped.
    stateChanged_.Disconnect();
    answers_.Dispose();
}

}  // namespace Tovak::BingoClient
