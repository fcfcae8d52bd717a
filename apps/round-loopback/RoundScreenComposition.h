#pragma once

#include <memory>
#include <optional>

#include "platform/di/IInstaller.h"
#include "platform/engine/math/Vector3.h"

namespace Tovak::Engine {
class AssetCatalog;
class Camera;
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

namespace Tovak::BingoClient {
class CardsView;
}  // namespace Tovak::BingoClient

namespace Tovak::RoundLoopback {

class RoundLoopbackBackend;

// The client against the loopback back end, shared by the round's tests and the test program: the
// application's scenes on their production services with the log-in service and the round engine's overlay
// rows, the bingo room scenes with the round screen, and the HTTP layer pointed at the back end.
void AddRoundLoopbackScenes(Application::ApplicationSceneOptions& scenes, Engine::AssetCatalog& catalog);
// The endpoint from the configuration's test environment, and the back end's certificate trusted.
void ConnectToBackend(Application::ApplicationComposition& composition, const RoundLoopbackBackend& backend);
// The context of the room scene that is loaded; null outside a room.
Di::Context* RoomContextOf(const Application::ProjectContext& project);

// The round screen in the room scene, as far as the loopback round needs it while the game scene does not
// place the views yet: the frame, its camera, the ball strip, the information row and the cards panel. Built
// when the scene loads, found again by name by the installer below.
void BuildRoundScreenInto(Engine::Scene& scene);
// The cards panel and the camera of the loaded room scene; null before it is built.
BingoClient::CardsView* FindCardsView(Engine::Scene& scene);
Engine::Camera* FindRoundCamera(Engine::Scene& scene);
// Where the card's cell and its bingo button are on the screen, through the round camera; nothing without
// the cards panel.
std::optional<Engine::Vector3> CellScreenPoint(Engine::Scene& scene, int cardIndex, int cellIndex);
std::optional<Engine::Vector3> BingoButtonScreenPoint(Engine::Scene& scene, int cardIndex);

// The round screen's part of the room scene's composition: the round screen's installer over the cards
// panel built above.
std::shared_ptr<Di::IInstaller> MakeRoundScreenInstaller(Engine::Scene& scene);

}  // namespace Tovak::RoundLoopback
