#pragma once

#include <string>

#include "app/contracts/IHostLoadingScreenService.h"
#include "app/contracts/IHostLoadingScreenViewModel.h"
#include "app/loading/BaseLoadingScreenService.h"

namespace Tovak::Application {

// The loading screen of a show room, carrying the id of the room's live host for its view.
class HostLoadingScreenService final : public BaseLoadingScreenService,
                                       public IHostLoadingScreenService,
                                       public IHostLoadingScreenViewModel {
public:
    using Interfaces = Di::Interfaces<IHostLoadingScreenViewModel, IHostLoadingScreenService>;

    void SetLoadingScreenActive(bool active) override { SwitchLoadingScreen(active); }
    Core::Event<bool>& LoadingScreenSetActive() override { return loadingScreenSetActive_; }
    std::string LiveHost() const override { return LiveHost_; }
    void SetLiveHost(std::string liveHost) override { LiveHost_ = std::move(liveHost); }

private:
    std::string LiveHost_;
};

}  // namespace Tovak::Application
