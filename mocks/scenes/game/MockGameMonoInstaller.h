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

    // The scripted room under every room interface of the scene, its bingo face wrapped by the client
    // boosters.
    static void BindScriptedRoom(Di::Container& container, std::shared_ptr<Core::Random> random);
    // What else the round engine and the round screen ask of the mock game scene: its rows without the
    // navigator, the application API, the scripted room, the show API, the video and the video breaks
    // (the host-mode scene binds those first) and without the round itself.
    static void BindRoundCompanions(Di::Container& container, Engine::Scene& scene,
                                    const std::shared_ptr<Core::Random>& random);

private:
    // The scene's rows, those the host-mode scene shares left out when `companionsOnly`.
    static void BindRows(Di::Container& container, Engine::Scene& scene,
                         const std::shared_ptr<Core::Random>& random, bool companionsOnly);

    Engine::Scene& scene_;
    std::shared_ptr<Core::Random> random_;
};

}  // namespace Tovak::Mock
