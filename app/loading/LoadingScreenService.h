/*
 * Gives the shared loading-screen switch to two contracts at once: callers turn the screen on and
 * off through the service side, while the view listens to the event on the view-model side. Both
 * sides meet in the base class, whose SwitchLoadingScreen locks sounds before raising that event.
 */
#pragma once

#include "app/loading/BaseLoadingScreenService.h"
#include "framework/contracts/ILoadingScreenService.h"
#include "framework/contracts/ILoadingScreenViewModel.h"

namespace Tovak::Application {

// The full loading screen, shown while the app moves between scenes.
class LoadingScreenService final : public BaseLoadingScreenService,
                                   public Framework::ILoadingScreenService,
                                   public Framework::ILoadingScreenViewModel {
public:
    using Interfaces = Di::Interfaces<Framework::ILoadingScreenService, Framework::ILoadingScreenViewModel>;

    void SetLoadingScreenActive(bool active) override { SwitchLoadingScreen(active); }
    Core::Event<bool>& LoadingScreenSetActive() override { return loadingScreenSetActive_; }
};

}  // namespace Tovak::Application
