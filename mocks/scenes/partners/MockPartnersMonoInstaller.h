#pragma once

#include "platform/di/IInstaller.h"

namespace Tovak::Engine {
class Scene;
}  // namespace Tovak::Engine

namespace Tovak::Mock {

// The partners test scene's composition: the canned events status, the server-less partners event under
// the partners model's interface decorated by its tutorial (transparent here, as the simulation never asks
// for the onboarding), the scene's overlay gatekeeper with the partners' pop-up opener, the scene's flying
// tokens, and the canned inventory, player, store, navigator, application API and rewards. Null objects
// stand in for the friend invites until the social feature's mock lands; the frame catalogue is the
// app-wide one.
class MockPartnersMonoInstaller final : public Di::IInstaller {
public:
    explicit MockPartnersMonoInstaller(Engine::Scene& scene) : scene_(scene) {}

    void InstallBindings(Di::Container& container) override;

private:
    Engine::Scene& scene_;
};

}  // namespace Tovak::Mock
