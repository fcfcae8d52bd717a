#pragma once

#include "platform/di/IInstaller.h"

namespace Tovak::Engine {
class Scene;
}  // namespace Tovak::Engine

namespace Tovak::Mock {

// The pull-tab test scene's composition. With `_useExtendedMockServices` it first binds the scene's other
// services: the image loader, the canned store and special offers, the scene's gatekeeper with the live-ops
// pop-ups' opener and its flying tokens, the canned inventory, rewards, events status and application API,
// the loading screen and the production haptics; without, only the gatekeeper the pop-up opens through. Then
// the event's back end: the simulation when `_useSimulation` is set, the null mock otherwise. Null objects
// stand for the rest of the session.
class MockPullTabPartyMonoInstaller final : public Di::IInstaller {
public:
    MockPullTabPartyMonoInstaller(Engine::Scene& scene, bool useSimulation = true,
                                  bool useExtendedMockServices = true)
        : scene_(scene), _useSimulation(useSimulation), _useExtendedMockServices(useExtendedMockServices) {}

    void InstallBindings(Di::Container& container) override;

private:
    Engine::Scene& scene_;
    bool _useSimulation;
    bool _useExtendedMockServices;
};

}  // namespace Tovak::Mock
