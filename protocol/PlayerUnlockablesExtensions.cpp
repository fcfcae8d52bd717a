/*
 * Tests frame ownership in a 64-bit mask.
 */
#include "protocol/PlayerUnlockablesExtensions.h"

#include <cstdint>

#include "protocol/common.pb.h"

namespace Tovak::Api {

bool PlayerUnlockablesExtensions::IsUnlocked(const PlayerUnlockables* unlockables, UnlockableType type,
                                             int id) {
    // The id range also protects the shift, which is undefined from 64 on.
    if (unlockables == nullptr || type != frame || id < 0 || id > 63) {
        return false;
    }
    // With frames at 5 (binary 101), ids 0 and 2 are owned.
    return (static_cast<std::uint64_t>(unlockables->frames()) >> id & 1U) != 0;
}

}  // namespace Tovak::Api
