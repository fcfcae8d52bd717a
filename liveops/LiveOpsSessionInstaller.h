#pragma once

#include "platform/di/IInstaller.h"

namespace Tovak::Application {

// Live-ops' session-wide services, bound into the overlay scene's context: the timed events (EventService
// under IEventService).
class LiveOpsSessionInstaller final : public Di::IInstaller {
public:
    void InstallBindings(Di::Container& container) override;
};

}  // namespace Tovak::Application
