#pragma once

#include "platform/core/Event.h"
#include "platform/engine/math/Vector2.h"

namespace Tovak::Application {

// The room's swipes: a press beginning in the upper half of the screen, and a quick horizontal swipe.
class ITouchInputService {
public:
    virtual ~ITouchInputService() = default;

    virtual Core::Event<>& SwipeBegin() = 0;
    // (1, 0) to the right, (-1, 0) to the left.
    virtual Core::Event<Engine::Vector2>& SwipeTriggered() = 0;
};

}  // namespace Tovak::Application
