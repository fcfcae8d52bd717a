/*
 * Covers payment and the spin's two ways of answering: at once, or parked in heldSpin_ until
 * AnswerSpin or FailSpin takes it out.
 */
#include "slots/contracts/testing/FakeSlotGameContainerService.h"

namespace Tovak::Slots {

bool FakeSlotGameContainerService::PayForSpin(int coinAmount, bool isFreeSpin) {
    calls->emplace_back("PayForSpin(" + std::to_string(coinAmount) + ", " + (isFreeSpin ? "true" : "false") +
                        ")");
    // The refusal is logged too; with canPay off, a free spin still gets true.
    return canPay || isFreeSpin;
}

Rx::Observable<Rx::Unit> FakeSlotGameContainerService::Spin(int betPerLineIndex) {
    calls->emplace_back("Spin(" + std::to_string(betPerLineIndex) + ")");
    if (!holdSpins) {
        xpReward.SetValueAndForceNotify(xpReward.Value());
        return Rx::Observable<>::ReturnUnit();
    }
    heldSpin_ = std::make_shared<Rx::Subject<Rx::Unit>>();
    return *heldSpin_;
}

void FakeSlotGameContainerService::AnswerSpin() {
    // Moved out before anything is raised, so IsSpinHeld is already false in the handlers, and a
    // Spin started from one can park its own subject.
    std::shared_ptr<Rx::Subject<Rx::Unit>> held = std::move(heldSpin_);
    xpReward.SetValueAndForceNotify(xpReward.Value());
    if (held) {
        held->EmitAndComplete(Rx::Unit{});
    }
}

void FakeSlotGameContainerService::FailSpin(std::exception_ptr error) {
    std::shared_ptr<Rx::Subject<Rx::Unit>> held = std::move(heldSpin_);
    if (held) {
        held->OnError(std::move(error));
    }
}

Rx::Observable<Rx::Unit> FakeSlotGameContainerService::FinalizeSpin() {
    calls->emplace_back("FinalizeSpin");
    return Rx::Observable<>::ReturnUnit();
}

}  // namespace Tovak::Slots
