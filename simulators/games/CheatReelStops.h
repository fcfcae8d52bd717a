#pragma once

#include <vector>

namespace Tovak::Simulators {

// A scene's override of the next spin's stops: entry i replaces stop i unless it is -1; entries beyond the
// reels are left out. The override is cleared, so it lasts one spin.
inline void ApplyCheatReelStops(std::vector<int>& reelStops, std::vector<int>& cheatReelStops) {
    if (cheatReelStops.empty()) {
        return;
    }
    for (std::size_t reel = 0; reel < reelStops.size() && reel < cheatReelStops.size(); ++reel) {
        if (cheatReelStops[reel] != -1) {
            reelStops[reel] = cheatReelStops[reel];
        }
    }
    cheatReelStops.clear();
}

}  // namespace Tovak::Simulators
