#pragma once

#include <string>

#include "app/contracts/IHostLoadingScreenService.h"
#include "framework/AService.h"
#include "platform/core/CallerName.h"
#include "platform/di/Declarations.h"

namespace Tovak::Mock {

// The hosts' application's loading screen with the live host's face, which it has none of: the live host
// is only stored, and showing or hiding the screen only logs its name.
class MockHostLoadingScreenService final : public Framework::AService,
                                           public Application::IHostLoadingScreenService {
public:
    static constexpr Core::ClassTag CallerClass{"MockHostLoadingScreenService"};
    using Interfaces =
        Di::Interfaces<Application::IHostLoadingScreenService, Framework::ILoadingScreenService>;

    std::string LiveHost() const override { return liveHost_; }
    void SetLiveHost(std::string liveHost) override { liveHost_ = std::move(liveHost); }
    void SetLoadingScreenActive(bool active) override;

private:
    std::string liveHost_;
};

}  // namespace Tovak::Mock
