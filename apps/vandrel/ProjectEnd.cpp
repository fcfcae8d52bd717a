/*
 * Shuts a project down together with the scenes it loaded, and does nothing when there is no
 * project.
 */
#include "apps/vandrel/ProjectEnd.h"

#include <vector>

#include "app/composition/ProjectContext.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/scenes/SceneLoader.h"

namespace Tovak::Apps {

void EndProject(std::unique_ptr<Application::ProjectContext>& project, Engine::World& world) {
    if (project == nullptr) {
        return;
    }
    // Copied beforehand, because the scene loader can no longer be asked once the project is
    // reset.
    const std::vector<Engine::Scene*> scenes = project->Scenes().LoadedScenes();
    project.reset();
    for (Engine::Scene* scene : scenes) {
        world.DestroyScene(*scene);
    }
}

}  // namespace Tovak::Apps
