#pragma once

#include "platform/core/Liveness.h"

namespace Tovak::Rx::Detail {

// An optional owner: alive when there is none.
struct OwnerCheck {
    bool bound = false;
    Core::LivenessToken token;
    bool Alive() const { return !bound || token.IsAlive(); }
};

}  // namespace Tovak::Rx::Detail
