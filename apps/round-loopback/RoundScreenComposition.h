#pragma once

#include <optional>

#include "platform/engine/math/Vector3.h"

namespace Tovak::Engine {
class AssetCatalog;
class Scene;
}  // namespace Tovak::Engine

namespace Tovak::Di {
class Context;
}  // namespace Tovak::Di

namespace Tovak::Application {
class ProjectContext;
struct ApplicationComposition;
struct ApplicationSceneOptions;
}  // namespace Tovak::Application

namespace Tovak::Backend {
class LocalBackend;
}  // namespace Tovak::Backend

namespace Tovak::RoundLoopback {

// The client against the loopback back end, shared by the round's tests and the test program: the
// application's scenes on their production services with the log-in service and the game's features (the
// round engine's session services and room scenes with the round screen), and the HTTP layer pointed at the
// back end.
void AddRoundLoopbackScenes(Application::ApplicationSceneOptions& scenes, Engine::AssetCatalog& catalog);
// The endpoint from the configuration's test environment, and the back end's certificate trusted.
void ConnectToBackend(Application::ApplicationComposition& composition, const Backend::LocalBackend& backend);
// The context of the room scene that is loaded; null outside a room.
Di::Context* RoomContextOf(const Application::ProjectContext& project);

// Where the card's cell and its bingo button are on the screen, through the round camera; nothing without
// the cards panel.
std::optional<Engine::Vector3> CellScreenPoint(Engine::Scene& scene, int cardIndex, int cellIndex);
std::optional<Engine::Vector3> BingoButtonScreenPoint(Engine::Scene& scene, int cardIndex);

}  // namespace Tovak::RoundLoopback
