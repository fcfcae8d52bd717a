#pragma once

#include <memory>

namespace Tovak::Application {
class ProjectContext;
}  // namespace Tovak::Application

namespace Tovak::Engine {
class World;
}  // namespace Tovak::Engine

namespace Tovak::Apps {

// Ends the project context, then destroys the scenes it had loaded, which the world would otherwise keep
// until its own end: their views release what they loaded while the asset system still runs.
void EndProject(std::unique_ptr<Application::ProjectContext>& project, Engine::World& world);

}  // namespace Tovak::Apps
