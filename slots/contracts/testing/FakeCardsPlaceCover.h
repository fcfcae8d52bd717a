#pragma once

#include "slots/contracts/ICardsPlaceCover.h"

namespace Tovak::SlotClient {

// The slot panels' cover of the cards' place for tests: `Set` changes it and raises the change, `SetControls`
// likewise for the slots' button row.
class FakeCardsPlaceCover final : public ICardsPlaceCover {
public:
    bool IsCovered() const override { return covered; }
    Core::Event<bool>& CoveredChanged() override { return changed; }
    bool AreControlsShown() const override { return controls; }
    Core::Event<bool>& ControlsShownChanged() override { return controlsChanged; }
    void Set(bool value) {
        covered = value;
        changed.Raise(value);
    }
    void SetControls(bool value) {
        controls = value;
        controlsChanged.Raise(value);
    }

    bool covered = false;
    Core::Event<bool> changed;
    bool controls = false;
    Core::Event<bool> controlsChanged;
};

}  // namespace Tovak::SlotClient
