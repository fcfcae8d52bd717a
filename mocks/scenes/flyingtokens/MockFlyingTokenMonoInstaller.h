#pragma once

#include <memory>

#include "platform/di/IInstaller.h"

namespace Tovak::Core {
class Random;
}  // namespace Tovak::Core

namespace Tovak::Engine {
class Scene;
}  // namespace Tovak::Engine

namespace Tovak::Mock {

// The flying-token test scene's composition: the canned back ends and the player's own services, null
// objects where a mock is still to come, then the scene's flying tokens with their pool of 12 and their
// volleys and the production feature pop-ups over the scene's objects.
class MockFlyingTokenMonoInstaller final : public Di::IInstaller {
public:
    // The random source draws the canned rewards and the scripted room's winner.
    MockFlyingTokenMonoInstaller(Engine::Scene& scene, std::shared_ptr<Core::Random> random);

    void InstallBindings(Di::Container& container) override;

private:
    Engine::Scene& scene_;
    std::shared_ptr<Core::Random> random_;
};

}  // namespace Tovak::Mock
