/*
 * Joins the bingo room scenes to the round screen's composition, and ends a project together with
 * its loaded scenes.
 */
#include "apps/vandrel/RoomScenes.h"

#include "app/composition/ProjectContext.h"
#include "bingo/views/RoundScreenComposition.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/scenes/SceneLoader.h"

namespace Tovak::Apps {

std::vector<Engine::SceneDefinition> RoomScenesWithRoundScreen(BingoClient::BingoRoomSceneOptions options) {
    namespace Composition = BingoClient::RoundScreenComposition;
    // Set before BingoRoomScenes is called, since the definitions are made from these options.
    options.bingoViews = &Composition::MakeInstaller;
    std::vector<Engine::SceneDefinition> rooms = BingoClient::BingoRoomScenes(options);
    for (Engine::SceneDefinition& room : rooms) {
        // Replaces the build function of each definition; any name other than Game_SpeedBingo gets
        // the general one.
        room.build = room.name == "Game_SpeedBingo" ? &Composition::BuildSpeedBingo : &Composition::Build;
    }
    return rooms;
}

void EndProject(std::unique_ptr<Application::ProjectContext>& project, Engine::World& world) {
    if (project == nullptr) {
        return;
    }
    // The list is taken while the project still exists to give it.
    const std::vector<Engine::Scene*> scenes = project->Scenes().LoadedScenes();
    project.reset();
    for (Engine::Scene* scene : scenes) {
        world.DestroyScene(*scene);
    }
}

}  // namespace Tovak::Apps
