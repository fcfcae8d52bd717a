#pragma once

#include "framework/ADisposableService.h"
#include "framework/contracts/ILoadingScreenService.h"
#include "framework/contracts/ILoadingScreenViewModel.h"
#include "framework/logging/Log.h"
#include "platform/core/CallerName.h"
#include "platform/di/Declarations.h"

namespace Tovak::Mock {

// The loading screen of the test scenes never shows: asking for it logs, and its view is never told.
class MockLoadingScreenService final : public Framework::ADisposableService,
                                       public Framework::ILoadingScreenService,
                                       public Framework::ILoadingScreenViewModel {
public:
    static constexpr Core::ClassTag CallerClass{"MockLoadingScreenService"};
    using Interfaces = Di::Interfaces<Framework::ILoadingScreenService, Framework::ILoadingScreenViewModel>;

    void SetLoadingScreenActive(bool) override { Framework::Log::WhoCalledMe(CallerClass); }
    Core::Event<bool>& LoadingScreenSetActive() override { return loadingScreenSetActive_; }

private:
    Core::Event<bool> loadingScreenSetActive_;
};

}  // namespace Tovak::Mock
