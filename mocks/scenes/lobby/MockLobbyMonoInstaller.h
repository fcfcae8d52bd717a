#pragma once

#include "platform/di/IInstaller.h"

namespace Tovak::Engine {
class Scene;
}  // namespace Tovak::Engine

namespace Tovak::Mock {

// The mock lobby scene's composition: the lobby's screens over a canned show (three rooms, four hosts, the
// second room live after 30 s), the canned store, the mock lobby model and the inventory that never runs
// short; null objects stand in for the features that have no mock yet.
class MockLobbyMonoInstaller final : public Di::IInstaller {
public:
    explicit MockLobbyMonoInstaller(Engine::Scene& scene) : scene_(scene) {}

    void InstallBindings(Di::Container& container) override;

private:
    Engine::Scene& scene_;
};

}  // namespace Tovak::Mock
