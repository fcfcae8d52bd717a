#pragma once

#include "app/contracts/Features.h"
#include "platform/di/Container.h"
#include "platform/di/IInstaller.h"

namespace Tovak::Engine {
class Scene;
}  // namespace Tovak::Engine

namespace Tovak::Application {

// The session-wide composition of the overlay scene. It binds the shell's own session services in the order
// they initialise (the flying tokens and their pool, the pop-ups' gatekeeper with the shell's own pop-ups,
// the host loading screen, the hands, the native share, the player profile, the overlay's loading phase,
// deep links, notifications, ads and rewarded videos, haptics, commands, the time service and the server's
// event statuses), then, for each feature the program hands in, in order, its pop-up openers and its session
// installer; whatever no feature bound stays on its null object (BindContractNullsOfSession).
class OverlayMonoInstaller final : public Di::IInstaller {
public:
    static constexpr int FlyingTokenPoolSize = 12;

    OverlayMonoInstaller(Engine::Scene& scene, Features features = {});

    void InstallBindings(Di::Container& container) override;

private:
    void BindShellServices(Di::Container& container);

    Engine::Scene& scene_;
    Features features_;
};

}  // namespace Tovak::Application
