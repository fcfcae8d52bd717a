#pragma once

#include "platform/di/IInstaller.h"

namespace Tovak::Application {

// Live-ops' session-wide services, bound into the overlay scene's context: the timed events (EventService
// under IEventService), the golden ball drop and the bingo hall (BingoHallService under IBingoHallViewModel).
class LiveOpsSessionInstaller final : public Di::IInstaller {
public:
    void InstallBindings(Di::Container& container) override;
};

}  // namespace Tovak::Application
