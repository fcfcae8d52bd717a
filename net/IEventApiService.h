#pragma once

#include <memory>

#include "platform/core/Event.h"

namespace Tovak::Api {
class EventCompletedNotification;
}  // namespace Tovak::Api

namespace Tovak::Net {

// Live-ops events completed, as the room's socket announces them.
class IEventApiService {
public:
    virtual ~IEventApiService() = default;

    virtual Core::Event<const std::shared_ptr<Api::EventCompletedNotification>&>& EventCompleted() = 0;
};

}  // namespace Tovak::Net
