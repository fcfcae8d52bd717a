#pragma once

#include <memory>
#include <vector>

#include "bingo/BingoMonoInstaller.h"
#include "platform/engine/scenes/SceneDefinition.h"

namespace Tovak::Application {
class ProjectContext;
}  // namespace Tovak::Application

namespace Tovak::Engine {
class World;
}  // namespace Tovak::Engine

namespace Tovak::Apps {

// The bingo room scenes as the program composes them: "Game" and "Game_SpeedBingo", each building its whole
// round screen when it loads and installing the round screen's services over it. The options' round-screen
// installer is replaced by the composition's own; the templates the screens load come from
// BingoClient::RoundScreenComposition::AddTemplates.
std::vector<Engine::SceneDefinition> RoomScenesWithRoundScreen(BingoClient::BingoRoomSceneOptions options);
// Ends the project context, then destroys the scenes it had loaded, which the world would otherwise keep
// until its own end: their views release what they loaded while the asset system still runs.
void EndProject(std::unique_ptr<Application::ProjectContext>& project, Engine::World& world);

}  // namespace Tovak::Apps
