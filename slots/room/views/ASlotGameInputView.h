#pragma once

#include <memory>

#include "framework/views/ADisposableView.h"
#include "platform/di/Declarations.h"
#include "slots/contracts/ISlotGameService.h"
#include "slots/contracts/SlotGameState.h"

namespace Tovak::Engine {
class AText;
}  // namespace Tovak::Engine

namespace Tovak::SlotClient {

class ISlotViewModel;

// The base of the controls under the machine: they hold no game state, follow every change of the game's
// state and hand the player's input to the game service.
class ASlotGameInputView : public Framework::ADisposableView {
public:
    void Init(std::shared_ptr<ISlotGameService> slotGameService,
              std::shared_ptr<ISlotViewModel> slotGameContainerService) {
        SlotGameService = std::move(slotGameService);
        _slotGameContainerService = std::move(slotGameContainerService);
    }
    using Level = Di::Level<ASlotGameInputView, Framework::ADisposableView>;
    using Injection = Di::Method<&ASlotGameInputView::Init>;

    std::shared_ptr<ISlotGameService> SlotGameService;
    // The slot room model.
    std::shared_ptr<ISlotViewModel> _slotGameContainerService;

protected:
    // The base's start step, then the state reaction on every change and once with the current state.
    void OnStart() override;
    virtual void OnSlotGameStateChanged(SlotGameState state) = 0;

    // The bet may change: Idle with no free spins left.
    bool CanChangeBet(SlotGameState state) const;
    // The text shows the total bet of a spin in the credit format.
    void ShowTotalBet(Engine::AText* text) const;
};

}  // namespace Tovak::SlotClient
