#pragma once

#include "platform/engine/math/Color.h"

namespace Tovak::HostApplication::Views::HostBotLooks {

// How the host's screens show a bot (a chat line or a winner with no player id): its name and words in an
// opaque light red that reads on the dark panels and on every place colour of the winners, beside the
// avatar's own face (never an empty picture) and without a level badge when it has no level.
inline constexpr Engine::Color Ink = Engine::Color::FromBytes(255, 138, 128);

}  // namespace Tovak::HostApplication::Views::HostBotLooks
