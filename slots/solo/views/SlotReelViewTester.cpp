#include "slots/solo/views/SlotReelViewTester.h"

#include "platform/engine/scene/SceneObject.h"
#include "slots/solo/views/SlotReelView.h"

namespace Tovak::Slots {

void SlotReelViewTester::OnCreate() {
    _slotReelView = Object().GetComponent<SlotReelView>();
}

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
        (void)_slotReelView->Land(_target, landingCurve ? &*landingCurve : nullptr, landingDuration);
    }
}

}  // namespace Tovak::Slots
