#pragma once

#include "slots/contracts/ICardsPlaceCover.h"

namespace Tovak::SlotClient {

// The slot panels' cover of the cards' place for tests: `Set` changes it and raises the change.
class FakeCardsPlaceCover final : public ICardsPlaceCover {
public:
    bool IsCovered() const override { return covered; }
    Core::Event<bool>& CoveredChanged() override { return changed; }
    void Set(bool value) {
        covered = value;
        changed.Raise(value);
    }

    bool covered = false;
    Core::Event<bool> changed;
};

}  // namespace Tovak::SlotClient
