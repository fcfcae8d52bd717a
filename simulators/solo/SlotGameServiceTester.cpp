/*
 * Passes bet and spin requests on to the solo game service that sits on the same object. Each
 * method checks the pointer first, so without a service the actions do nothing and the bet reads
 * 0.
 */
#include "simulators/solo/SlotGameServiceTester.h"

#include "platform/engine/scene/SceneObject.h"
#include "slots/contracts/solo/ISlotGameService.h"

namespace Tovak::Slots {

void SlotGameServiceTester::OnCreate() {
    // Looked up here and kept, so the service must be on the object before this runs.
    _slotGameService = Object().GetComponent<ISlotGameService>();
}

int SlotGameServiceTester::BetPerLine() const {
    return _slotGameService != nullptr ? _slotGameService->BetPerLine() : 0;
}

void SlotGameServiceTester::Spin() {
    if (_slotGameService != nullptr) {
        _slotGameService->Spin(false);
    }
}

void SlotGameServiceTester::IncreaseBetPerLine() {
    if (_slotGameService != nullptr) {
        _slotGameService->IncreaseBetPerLine();
    }
}

void SlotGameServiceTester::DecreaseBetPerLine() {
    if (_slotGameService != nullptr) {
        _slotGameService->DecreaseBetPerLine();
    }
}

}  // namespace Tovak::Slots
