#pragma once

#include <memory>

#include "platform/core/Event.h"
#include "platform/core/IDisposable.h"
#include "platform/rx/CompositeDisposable.h"

namespace Tovak::Framework {
class IMiniGameContainerService;
}  // namespace Tovak::Framework

namespace Tovak::BingoClient {

// The room scene's mini game while none is composed: never open, it answers the round's end as a closed
// mini game does, reporting its animations finished one frame after the mini game is disabled. Without
// an answer the round's end would wait for good and refuse every later bingo call. A scene without a round
// (no mini-game container) gives it nothing to answer.
class ClosedMiniGame final : public Core::IDisposable {
public:
    explicit ClosedMiniGame(const std::shared_ptr<Framework::IMiniGameContainerService>& container);

    void Dispose() override;

private:
    Core::EventConnection stateChanged_;
    Rx::CompositeDisposable answers_;
};

}  // namespace Tovak::BingoClient
