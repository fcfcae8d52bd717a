#pragma once

#include <optional>

#include "platform/engine/math/Vector3.h"

namespace Tovak::Engine {
class Scene;
}  // namespace Tovak::Engine

namespace Tovak::Di {
class Context;
}  // namespace Tovak::Di

namespace Tovak::Application {
class ProjectContext;
}  // namespace Tovak::Application

namespace Tovak::Play {

// The context of the room scene that is loaded; null outside a room.
Di::Context* RoomContextOf(const Application::ProjectContext& project);
// The context of the loaded scene of that name; null when it is not loaded.
Di::Context* SceneContextOf(const Application::ProjectContext& project, const char* name);

// Where the card's cell and its bingo button are on the screen, through the round camera; nothing without
// the cards panel.
std::optional<Engine::Vector3> CellScreenPoint(Engine::Scene& scene, int cardIndex, int cellIndex);
std::optional<Engine::Vector3> BingoButtonScreenPoint(Engine::Scene& scene, int cardIndex);
// Where the card purchase panel's Play button is on the screen; nothing while the panel is not shown.
std::optional<Engine::Vector3> PlayButtonScreenPoint(Engine::Scene& scene);

}  // namespace Tovak::Play
