#pragma once

#include "platform/di/IInstaller.h"

namespace Tovak::Engine {
class Scene;
}  // namespace Tovak::Engine

namespace Tovak::Mock {

// The golden ball test scene's composition: the image loader, the canned store and special offers, the
// scene's gatekeeper with the live-ops pop-ups' opener and its flying tokens, the canned inventory, rewards
// and events status, the production reward service over those, and the event's back end: the statistics
// simulation when `_isSimulation` is set, the canned event otherwise. Null objects stand for the rest of the
// session.
class MockGoldenBallDropMonoInstaller final : public Di::IInstaller {
public:
    MockGoldenBallDropMonoInstaller(Engine::Scene& scene, bool isSimulation)
        : scene_(scene), _isSimulation(isSimulation) {}

    void InstallBindings(Di::Container& container) override;

private:
    Engine::Scene& scene_;
    bool _isSimulation;
};

}  // namespace Tovak::Mock
