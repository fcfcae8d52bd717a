#pragma once

#include "simulators/solo/AMockSlotGameContainerService.h"

namespace Tovak::Slots {

// Goldvale's offline host: its three strips and bets, and the same 20× win on every generated spin.
class MockGoldvaleContainerService final : public AMockSlotGameContainerService {
public:
    std::vector<Strip> Reels() const override;
    std::vector<int> BetsPerLine() const override;

protected:
    GeneratedSpin GenerateSpin() override;
};

}  // namespace Tovak::Slots
