#pragma once

#include "platform/di/IInstaller.h"

namespace Tovak::Engine {
class Scene;
}  // namespace Tovak::Engine

namespace Tovak::Application {

// The log-in scene's composition: LogInService as one instance for all its contracts, made, initialised
// and disposed with the scene. What it stands on comes from the app-wide context.
class LogInMonoInstaller final : public Di::IInstaller {
public:
    explicit LogInMonoInstaller(Engine::Scene& scene) : scene_(scene) {}

    void InstallBindings(Di::Container& container) override;

private:
    Engine::Scene& scene_;
};

}  // namespace Tovak::Application
