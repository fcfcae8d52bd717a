#pragma once

#include "app/composition/ApplicationComposition.h"
#include "platform/di/IInstaller.h"

namespace Tovak::Application {

// The app-wide composition, the root of the service graph. It installs the camera locator and error
// reporting, binds the outside layers, then the services of both branches (the HTTP layer, images, the frame
// catalogue, the engine's application, resources and preferences, audio, the generic pop-ups, the JSON
// serializer, the key-value storage, the data paths and file storage, the vibrator), configures logging and
// binds the back button and the transparent loading screens. Then it reads the start scene's
// ProjectContextSettings: with the production flag it copies the event system once (surviving scene loads)
// and binds the production services (Facebook, attribution, crash reporting, the navigator, which starts
// the application when it initialises, the inventory, the player, the server session, Google sign-in, the
// engine's online services, the analytics sinks, the loading screen and the support desk); otherwise it
// binds the mock support desk and Facebook. The app-wide installers of the features handed in run last;
// what none bound stays on its null object (BindContractNullsOfApplication). A release build refuses the mock
// branch: a missing or false settings object is logged and stops the composition with std::runtime_error.
class ApplicationMonoInstaller final : public Di::IInstaller {
public:
    static constexpr int CrashReportingExecutionOrder = 100;

    explicit ApplicationMonoInstaller(ApplicationComposition composition);

    void InstallBindings(Di::Container& container) override;

private:
    // The services of both branches; the frame catalogue is real only over the production inventory.
    void BindServices(Di::Container& container, bool production);
    void ConfigureLogging();
    void BindLoadingScreens(Di::Container& container);
    void BindMockServices(Di::Container& container);
    void BindProductionServices(Di::Container& container);
    void CreateEventSystem();

    ApplicationComposition composition_;
};

}  // namespace Tovak::Application
