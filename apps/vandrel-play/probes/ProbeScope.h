#pragma once

#include <memory>

#include "apps/vandrel-play/RoomScreenPoints.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/engine/math/Vector2.h"

namespace Tovak::Application {
class ProjectContext;
}  // namespace Tovak::Application

namespace Tovak::Engine {
class World;
}  // namespace Tovak::Engine

namespace Tovak::Play {

// What a feature's probe looks in: the world whose screens the player sees and the game's project, whose
// loaded scenes hold the features' services. Both outlive the probe.
struct ProbeScope {
    const Engine::World& world;
    const Application::ProjectContext& project;

    // The service bound in the loaded scene of that name; none while the scene is not loaded.
    template <class T>
    std::shared_ptr<T> Service(const char* scene) const {
        Di::Context* context = SceneContextOf(project, scene);
        return context != nullptr ? context->Container().TryResolve<T>() : nullptr;
    }
};

}  // namespace Tovak::Play
