/*
 * Serves strips and bets from SunqueenGame's static functions, while spins come from the member
 * spins_, which remembers how far its story has got.
 */
#include "simulators/solo/MockSunqueenContainerService.h"

#include "protocol/api/SlotGameSpinResponse.pb.h"

namespace Tovak::Slots {

std::vector<ISlotGameContainerService::Strip> MockSunqueenContainerService::Reels() const {
    return SunqueenGame::Strips();
}

std::vector<int> MockSunqueenContainerService::BetsPerLine() const {
    return SunqueenGame::BetsPerLine();
}

// Each call moves spins_ on, so an extra call would skip a step of the story.
AMockSlotGameContainerService::GeneratedSpin MockSunqueenContainerService::GenerateSpin() {
    Api::SlotGameSpinResponse response;
    spins_.GenerateSpin(response);
    return FromResponse(response);
}

}  // namespace Tovak::Slots
