#pragma once

#include <memory>

#include "framework/ADisposableService.h"
#include "platform/di/Declarations.h"

namespace Tovak::Net {
class IEventApiService;
}  // namespace Tovak::Net

namespace Tovak::Application {

class IEventService;

// A room scene's hand-over of the room's "event_completed" pushes to the session's event service, for as
// long as the scene lives.
class EventGameService final : public Framework::ADisposableService {
public:
    using Interfaces = Di::Interfaces<>;
    using Dependencies = Di::Dependencies<Net::IEventApiService, IEventService>;

    EventGameService(std::shared_ptr<Net::IEventApiService> eventApi, std::shared_ptr<IEventService> events);

    void Initialize() override;

private:
    std::shared_ptr<Net::IEventApiService> eventApi_;
    std::shared_ptr<IEventService> events_;
};

}  // namespace Tovak::Application
