/*
 * Turns the positions of a bonus round state into five flags; repeats change nothing and positions
 * outside 0 to 4 are skipped, so 1 and 3 give 0, 1, 0, 1, 0.
 */
#include "slots/engine/SlotRoomBonusRoundStateExtensions.h"

#include "protocol/common/SlotRoomBonusRoundState.pb.h"

namespace Tovak::SlotClient {

std::vector<int> SlotRoomBonusRoundStateExtensions::GetReelStops(const Api::SlotRoomBonusRoundState& state) {
    std::vector<int> stops(5, 0);
    for (const int position : state.current_positions()) {
        if (position >= 0 && position < static_cast<int>(stops.size())) {
            stops[static_cast<std::size_t>(position)] = 1;
        }
    }
    return stops;
}

}  // namespace Tovak::SlotClient
