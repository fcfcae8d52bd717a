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

// The mock game scene's composition: the scripted room under the round engine's client boosters, the
// inert game controller that joins it, the canned back ends and the production services a round needs, then
// the round engine and the round screen over the scene's objects. Canned and null services stand in for the
// features that have no mock yet.
class MockGameMonoInstaller final : public Di::IInstaller {
public:
    // The random source names the round's winner: one seed gives the same scene every run.
    MockGameMonoInstaller(Engine::Scene& scene, std::shared_ptr<Core::Random> random);

    void InstallBindings(Di::Container& container) override;

private:
    Engine::Scene& scene_;
    std::shared_ptr<Core::Random> random_;
};

}  // namespace Tovak::Mock
