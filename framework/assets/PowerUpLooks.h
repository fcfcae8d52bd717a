#pragma once

#include <optional>
#include <string_view>

#include "framework/contracts/ApiTypes.h"
#include "platform/engine/math/Color.h"

namespace Tovak::Framework {

// The look every screen gives a power-up (its item icon, the store's power-ups, the room's booster bar): a
// mark of its own in its ink on a disc of its own colour, so that a row of them tells them apart. The double
// daub's disc is cyan, not the violet of the experience star it sits beside in payouts.
struct PowerUpLook {
    std::string_view glyph;
    Engine::Color ink;
    Engine::Color disc;
};

// None for an item that is no power-up.
std::optional<PowerUpLook> FindPowerUpLook(Api::ItemId item);

}  // namespace Tovak::Framework
