#pragma once

#include <string>

#include "framework/contracts/ILoadingScreenService.h"

namespace Tovak::Application {

// The loading screen of a show room, which shows the room's live host.
class IHostLoadingScreenService : public Framework::ILoadingScreenService {
public:
    virtual std::string LiveHost() const = 0;
    // The id of the live host of the room being entered; empty when none.
    virtual void SetLiveHost(std::string liveHost) = 0;
};

}  // namespace Tovak::Application
