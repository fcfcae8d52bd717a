#pragma once

#include <cstdint>

#include "platform/core/Random.h"
#include "simulators/games/SunqueenGame.h"
#include "simulators/solo/AMockSlotGameContainerService.h"

namespace Tovak::Slots {

// Sunqueen's offline host: its ten strips and bets, and the story of SunqueenSpins, told once per scene
// start; the blank spins' stops come from the random source (seeded from the system, or by Seed).
class MockSunqueenContainerService final : public AMockSlotGameContainerService {
public:
    MockSunqueenContainerService() = default;
    // A copy of the scene starts the story anew.
    MockSunqueenContainerService(const MockSunqueenContainerService& other)
        : AMockSlotGameContainerService(other) {}

    std::vector<Strip> Reels() const override;
    std::vector<int> BetsPerLine() const override;
    void Seed(std::uint64_t seed) { random_.Reseed(seed); }
    int FreeSpinIndex() const { return spins_.FreeSpinIndex(); }

protected:
    GeneratedSpin GenerateSpin() override;

private:
    Core::Random random_;
    SunqueenSpins spins_{random_};
};

}  // namespace Tovak::Slots
