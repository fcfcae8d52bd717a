#pragma once

#include <vector>

namespace Tovak::Api {
class SlotRoomBonusRoundState;
}  // namespace Tovak::Api

namespace Tovak::SlotClient {

class SlotRoomBonusRoundStateExtensions {
public:
    // The bonus slot's five reels: entry i is 1 when letter i is among the state's current positions.
    static std::vector<int> GetReelStops(const Api::SlotRoomBonusRoundState& state);
};

}  // namespace Tovak::SlotClient
