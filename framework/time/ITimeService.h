#pragma once

#include "platform/core/Event.h"

namespace Tovak::Framework {

// A tick once a second of game time, for views and services that would otherwise keep timers of their own.
class ITimeService {
public:
    virtual ~ITimeService() = default;

    virtual Core::Event<>& OneSecondTicked() = 0;
};

}  // namespace Tovak::Framework
