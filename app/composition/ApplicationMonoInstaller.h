#pragma once

#include "app/composition/ApplicationComposition.h"
#include "platform/di/IInstaller.h"

namespace Tovak::Application {

// The app-wide composition, the root of the service graph. It installs the camera locator, binds rows 1 to
// 8, configures logging, binds rows 9 to 12, then reads the start scene's ProjectContextSettings: with the
// production flag it copies the event system once (surviving scene loads) and binds the production rows P1
// to P15 (the navigator, P4, starts the application when it initialises); otherwise it binds the two mock
// rows. A release build refuses the mock branch: a missing or false settings object is logged and stops the
// composition with std::runtime_error.
class ApplicationMonoInstaller final : public Di::IInstaller {
public:
    static constexpr int CrashReportingExecutionOrder = 100;

    explicit ApplicationMonoInstaller(ApplicationComposition composition);

    void InstallBindings(Di::Container& container) override;

private:
    // The rows of both branches; the frame catalogue is real only over the production inventory.
    void BindServices(Di::Container& container, bool production);
    void ConfigureLogging();
    void BindLoadingScreens(Di::Container& container);
    void BindMockRows(Di::Container& container);
    void BindProductionRows(Di::Container& container);
    void CreateEventSystem();

    ApplicationComposition composition_;
};

}  // namespace Tovak::Application
