#pragma once

#include "app/contracts/ITopHudViewModel.h"
#include "mocks/scenes/hud/MockMenuOperations.h"
#include "platform/core/CallerName.h"
#include "platform/di/Declarations.h"

namespace Tovak::Mock {

// The mock lobby's top bar and side menu: the commands log their names, the top bar is never asked to show
// or hide, and a linked sign-in reads as done at once.
class MockOverlayService final : public MockMenuOperations<MockOverlayService>,
                                 public Application::ITopHudViewModel {
public:
    static constexpr Core::ClassTag CallerClass{"MockOverlayService"};
    using Interfaces = Di::Interfaces<Application::ITopHudViewModel, Application::IMenuViewModel>;

    Core::Event<bool>& TopHudSetActive() override { return topHudSetActive_; }
    void SetMenuActive(bool) override { Framework::Log::WhoCalledMe(CallerClass); }
    void ShowTopHud(bool) override { Framework::Log::WhoCalledMe(CallerClass); }
    Rx::Observable<Rx::Unit> LogInProviderLinked() override { return Rx::Observable<>::ReturnUnit(); }

private:
    Core::Event<bool> topHudSetActive_;
};

}  // namespace Tovak::Mock
