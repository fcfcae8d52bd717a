#pragma once

#include <memory>

#include "platform/di/IInstaller.h"

namespace Tovak::Engine {
class Scene;
}  // namespace Tovak::Engine

namespace Tovak::Core {
class Random;
}  // namespace Tovak::Core

namespace Tovak::Mock {

// The mock host-mode scene's composition: the stream control and the phone's broadcast against the
// scripted bingo room. Binds, in order, each one instance under all its interfaces: MockVideoService,
// MockVideoBreakService, MockBingoApiService, the production StreamService, MockApplicationApiService,
// MockApplicationService, the production HostModeService and ShowApiService; then what else the round
// engine and round screen ask of the mock game scene, host mode's stand-ins (round statistics, automatic
// buying) and host mode's round over the scene's round screen.
class MockHostModeMonoInstaller final : public Di::IInstaller {
public:
    MockHostModeMonoInstaller(Engine::Scene& scene, std::shared_ptr<Core::Random> random);

    void InstallBindings(Di::Container& container) override;

private:
    Engine::Scene& scene_;
    std::shared_ptr<Core::Random> random_;
};

}  // namespace Tovak::Mock
