/*
 * Answers for strips, bets and spins from GoldvaleGame's static functions, so this service adds no
 * state to its base class.
 */
#include "simulators/solo/MockGoldvaleContainerService.h"

#include "protocol/api/SlotGameSpinResponse.pb.h"
#include "simulators/games/GoldvaleGame.h"

namespace Tovak::Slots {

std::vector<ISlotGameContainerService::Strip> MockGoldvaleContainerService::Reels() const {
    return GoldvaleGame::Strips();
}

std::vector<int> MockGoldvaleContainerService::BetsPerLine() const {
    return GoldvaleGame::BetsPerLine();
}

// The response is a local message filled in place; FromResponse turns it into the result that the
// base class applies to the spin.
AMockSlotGameContainerService::GeneratedSpin MockGoldvaleContainerService::GenerateSpin() {
    Api::SlotGameSpinResponse response;
    GoldvaleGame::GenerateSpin(response);
    return FromResponse(response);
}

}  // namespace Tovak::Slots
