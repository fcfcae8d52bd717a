/*
 * One object is both the service that is told the host and the view model that reports it, so what
 * is set through one interface is read through the other.
 */
#pragma once

#include <string>
#include <vector>

#include "app/contracts/IHostLoadingScreenService.h"
#include "app/contracts/IHostLoadingScreenViewModel.h"

namespace Tovak::Application {

// Records every switch and raises LoadingScreenSetActive with it.
class FakeHostLoadingScreenService final : public IHostLoadingScreenService,
                                           public IHostLoadingScreenViewModel {
public:
    void SetLoadingScreenActive(bool active) override {
        // Recorded before the raise, so a handler already finds this switch last in calls. Repeats
        // are kept: true, true gives two entries.
        calls.push_back(active);
        loadingScreenSetActive.Raise(active);
    }
    Core::Event<bool>& LoadingScreenSetActive() override { return loadingScreenSetActive; }
    std::string LiveHost() const override { return liveHost; }
    void SetLiveHost(std::string host) override { liveHost = std::move(host); }

    Core::Event<bool> loadingScreenSetActive;
    std::vector<bool> calls;
    std::string liveHost;
};

}  // namespace Tovak::Application
