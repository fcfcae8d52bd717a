/*
 * Turns the scene's test controls into calls on the reel view; every call drops the returned
 * observable and reaches no reel while the reference to the view is unset.
 */
#include "slots/room/views/SlotReelViewTester.h"

#include "slots/room/views/SlotReelView.h"

namespace Tovak::SlotClient {

std::optional<ISlotReelView::Strip> SlotReelViewTester::Override() const {
    return _reelOverride.empty() ? std::nullopt : std::optional<ISlotReelView::Strip>(_reelOverride);
}

void SlotReelViewTester::Spin() {
    // A speed of 0 counts as forwards: -3 gives -1, 0 gives +1.
    _direction = _speed >= 0 ? 1 : -1;
    if (_slotReelView) {
        (void)_slotReelView->Spin(_speed, _accelerationDuration, Override());
    }
}

void SlotReelViewTester::Stop(bool animated) {
    if (_slotReelView) {
        (void)_slotReelView->Stop(animated ? _accelerationDuration : 0);
    }
}

void SlotReelViewTester::LandToTarget() {
    if (_slotReelView) {
        (void)_slotReelView->LandToTarget(_target, nullptr, LandingCurve(), landingDuration, _direction, 0,
                                          Override());
    }
}

}  // namespace Tovak::SlotClient
