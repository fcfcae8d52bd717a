/*
 * Passes a scene's controls on to the reel view and does nothing without one; an empty override
 * strip spins the reel on the strip it already has.
 */
#include "slots/solo/views/SlotReelViewTester.h"

#include "slots/solo/views/SlotReelView.h"

namespace Tovak::Slots {

void SlotReelViewTester::Spin() {
    if (_slotReelView) {
        (void)_slotReelView->Spin(_speed, _accelerationDuration,
                                  _reelOverride.empty() ? nullptr : &_reelOverride);
    }
}

void SlotReelViewTester::Stop() {
    if (_slotReelView) {
        _slotReelView->StopAtOnce();
    }
}

void SlotReelViewTester::LandToTarget() {
    if (_slotReelView) {
        (void)_slotReelView->Land(_target, LandingCurve(), landingDuration);
    }
}

}  // namespace Tovak::Slots
